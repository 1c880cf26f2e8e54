/*
 * Builds the state object and resets its per-channel tables. It keeps the two update queues and
 * the listener list under stateLock, and offers a row's values in a menu. Each post appends one
 * word and then calls every listener, and takeQueuedWords hands both queues over whole.
 * Notification runs while stateLock is held, and stateLock is the innermost lock, so a listener's
 * stateChanged must not take the object store's lock or the port manager's lock.
 */
#include "link/MidiCntrState.h"

#include "link/ParameterChangeWord.h"
#include "link/PopupValueMenuPresenter.h"
#include "link/ValueMenuPresenter.h"
#include "link/stateListener.h"
#include "model/ParDes.h"

namespace
{
// The text that marks a value the instrument does not offer.
const char* const unofferedValueText = "*/*";
// Item ids are value + 1000, so a value of 0 or below still gets an item id above 0. A dismissed
// menu's 0 comes back as 0 - 1000 = -1000, which is menuDismissed.
constexpr int menuIdOffset = 1000;
} // namespace

MidiCntrState::MidiCntrState()
{
    initialise();
}

MidiCntrState::~MidiCntrState()
{
    const juce::ScopedLock sl (stateLock);
    listeners.clear();
}

void MidiCntrState::initialise()
{
    for (auto& n : noteTable)
        n.store (0);

    for (int ch = 0; ch < numChannels; ++ch)
    {
        // -1 equals no program number of 1 or more, so the first program change on each channel is
        // applied.
        rememberedPrograms[(size_t)ch].store (-1);
        bankSelectTable[(size_t)ch].store (0);
        programChangeTable[(size_t)ch].store (0);
        programNumberTable[(size_t)ch].store (0);
    }
}

//==============================================================================
void MidiCntrState::openPort (bool, int)
{
    // Port opening comes with the port choice.
}

//==============================================================================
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
    // Counting down calls the newest listener first. A listener that removes itself during its
    // call does not make the loop skip another; the lock is recursive, so the removal can take it
    // again on this thread.
    for (int i = listeners.size(); --i >= 0;)
        listeners.getUnchecked (i)->stateChanged();
}

MidiCntrState::QueuedWords MidiCntrState::takeQueuedWords()
{
    QueuedWords taken;
    // Only the swap happens under the lock; the caller works through the taken words without it,
    // while new posts fill the emptied arrays.
    const juce::ScopedLock sl (stateLock);
    taken.statusWords.swapWith (statusWords);
    taken.parameterChanges.swapWith (parameterChanges);
    return taken;
}

void MidiCntrState::addStateListener (stateListener* listener)
{
    if (listener == nullptr)
        return;

    // Duplicates are refused, so each listener is called once per notification.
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
    // Returned as a copy under the lock, since the MIDI input thread can replace the name.
    const juce::ScopedLock sl (stateLock);
    return instrumentName;
}

void MidiCntrState::setInstrumentName (const juce::String& name)
{
    const juce::ScopedLock sl (stateLock);
    instrumentName = name;
}

//==============================================================================
int MidiCntrState::chooseValueFromMenu (int row)
{
    juce::PopupMenu menu;

    // For a row outside the table the menu stays empty but is still presented.
    if (ParameterTable::isRow (row))
    {
        const auto type = parameterTable.displayType (row);
        const auto last = parameterTable.maximum (row);
        for (int v = parameterTable.minimum (row); v <= last; ++v)
        {
            const auto text = objectStore.getValueText (type, v);
            if (text != unofferedValueText)
                menu.addItem (v + menuIdOffset, text);
        }
    }

    const auto look = ParDes::createPopupLookAndFeel();
    menu.setLookAndFeel (look.get());

    PopupValueMenuPresenter popup;
    // Without a presenter set, the local popup presenter shows the menu.
    auto* presenter = menuPresenter != nullptr ? menuPresenter : static_cast<ValueMenuPresenter*> (&popup);
    const auto id = presenter->present (menu);
    // The look is detached before return, because menu was declared first and outlives look.
    menu.setLookAndFeel (nullptr);

    return id - menuIdOffset;
}
