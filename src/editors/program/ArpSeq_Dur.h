#pragma once

#include "editors/program/ArpSeqRow.h"

/** The step sequencer's duration row: the duration of each step, 0..100, a column and an ellipse as wide as the
 * duration. */
class ArpSeq_Dur : public ArpSeqRow
{
public:
    static constexpr Spec rowSpec{0, 100, 36, 2, 40, 314, 12.0f, "", "Duration:"};

    explicit ArpSeq_Dur (MidiCntrState* state) : ArpSeqRow (state, rowSpec) {}

protected:
    void paintGraphic (juce::Graphics& g, int v, int h, bool expanded) const override;
};
