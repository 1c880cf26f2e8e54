#pragma once

#include "editors/program/ArpSeqRow.h"

/** The step sequencer's velocity row: the velocity of each step, -128..127, drawn as a bar from the middle line. */
class ArpSeq_Vel : public ArpSeqRow
{
public:
    static constexpr Spec rowSpec{-128, 127, 35, 2, 20, 294, 12.0f, "", "Velocity:"};

    explicit ArpSeq_Vel (MidiCntrState* state) : ArpSeqRow (state, rowSpec) {}

protected:
    void paintGraphic (juce::Graphics& g, int v, int h, bool expanded) const override;
};
