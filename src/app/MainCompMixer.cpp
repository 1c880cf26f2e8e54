// The main screen's mixer: building it, showing and parking it, and what the state updates
// hand it (strip rows, the program rows, note-ons for the meters).
#include "app/MainComp.h"
#include "link/MidiCntrState.h"
#include "link/ParameterTable.h"
#include "link/QuessaAudioProcessor.h"
#include "performance/ChMixerComp.h"
#include "widgets/Vu_Meter.h"

namespace
{
const juce::Rectangle<int> mixerParking{-4000, 50, 50, 50};
} // namespace

void MainComp::buildMixer()
{
    mixer = std::make_unique<ChMixerComp> (processor);
    addChildComponent (*mixer);
    mixer->addChangeListener (this);
}

void MainComp::showMixer (bool show)
{
    if (mixer == nullptr)
        return;
    mixerShown = show;
    if (show)
    {
        // The main area below the top bar, to the bottom of the screen.
        const int top = MainScreenLayout::topBarHeight;
        mixer->setPageBounds (0, top, getWidth(), juce::jmax (0, getHeight() - top));
        mixer->setVisible (true);
        auto& s = state();
        s.previousScreenCode = s.screenCode;
        s.screenCode = ChMixerComp::screenCode;
    }
    else
    {
        mixer->setBounds (mixerParking);
        mixer->setVisible (false);
    }
    refreshMixerProgramRows();
}

void MainComp::refreshMixerRow (int row, int value)
{
    if (mixer == nullptr)
        return;
    const auto& table = state().parameterTable;
    const int k = table.subId (row);
    if (k > mixer->getBoundControlCount())
        return;
    if (k == ParameterTable::program)
        mixer->showProgram (row, value);
    else
        mixer->showControlValue (row, value);
}

void MainComp::refreshMixerProgramRows()
{
    const auto& table = state().parameterTable;
    for (int c = 0; c < MidiCntrState::numChannels; ++c)
    {
        const int row = ParameterTable::stripRow (c, ParameterTable::program);
        refreshMixerRow (row, table.value (row));
    }
}

void MainComp::showNoteOnMeter (int channel, int velocity)
{
    if (mixer == nullptr || ! mixerShown || channel < 0 || channel >= ChMixerComp::channelCount)
        return;
    auto& meter = mixer->meter (channel);
    if (velocity < meter.level)
        return;
    meter.level = velocity;
    meter.repaint();
    meter.startTimer (Vu_Meter::decayPeriodMs);
}
