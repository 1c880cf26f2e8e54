#include "link/QuessaAudioProcessor.h"

QuessaAudioProcessor::QuessaAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
}

QuessaAudioProcessor::~QuessaAudioProcessor() = default;

const juce::String QuessaAudioProcessor::getName() const
{
    return "VX 7 Controller";
}

void QuessaAudioProcessor::prepareToPlay (double, int)
{
}
void QuessaAudioProcessor::releaseResources()
{
}

bool QuessaAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    return layouts.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}

void QuessaAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    buffer.clear();
}

juce::AudioProcessorEditor* QuessaAudioProcessor::createEditor()
{
    return nullptr;
}
bool QuessaAudioProcessor::hasEditor() const
{
    return false;
}

bool QuessaAudioProcessor::acceptsMidi() const
{
    return true;
}
bool QuessaAudioProcessor::producesMidi() const
{
    return true;
}
bool QuessaAudioProcessor::isMidiEffect() const
{
    return false;
}
double QuessaAudioProcessor::getTailLengthSeconds() const
{
    return 0.0;
}

int QuessaAudioProcessor::getNumPrograms()
{
    return 1;
}
int QuessaAudioProcessor::getCurrentProgram()
{
    return 0;
}
void QuessaAudioProcessor::setCurrentProgram (int)
{
}
const juce::String QuessaAudioProcessor::getProgramName (int)
{
    return {};
}
void QuessaAudioProcessor::changeProgramName (int, const juce::String&)
{
}

void QuessaAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    destData.reset();
}
void QuessaAudioProcessor::setStateInformation (const void*, int)
{
}
