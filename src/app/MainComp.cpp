#include "app/MainComp.h"

#include "link/QuessaAudioProcessor.h"

namespace
{
const juce::Colour kPageColour (0xff10181e);
constexpr int kStartWidth = 1024;
constexpr int kStartHeight = 798;
} // namespace

MainComp::MainComp (QuessaAudioProcessor* p) : processor (p)
{
    setOpaque (true);
    setSize (kStartWidth, kStartHeight);
}

MainComp::~MainComp() = default;

void MainComp::setHostWindow (juce::DocumentWindow* window)
{
    hostWindow = window;
}

void MainComp::paint (juce::Graphics& g)
{
    g.fillAll (kPageColour);
}

void MainComp::resized() {}
