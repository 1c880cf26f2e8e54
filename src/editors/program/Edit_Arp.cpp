/*
 * Builds the arpeggiator page by creating the panel, listening to its preset button and asking for
 * data straight away. A press on the preset button opens the chooser over the page; the page
 * listens to the chooser's list and to the chooser itself. List events either send the chosen
 * preset and reload the data, or close the chooser on a double click. Closing moves the chooser
 * aside and deletes it asynchronously, so the broadcaster in the middle of its callback is never
 * destroyed under it.
 */
#include "editors/program/Edit_Arp.h"

#include "editors/program/APC_Container.h"
#include "editors/program/ArpPGrid.h"
#include "editors/program/Arp_Cont.h"
#include "widgets/TavCont.h"

Edit_Arp::Edit_Arp (MidiCntrState* s) : state (s)
{
    panel = std::make_unique<Arp_Cont> (state);
    panel->setOpaque (true);
    panel->buildControls();
    addAndMakeVisible (*panel);
    panel->presetButton->addChangeListener (this);
    // The request comes after buildControls, which has read the context the request depends on.
    panel->requestArpData();
}

Edit_Arp::~Edit_Arp()
{
    // The destructor deletes the set-aside chooser at once, because the pending async call will
    // find the page gone and do nothing.
    closeChooser();
    closedChooser.reset();
    panel->presetButton->removeChangeListener (this);
}

void Edit_Arp::resized()
{
    if (chooser != nullptr)
        chooser->setBounds (getLocalBounds());
}

void Edit_Arp::openChooser()
{
    // Closing first means at most one chooser is ever open.
    closeChooser();
    chooser = std::make_unique<APC_Container> (state);
    addAndMakeVisible (*chooser);
    chooser->setBounds (getLocalBounds());
    // The list reports row events, and the container reports presses beside the list.
    chooser->list().addChangeListener (this);
    chooser->addChangeListener (this);
}

void Edit_Arp::closeChooser()
{
    if (chooser == nullptr)
        return;
    chooser->list().removeChangeListener (this);
    chooser->removeChangeListener (this);
    chooser->setVisible (false);
    removeChildComponent (chooser.get());
    // The chooser may be the broadcaster whose callback runs now: it goes after the callback.
    closedChooser = std::move (chooser);
    // If the page is deleted first, the SafePointer is null and the lambda does nothing.
    juce::Component::SafePointer<Edit_Arp> safe (this);
    juce::MessageManager::callAsync (
        [safe]
        {
            if (safe != nullptr)
                safe->closedChooser.reset();
        });
}

void Edit_Arp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == panel->presetButton.get())
    {
        // The button's queued events are dropped, since the press only opens the chooser.
        panel->presetButton->events.clear();
        openChooser();
        return;
    }
    // Messages arriving while no chooser is open are ignored.
    if (chooser == nullptr)
        return;
    if (source == &chooser->list())
        handleListEvents();
    else if (source == chooser.get())
        closeChooser();
}

void Edit_Arp::handleListEvents()
{
    auto& list = chooser->list();
    for (auto word : list.events.drain())
    {
        const auto event = ControlEvent::unpack (word);
        if (event.kind == ArpPGrid::chosenKind)
        {
            // The preset control sends the number, and the button only shows it. The data is then
            // requested again for the new preset.
            panel->control (Arp_Cont::arpPreset).setValue (event.value, false, true);
            panel->presetButton->setValue (event.value, false, false);
            panel->requestArpData();
        }
        else if (event.kind == ArpPGrid::doubleClickKind)
        {
            // The list reference stays valid after closing because the chooser lives on in
            // closedChooser. Any events left in the drained batch are skipped.
            closeChooser();
            sendChangeMessage();
            return;
        }
    }
    // One change message goes out per batch, even if the batch chose nothing.
    sendChangeMessage();
}
