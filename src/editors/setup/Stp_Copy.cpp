/*
 * Runs the zone import dialog: open fills the bank list, and choosing or selecting a list row
 * loads that setup into the dialog's own multi and shows it in a picking-mode ZonesArray. The same
 * choice shows one target button per zone of the multi being edited. A click on an overview row
 * copies that source zone's image and hands it to MidiCntrState::writeSetup for targetZone. Target
 * buttons move targetZone and its lit mark. A copy needs a prior list choice, since
 * overviewClicked refuses while sourceNumber is still -1.
 */
#include "editors/setup/Stp_Copy.h"

#include "editors/setup/ZonesArray.h"
#include "link/MidiCntrState.h"
#include "model/ObjMultiClass.h"
#include "model/ObjSetupBankClass.h"
#include "widgets/QelGrid.h"
#include "widgets/TavCont.h"

namespace
{
constexpr int buttonStyle = 7, buttonBoxHeight = 20;
constexpr float buttonFontSize = 12.0f;
constexpr int listX = 20, listY = 40, listWidth = 274;
constexpr int targetX = 342, targetY = 40, targetPitch = 82, targetWidth = 80, targetHeight = 30;
constexpr int overviewX = 342;
constexpr int doneGap = 40, doneWidth = 80, doneHeight = 36;
constexpr int rowHeight = 34;
constexpr juce::uint32 headingColour = 0xffeeeeee;
constexpr juce::uint32 statusColour = 0xffdcdcdc;
constexpr juce::uint32 targetTextColour = 0xddffffff;
} // namespace

Stp_Copy::Stp_Copy (MidiCntrState* s, int zone) : targetZone (zone), state (s)
{
    // The source multi is built with the object store's lock, and overviewClicked holds the
    // multi's store lock while copying a zone image out of it.
    sourceMulti = std::make_unique<ObjMultiClass> (state->objectStore.storeLock);

    doneButton = std::make_unique<QelBut> ("DONE", doneId, buttonStyle, false, buttonBoxHeight, buttonFontSize);
    doneButton->textColour = juce::Colour (0xffffffff);
    doneButton->noPressLook = true;
    addAndMakeVisible (*doneButton);
    doneButton->addListener (this);

    // The overview runs in picking mode (true), so its rows only select and its change message
    // reaches overviewClicked; it stays hidden until the first list choice.
    overview = std::make_unique<ZonesArray> (state, true);
    addChildComponent (*overview);
    overview->addChangeListener (this);
    overview->setSize (ZonesArray::overviewWidth, ZonesArray::overviewHeight);
    overview->refreshRows();

    // Without a setup bank the list gets a null bank, and listChanged later skips loading, so the
    // overview shows whatever sourceMulti already held.
    auto* bank = state->objectStore.setupBank != nullptr ? &state->objectStore.setupBank->bankData : nullptr;
    list = std::make_unique<QelGrid> (bank, 0);
    // Only the first two columns take any width.
    list->setColumnWidths ({50, 180, 0, 0});
    list->rowHeight = rowHeight;
    addAndMakeVisible (*list);
    list->addChangeListener (this);

    statusLabel = std::make_unique<juce::Label>();
    statusLabel->setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    statusLabel->setJustificationType (juce::Justification::centredLeft);
    statusLabel->setEditable (false);
    statusLabel->setColour (juce::Label::textColourId, juce::Colour (statusColour));
    statusLabel->setColour (juce::Label::textWhenEditingColourId, juce::Colours::black);
    statusLabel->setColour (juce::Label::backgroundWhenEditingColourId, juce::Colours::transparentBlack);
    addChildComponent (*statusLabel);

    for (int i = 0; i < targetCount; ++i)
    {
        // Target button i is labelled i + 1 and answers with id i. It starts lit only for the
        // initial target zone, and all stay hidden until listChanged shows the ones the edited
        // multi has.
        auto b =
            std::make_unique<QelBut> (juce::String (i + 1), i, buttonStyle, false, buttonBoxHeight, buttonFontSize);
        b->textColour = juce::Colour (targetTextColour);
        b->lit = i == targetZone;
        addChildComponent (*b);
        b->addListener (this);
        targetButtons[(size_t)i] = std::move (b);
    }
}

