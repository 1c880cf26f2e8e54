#include "link/MidiCntrState.h"

#include "link/MidiPortManager.h"
#include "link/SettingsFile.h"

#include "link/ParameterChangeWord.h"
#include "link/PopupValueMenuPresenter.h"
#include "link/ValueMenuPresenter.h"
#include "link/stateListener.h"
#include "model/ParDes.h"

namespace
{
// The text that marks a value the instrument does not offer.
const char* const unofferedValueText = "*/*";
constexpr int menuIdOffset = 1000;
} // namespace

MidiCntrState::MidiCntrState()
{
    initialise();
}

MidiCntrState::~MidiCntrState()
{
    // Without a shell to close them first, the open ports are closed here, so that no input
    // callback can reach a state object being destroyed.
    releasePortManager();
    const juce::ScopedLock sl (stateLock);
    listeners.clear();
}

void MidiCntrState::initialise()
{
    for (auto& n : noteTable)
        n.store (0);

    for (int ch = 0; ch < numChannels; ++ch)
    {
        rememberedPrograms[(size_t) ch].store (-1);
        bankSelectTable[(size_t) ch].store (0);
        programChangeTable[(size_t) ch].store (0);
        programNumberTable[(size_t) ch].store (0);
    }

    loadSaveSettings (0);
    for (int i = 0; i < SettingsFile::appendedAtStart; ++i)
        settings.add ("0");
    const int channel = SettingsFile::entryNumber (settings[SettingsFile::channelEntry]);
    if (channel < 1 || channel > numChannels)
        settings.set (SettingsFile::channelEntry, "1");
    currentChannel = 1;

    for (int type : startupBankOrder)
        objectStore.loadBank (type);

    objectStore.setupBank->loadSetupInto (1, *objectStore.editMulti);
    for (int ch = 0; ch < numChannels; ++ch)
        setChannelProgram (1, ch);

    ownedPortManager = std::make_unique<MidiPortManager>();
    portManager = ownedPortManager.get();
    loadPortsFile (0);
    reopenRememberedPort (true);
    reopenRememberedPort (false);

    if (SettingsFile::entryNumber (settings[SettingsFile::markerEntry]) != SettingsFile::markerValue)
    {
        const char* const marked[] = { "333", "0", "0", "0", "0", "0", "0", "402", "0" };
        for (int i = 0; i < (int) std::size (marked); ++i)
            settings.set (SettingsFile::markerEntry + i, marked[i]);
    }
}

void MidiCntrState::releasePortManager()
{
    if (portManager != nullptr)
    {
        if (portManager->inputIndex >= 0)
            portManager->closeDevice (true, portManager->inputIndex);
        if (portManager->outputIndex >= 0)
            portManager->closeDevice (false, portManager->outputIndex);
        portManager->inputIndex = portManager->outputIndex = -1;
    }
    portManager = nullptr;
    ownedPortManager.reset();
}

//=======================================================================//==============================================================================
void MidiCntrState::postStatusWord (juce::uint32 word)
{
    const juce::ScopedLock sl (stateLock);
    statusWords.add (word);
    notifyListeners();
}

void MidiCntrState::postParameterChange (int row, int value)
{
    if (! ParameterTable::isRow (row))
        return;

    const juce::ScopedLock sl (stateLock);
    parameterChanges.add (ParameterChangeWord::make (row, value));
    notifyListeners();
}

void MidiCntrState::notifyListeners()
{
    const juce::ScopedLock sl (stateLock);
    for (int i = listeners.size(); --i >= 0;)
        listeners.getUnchecked (i)->stateChanged();
}

MidiCntrState::QueuedWords MidiCntrState::takeQueuedWords()
{
    QueuedWords taken;
    const juce::ScopedLock sl (stateLock);
    taken.statusWords.swapWith (statusWords);
    taken.parameterChanges.swapWith (parameterChanges);
    return taken;
}

void MidiCntrState::addStateListener (stateListener* listener)
{
    if (listener == nullptr)
        return;

    const juce::ScopedLock sl (stateLock);
    listeners.addIfNotAlreadyThere (listener);
}

void MidiCntrState::removeStateListener (stateListener* listener)
{
    const juce::ScopedLock sl (stateLock);
    listeners.removeFirstMatchingValue (listener);
}

juce::String MidiCntrState::getInstrumentName() const
{
    const juce::ScopedLock sl (stateLock);
    return instrumentName;
}

void MidiCntrState::setInstrumentName (const juce::String& name)
{
    const juce::ScopedLock sl (stateLock);
    instrumentName = name;
}

//==============================================================================
void MidiCntrState::addValueItems (juce::PopupMenu& menu, int minimum, int maximum,
                                   const std::function<juce::String (int)>& textOf)
{
    for (auto v = (juce::int64)minimum; v <= (juce::int64)maximum; ++v)
    {
        const auto text = textOf ((int)v);
        if (text != unofferedValueText)
            menu.addItem ((int)v + menuIdOffset, text);
    }
}

int MidiCntrState::chooseValueFromMenu (int row)
{
    juce::PopupMenu menu;

    if (ParameterTable::isRow (row))
    {
        const auto type = parameterTable.displayType (row);
        addValueItems (menu, parameterTable.minimum (row), parameterTable.maximum (row),
                       [this, type] (int v) { return objectStore.getValueText (type, v); });
    }

    const auto id = presentStyledMenu (menu, menuPresenter);

    return id - menuIdOffset;
}
