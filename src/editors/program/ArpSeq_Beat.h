#pragma once

#include "editors/program/ArpSeqRow.h"

/** The step sequencer's beat row: the beat of each step, 1..64 shown as "1/" and the value, a column and a marker as
 * long as the beat. */
class ArpSeq_Beat : public ArpSeqRow
{
public:
    static constexpr Spec rowSpec{1, 64, 37, 2, 40, 314, 12.0f, "1/", "Beat:"};

    explicit ArpSeq_Beat (MidiCntrState* state) : ArpSeqRow (state, rowSpec) {}

    /** The beat marker of a value: 54 / max(v / 2, 1) pixels wide below 110, else 1, centred. */
    static juce::Rectangle<int> markerBounds (int v, int h);

protected:
    void paintGraphic (juce::Graphics& g, int v, int h, bool expanded) const override;
};