Stp_Copy::~Stp_Copy()
{
    for (auto& b : targetButtons)
        b->removeListener (this);
    list->removeChangeListener (this);
    overview->removeChangeListener (this);
    doneButton->removeListener (this);
}

void Stp_Copy::open (int width, int height)
{
    // Kind, channel and bank fill are set on every open, so reopening refills the list from the
    // bank's current content.
    list->objectKind = listId;
    list->channel = 0;
    list->fillFromBank (listMode, listRange);
    shown = true;
    toFront (false);
    // The bottom 24 pixels of the given area stay uncovered.
    setBounds (0, 0, width, height - 24);
}

int Stp_Copy::editedZoneCount() const
{
    const auto* multi = state->objectStore.editMulti.get();
    if (multi == nullptr)
        return 0;
    return multi->common->zoneCount();
}

juce::String Stp_Copy::heading() const
{
    juce::String name;
    if (const auto* multi = state->objectStore.editMulti.get())
        name = multi->common->getName().trim();
    return "Copy to " + name + " Zone " + juce::String (targetZone + 1) + " From:";
}

juce::String Stp_Copy::setCaption() const
{
    const int r = overview->selectedRow;
    if (r < 0 || r >= ZonesArray::rowCount)
        return {};
    const auto& program = overview->cell (r, ZonesArray::programAssign);
    return sourceName + ": zone " + juce::String (r + 1) + ": " +
           state->objectStore.getValueText (program.valueTextId, program.value).trimEnd();
}

void Stp_Copy::resized()
{
    // The list height is rounded down to whole rows: height 400 gives (340 / 34) x 34 = 340, ten
    // rows, and a dialog under 60 pixels high gives 0.
    list->setBounds (listX, listY, listWidth, juce::jmax (0, (getHeight() - 60) / rowHeight * rowHeight));
    // Once a source is shown, listChanged owns the overview's bounds, whose height grows with the
    // source's zone count, so resizing leaves them alone.
    if (! overviewShown)
        overview->setBounds (listWidth + 40, 74, ZonesArray::overviewWidth, ZonesArray::overviewHeight);
    placeDoneButton();
    for (int i = 0; i < targetCount; ++i)
        targetButtons[(size_t)i]->setLayoutBounds (targetX + targetPitch * i, targetY, targetWidth, targetHeight);
    // The status line follows the overview's left edge, which moves when listChanged places the
    // overview.
    statusLabel->setBounds (overview->getX() + 30, 10, 500, 24);
}

void Stp_Copy::placeDoneButton()
{
    // With room 200, gap = min(40, (200 - 80) / 2 = 60) = 40. With room 120, the gap of 20 centres
    // DONE, and a negative result clamps to 0.
    const int room = getWidth() - overview->getRight();
    const int gap = juce::jlimit (0, doneGap, (room - doneWidth) / 2);
    doneButton->setLayoutBounds (overview->getRight() + gap, overview->getY(), doneWidth, doneHeight);
}

void Stp_Copy::paint (juce::Graphics& g)
{
    // Nothing is drawn until open has run.
    if (! shown)
        return;
    auto& look = *state->feelAndLook;
    look.fillPanel (g, 0, 0, getWidth(), getHeight(), look.editorColour, true);
    look.drawFrame (g, list->getX(), list->getY(), list->getWidth(), list->getHeight());
    g.setColour (juce::Colour (headingColour));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    // The heading sits 26 pixels above the list, and buttonClicked repaints just this box when the
    // target changes.
    g.drawText (heading(), juce::Rectangle<int> (list->getX() + 10, list->getY() - 26, 400, 14),
                juce::Justification::centredLeft, false);
}

