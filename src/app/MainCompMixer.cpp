// The main screen's mixer: building it, showing and parking it, and what the state updates
// hand it (strip rows, the program rows, note-ons for the meters).
#include "app/MainComp.h"
#include "link/MidiCntrState.h"
#include "link/MidiPortManager.h"
#include "link/ParameterTable.h"
#include "link/QuessaAudioProcessor.h"
#include "link/ScreenCodes.h"
#include "performance/ChMixerComp.h"
#include "widgets/Vu_Meter.h"

namespace
{
// A hidden mixer is moved far off the left edge, so it covers no on-screen area while parked.
const juce::Rectangle<int> mixerParking{-4000, 50, 50, 50};
} // namespace

// The mixer starts hidden. MainComp listens to it so that its change messages reach the routing,
// which drains its queue.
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
    if (show)
    {
        // The program editors give way (parked, closed for the routing).
        mixerShown = true;
        // Not a band: the mixer fills the whole page area, so parkMixer may save these bounds
        // later.
        mixerBand = false;
        parkProgramEditors (true);
        const auto area = MainScreenLayout::forSize (getWidth(), getHeight()).pageArea;
        mixer->setPageBounds (area.getX(), area.getY(), area.getWidth(), area.getHeight());
        mixer->setVisible (true);
        storeScreenCode (state(), ChMixerComp::screenCode);
    }
    else
    {
        parkMixer();
    }
    // Done in both branches, so the program rows match the parameter table whenever the mixer's
    // state changes.
    refreshMixerProgramRows();
}

void MainComp::parkMixer()
{
    // Cleared before the null check, so the flag is false even when no mixer was built.
    mixerShown = false;
    if (mixer == nullptr)
        return;
    // The band is no screen of its own: the mixer comes back whole.
    if (mixer->isVisible() && ! mixerBand)
        mixerSavedBounds = mixer->getBounds();
    mixerBand = false;
    mixer->setBounds (mixerParking);
    mixer->setVisible (false);
}

// Every packed word in the queue is handled in order.
void MainComp::drainMixerEvents()
{
    auto& s = state();
    for (const auto word : mixer->queue.drain())
    {
        const auto e = ControlEvent::unpack (word);
        // Event channels count from 0 and the keyboard channel from 1, so channel 3 selects
        // keyboard channel 4. This happens before the kind filter, so any word moves the keyboard
        // channel.
        if (s.keyboardChannel != e.channel + 1)
        {
            s.keyboardChannel = e.channel + 1;
            showKeyboardChannel();
        }
        if (e.kind != ChMixerComp::slotWordKind)
            continue;
        if (e.group == 0 || e.group == 3 || e.group == 6)
            continue; // the strip's FX chain boxes: applied by the strip itself

        if (e.group == ParameterTable::program)
        {
            const int program = numberInRow (ParameterTable::stripRow (e.channel, ParameterTable::program));
            // In program mode the device is also told, with a framed two-byte body that carries
            // the channel.
            if (processor->currentMode == 1 && s.portManager != nullptr)
            {
                const juce::uint8 body[] = {0x40, (juce::uint8)e.channel};
                s.portManager->sendFramedSysex (juce::MemoryBlock (body, sizeof (body)));
            }
            hideEditors();
            showProgramSelector (true, e.channel, program);
        }
        else
        {
            // Any other group opens that group's screen for the event's channel.
            openScreen (0, true, e.group, e.channel, 1);
        }
    }
}

// Gives a number from 1 up. An unknown row, or a stored value of 0 or 1, gives 1, while a stored 5
// gives 5.
int MainComp::numberInRow (int row) const
{
    const auto& table = state().parameterTable;
    if (! ParameterTable::isRow (row))
        return 1;
    const int value = table.value (row);
    return value < 2 ? 1 : value;
}

void MainComp::refreshMixerRow (int row, int value)
{
    if (mixer == nullptr)
        return;
    const auto& table = state().parameterTable;
    const int k = table.subId (row);
    // Rows whose sub-id is beyond the mixer's bound controls have no control to show and are
    // ignored.
    if (k > mixer->getBoundControlCount())
        return;
    if (k == ParameterTable::program)
        mixer->showProgram (row, value);
    else
        mixer->showControlValue (row, value);
}

// Pushes the current program of each channel's strip to the mixer.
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
    // The meter only rises here. At level 90, velocity 60 does nothing, while velocity 100 sets
    // the level to 100 and restarts the decay timer.
    if (velocity < meter.level)
        return;
    meter.level = velocity;
    meter.repaint();
    meter.startTimer (Vu_Meter::decayPeriodMs);
}
