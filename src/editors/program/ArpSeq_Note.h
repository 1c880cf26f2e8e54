#pragma once

#include "editors/program/ArpSeqRow.h"

/** The step sequencer's note row: the note offset of each step, -127..127, drawn as a bar at its height. */
class ArpSeq_Note : public ArpSeqRow
{
public:
    static constexpr Spec rowSpec{-127, 127, 34, 4, 20, 294, 14.0f, "", "Note:"};

    explicit ArpSeq_Note (MidiCntrState* state) : ArpSeqRow (state, rowSpec) {}

protected:
    void paintGraphic (juce::Graphics& g, int v, int h, bool expanded) const override;
};