void Stp_Copy::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == list.get())
        listChanged();
    else if (source == overview.get())
        overviewClicked();
}

void Stp_Copy::listChanged()
{
    // Every drained event, of any kind, first clears the overview selection, so the caption set
    // below never names a row of the previous source.
    for (auto word : list->events.drain())
    {
        overview->selectedRow = -1;
        overview->repaint();

        const auto event = ControlEvent::unpack (word);
        // Only row chosen (7) and row selected (14) events are acted on; their value is taken as
        // the source setup number.
        if (event.kind != rowChosenKind && event.kind != rowSelectedKind)
            continue;

        // The first choice reveals the overview and the status line; later choices only reload
        // them.
        if (! overviewShown)
        {
            overview->setVisible (true);
            statusLabel->setVisible (true);
            overviewShown = true;
            repaint();
        }
        sourceNumber = event.value;
        // Without a setup bank, sourceMulti keeps its previous content, and that is shown again.
        if (auto* bank = state->objectStore.setupBank.get())
            bank->loadSetupInto (sourceNumber, *sourceMulti);
        sourceName = sourceMulti->common->getName().trim();
        overview->loadMulti (*sourceMulti);
        statusLabel->setText (setCaption(), juce::dontSendNotification);

        const int zones = sourceMulti->getZoneCount();
        // The overview grows with the source: 5 zones need 28 x 5 + 20 = 160 pixels, above the 136
        // minimum, while 3 zones need 104 and keep 136.
        overview->setBounds (overviewX, list->getY() + 34, ZonesArray::overviewWidth,
                             juce::jmax (ZonesArray::overviewHeight, ZonesArray::rowPitch * zones + 20));
        placeDoneButton();

        // The targets are the zones the multi being edited has: any other would be refused.
        const int targets = editedZoneCount();
        for (int i = 0; i < targetCount; ++i)
            targetButtons[(size_t)i]->setVisible (i < targets);
    }
}

void Stp_Copy::overviewClicked()
{
    // The caption is refreshed for any selected row, even when the copy below is refused.
    const int r = overview->selectedRow;
    if (r < 0)
        return;
    statusLabel->setText (setCaption(), juce::dontSendNotification);

    // A copy needs a row in range, a loaded source that has that zone, and a target zone the
    // edited multi has.
    if (r >= ZonesArray::rowCount || sourceNumber < 0 || r >= sourceMulti->getZoneCount() ||
        targetZone >= editedZoneCount())
        return;
    juce::MemoryBlock zone;
    {
        const juce::ScopedLock sl (sourceMulti->getStoreLock());
        zone = sourceMulti->zones[r]->image;
    }
    // An empty image writes nothing, and the status keeps the plain caption without " - Copied.".
    if (zone.isEmpty())
        return;
    state->writeSetup (zone, targetZone);
    statusLabel->setText (setCaption() + " - Copied.", juce::dontSendNotification);
}

void Stp_Copy::buttonClicked (QelBut* source, int)
{
    if (source == doneButton.get())
    {
        // DONE only posts the event; closing is left to the owner.
        events.post (ControlEvent{doneKind, 0, 0, 0, 0});
        return;
    }
    for (int i = 0; i < targetCount; ++i)
    {
        if (source != targetButtons[(size_t)i].get())
            continue;
        // The old target is unlit only when it names one of the five buttons, since the zone given
        // to the constructor may lie outside 0 to 4.
        if (targetZone >= 0 && targetZone < targetCount)
        {
            auto& old = *targetButtons[(size_t)targetZone];
            if (old.lit)
            {
                old.lit = false;
                old.repaint();
            }
        }
        targetZone = i;
        source->lit = true;
        source->repaint();
        // The heading shows the target zone's number, so only its box is repainted.
        repaint (list->getX() + 10, list->getY() - 26, 400, 14);
        return;
    }
}
