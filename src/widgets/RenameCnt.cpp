#include "widgets/RenameCnt.h"

#include "widgets/QelBut.h"

#include <set>

RenameCnt::RenameCnt() = default;

RenameCnt::~RenameCnt()
{
    // every child, and the three parts even when they were never added; each once
    std::set<juce::Component*> owned (getChildren().begin(), getChildren().end());
    owned.insert (okButton);
    owned.insert (cancelButton);
    owned.insert (nameEditor);
    owned.erase (nullptr);
    removeAllChildren();
    for (auto* c : owned)
        delete c;
}

void RenameCnt::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff221414));
}
