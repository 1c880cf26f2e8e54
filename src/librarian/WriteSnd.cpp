/*
 * Runs the dialog that writes the edited program or multi into a user slot and confirms it by
 * reading the slot back. The constructor builds the buttons from a table and binds the list to the
 * bank of the kind. It shows the edited record on the LCD, proposes the first empty user slot and
 * asks the instrument for fresh data. WRITE fixes writtenId, sends the name and starts a 200 ms
 * timer; the timer arms the read-back strip, and the strip's end report either posts finishedKind
 * or sets the status line. The rename box and the strip are retired rather than deleted, because
 * they close from inside their own callbacks.
 */
#include "librarian/WriteSnd.h"

#include "link/FeelAndLook.h"
#include "link/InstrumentSysex.h"
#include "link/MidiCntrState.h"
#include "link/PopupValueMenuPresenter.h"
#include "model/ProgramTexts.h"
#include "model/RequestBodies.h"
#include "widgets/CategoryCells.h"
#include "widgets/WidgetPaint.h"

namespace
{
// Bank type codes for the object store and the read-back strip: programs use 138 and multis use
// 155.
constexpr int programType = 138, multiType = 155;
// A record of 0 to 20 bytes counts as empty; firstFreeUserSlot proposes the first such slot.
constexpr int smallestRecord = 21;      // a record of fewer bytes is an empty slot
constexpr int categoryTextMinimum = 24; // a program record this long shows its category text
constexpr int mainCategoryCount = 20;   // the main category menu: categories 1-20
constexpr int subCategoryLimit = 4;     // a category has at most four sub-categories
// Category n gets item id n + 1, so category 1 is id 2 and category 20 is id 21. A menu result
// below 2 is taken as no choice.
constexpr int firstMenuItemId = 2;      // item n of a menu has the id n + 1
constexpr int mainCategoryCommand = 0, subCategoryCommand = 1;
// WRITE accepts ids from 1 to the smaller of this and the bank's slot count.
constexpr int largestId = 16383; // an id as two 7-bit halves

// The layout, relative to P = (width - 454) / 2.
constexpr int lcdX = -150, lcdY = 120;
constexpr int gridX = 160, gridY = 88, gridW = 274, gridH = 612;
constexpr int columnName = 180, columnNumber = 50;
constexpr int statusX = -150, statusY = 330, statusW = 300, statusH = 40;
constexpr int stripW = 300, stripH = 50;
constexpr int panelInset = 50, panelHeight = 690;
constexpr int backingW = 320, backingH = 150;
constexpr int captionDx = 4, captionDy = -25, captionW = 100, captionH = 20;
constexpr int renameDy = 10, renameW = 216, renameH = 43, renameEditorH = 24;
constexpr juce::uint32 shadeColour = 0xcc221e1f, captionColour = 0xffaaaaaa, statusColour = 0xffe8c060;
constexpr juce::uint32 renameHighlight = 0x40ffffff;

/** The buttons in their order: text, id, place relative to P, and whether only programs have it. */
struct ButtonRow
{
    // The button text; for the rename box the ids repeat WRITE and CANCEL.
    const char* text;
    int id;
    int x, y, w, h;
    // Rows marked true are skipped for multis in both the constructor and placeChildren.
    bool programOnly;
};
// clang-format off
constexpr ButtonRow buttonRows[] = {
    { "WRITE",          WriteSnd::writeId,        474, 464, 80,  36, false },
    { "CANCEL",         WriteSnd::cancelId,       474, 414, 80,  36, false },
    { "RENAME",         WriteSnd::renameId,      -136, 228, 76,  36, false },
    { "Main  Category", WriteSnd::mainCategoryId, -26, 228, 106, 36, true  },
    { "Sub  Category",  WriteSnd::subCategoryId,  -26, 268, 106, 36, true  },
};
// clang-format on
constexpr int buttonStyle = 7, renameButtonStyle = 140;
constexpr float buttonFont = 12.0f;

/** The rename box's two buttons: text, id and place inside the box. */
constexpr ButtonRow renameRows[] = {
    {"OK", WriteSnd::writeId, 166, 26, 50, 18, false},
    {"Cancel", WriteSnd::cancelId, 0, 26, 50, 18, false},
};

// Any kind other than multiKind gets the program bank, the same mapping the constructor applies to
// kind.
ObjBankData* bankFor (MidiCntrState& state, int kind)
{
    return state.objectStore.bankDataOf (kind == WriteSnd::multiKind ? multiType : programType);
}
} // namespace

// An unknown kind becomes programKind, and the channel is clamped to 0..15, so 17 becomes 15.
WriteSnd::WriteSnd (MidiCntrState& s, int k, int ch, int number, int m, int width, int height)
    : kind (k == multiKind ? multiKind : programKind), channel (juce::jlimit (0, 15, ch)), mode (m),
      grid (bankFor (s, k), 0), state (s)
{
    // Buttons are added in table order; for a multi the two category rows are skipped.
    for (const auto& row : buttonRows)
    {
        if (row.programOnly && ! isProgram())
            continue;
        // The OwnedArray deletes the buttons; the destructor removes this listener from each one
        // first.
        auto* b = buttons.add (new QelBut (row.text, row.id, buttonStyle, false, row.h, buttonFont));
        b->addListener (this);
        addAndMakeVisible (b);
    }

    lcd.addChangeListener (this);
    addAndMakeVisible (lcd);

    // Only the number and name columns get a width.
    grid.setColumnWidths ({columnNumber, columnName, 0, 0});
    grid.channel = channel;
    grid.objectKind = kind;
    grid.fillFromBank (1, 100);
    grid.addChangeListener (this);
    addAndMakeVisible (grid);

    statusLabel.setFont (WidgetPaint::arial (13.0f));
    statusLabel.setColour (juce::Label::textColourId, juce::Colour (statusColour));
    statusLabel.setJustificationType (juce::Justification::topLeft);
    addAndMakeVisible (statusLabel);
    // Children are placed before the display is filled, since their positions depend only on the
    // width.
    placeChildren (width);

    {
        // The edit object's pointer is read under the store lock. It is kept so that
        // changeListenerCallback can recognise it and the destructor can unregister from it.
        const juce::ScopedLock sl (state.objectStore.storeLock);
        if (isProgram())
            editObject = state.objectStore.channelPrograms[channel];
        else
            editObject = state.objectStore.editMulti.get();
    }
    if (editObject != nullptr)
        editObject->addChangeListener (this);

    // A multi ignores the number argument and shows the store's current multi.
    fillDisplay (isProgram() ? number : state.objectStore.currentMulti);
    chooseDestination();
    askForFreshData();

    // The dialog covers the whole area given and stays above the main screen.
    setBounds (0, 0, width, height);
    setVisible (true);
    setAlwaysOnTop (true);
}

void WriteSnd::placeChildren (int width)
{
    // For example, width 1000 gives P = 273, so the grid starts at x 433.
    const int p = centringOffset (width);
    // A skipped program-only row finds no button and is not placed.
    for (const auto& row : buttonRows)
        if (auto* b = buttonOf (row.id))
            b->setLayoutBounds (p + row.x, row.y, row.w, row.h);
    lcd.setTopLeftPosition (p + lcdX, lcdY);
    grid.setBounds (p + gridX, gridY, gridW, gridH);
    statusLabel.setBounds (p + statusX, statusY, statusW, statusH);
}

void WriteSnd::reopen (int newMode, int width, int height)
{
    // The display is not refilled, so the LCD keeps its current name and category. Only the
    // destination and the fresh data are renewed.
    mode = newMode;
    setBounds (0, 0, width, height);
    placeChildren (width);
    chooseDestination();
    askForFreshData();
    setVisible (true);
}

WriteSnd::~WriteSnd()
{
    // The timer is stopped first so that no read-back starts while members are torn down.
    stopTimer();
    if (editObject != nullptr)
        editObject->removeChangeListener (this);
    lcd.removeChangeListener (this);
    grid.removeChangeListener (this);
    for (auto* b : buttons)
        b->removeListener (this);
    // A strip still held here has not finished its read-back. It is detached and receiveMode is
    // set back from the 1 that showFetchProgress set.
    if (readBackStrip != nullptr)
    {
        readBackStrip->setSingleFetchListener (nullptr);
        state.receiveMode.store (0);
    }
    readBackStrip.reset();
    renameBox.reset();
    // Deleting the retired children here is why retire's async clear checks its SafePointer.
    retired.clear();
}

ObjBankData& WriteSnd::bank() const
{
    // Requires grid.bank to be non-null; fillDisplay and chooseDestination test it before calling.
    return *grid.bank;
}

QelBut* WriteSnd::buttonOf (int id) const
{
    for (auto* b : buttons)
        if (b->buttonId == id)
            return b;
    return nullptr;
}

// Scans slots 4096 through slotCount inclusive. For example, if 4096 and 4097 hold 30-byte records
// and 4098 holds none, the result is 4098. A bank with fewer than 4096 slots gets 4096.
int WriteSnd::firstFreeUserSlot (const ObjBankData& bank)
{
    const juce::ScopedLock sl (bank.storeLock);
    for (int slot = firstUserSlot; slot <= bank.slotCount; ++slot)
        if (bank.getPayloadSize (slot) < smallestRecord)
            return slot;
    return firstUserSlot;
}

//==============================================================================
void WriteSnd::fillDisplay (int number)
{
    // Without a bank the LCD is left as it is.
    if (grid.bank == nullptr)
        return;
    auto& b = bank();
    int category = 0, variant = 0, payload = 0;
    juce::String name;
    {
        // The fields are copied under the bank lock, and the LCD is updated after the lock is
        // released.
        const juce::ScopedLock sl (b.storeLock);
        const auto record = b.slotImage (number);
        category = record.u8 (b.categoryOffset);
        variant = record.u8 (b.secondCategoryOffset);
        payload = b.getPayloadSize (number);
        name = b.getRecordName (number);
    }
    // Category text is shown only for program records of at least 24 bytes; a 22-byte record shows
    // none.
    const auto text = isProgram() && payload >= categoryTextMinimum ? categoryShortName (category) : juce::String();
    lcd.setContent (number, category, variant, name, text, {}, {});
}

void WriteSnd::chooseDestination()
{
    // Without a bank, 4096 is proposed.
    const int destination = grid.bank != nullptr ? firstFreeUserSlot (bank()) : firstUserSlot;
    lcd.setNumber (destination);
    grid.selectById (destination, true);
}

void WriteSnd::askForFreshData()
{
    juce::MemoryBlock request;
    // The request is sent only when its builder reports success.
    const bool built = isProgram() ? buildProgramVirtualRequest (request, channel) : buildMultiByIdRequest (request, 0);
    if (built)
        state.sendSysex (request);
}

//==============================================================================
void WriteSnd::buttonClicked (QelBut* button, int id)
{
    // The rename box's OK and Cancel share the WRITE and CANCEL ids, so they are matched by
    // pointer first. Without this check, OK would start a write.
    if (renameBox != nullptr && (button == renameBox->okButton || button == renameBox->cancelButton))
    {
        closeRenameBox (button == renameBox->okButton);
        return;
    }
    switch (id)
    {
    case renameId:
        askName (lcd.name);
        break;
    case mainCategoryId:
        showMainCategoryMenu();
        break;
    case subCategoryId:
        showSubCategoryMenu();
        break;
    case writeId:
        write();
        break;
    case cancelId:
        events.post (ControlEvent{cancelledKind, 0, 0, 0, 0});
        break;
    default:
        break;
    }
}

void WriteSnd::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Edits to the edited object only have their change codes taken, under the store lock; the
    // display does not follow them.
    if (source == editObject)
    {
        const juce::ScopedLock sl (state.objectStore.storeLock);
        if (isProgram())
            state.objectStore.channelPrograms[channel]->takeChangeCodes();
        else
            state.objectStore.editMulti->takeChangeCodes();
        return;
    }

    if (source == &grid)
    {
        // The queue is drained even during a write so that picks made then are dropped, not
        // replayed afterwards.
        const auto words = grid.events.drain();
        if (isWriting())
        {
            // The destination of a write under way stays; so does the list's choice.
            grid.selectById (writtenId, false);
            return;
        }
        for (auto word : words)
        {
            const auto e = ControlEvent::unpack (word);
            // Only event kinds 7 and 14 move the destination, to the event's value; other drained
            // events are discarded.
            if (e.kind == 7 || e.kind == 14)
                lcd.setNumber (e.value);
        }
        return;
    }

    if (source == &lcd)
    {
        // LCD state codes 502 and 503 equal renameId and mainCategoryId, so clicks on the LCD
        // mirror those buttons.
        if (lcd.stateCode == 502)
            askName (lcd.name);
        else if (lcd.stateCode == 503 && isProgram())
            showMainCategoryMenu();
        return;
    }
}

//==============================================================================
void WriteSnd::write()
{
    const int id = lcd.number;
    // With 5000 slots, ids 1 to 5000 are accepted; with 20000 slots the cap is 16383.
    if (id < 1 || id > juce::jmin (largestId, bank().slotCount))
    {
        statusLabel.setText ("Choose a destination slot in the list first", juce::dontSendNotification);
        return;
    }
    statusLabel.setText ({}, juce::dontSendNotification);
    // From here until the read-back ends, isWriting is true (timer, then readingBack), and the
    // list cannot change the destination.
    writtenId = id;
    if (isProgram())
        state.sendObjectName (InstrumentSysexHeader::programObject, id, channel, lcd.name);
    else
        state.sendObjectName (InstrumentSysexHeader::multiObject, id, 0, lcd.name);
    // The timer is one-shot: timerCallback stops it before fetching.
    startTimer (readBackDelayMs);
}

void WriteSnd::timerCallback()
{
    stopTimer();
    // This is set before the strip is armed so that singleFetchEnded accepts the strip's report.
    readingBack = true;
    showFetchProgress();
    readBackStrip->fetchSingleObject (
        isProgram() ? InstrumentSysexHeader::programObject : InstrumentSysexHeader::multiObject, writtenId);
}

void WriteSnd::singleFetchEnded (ProgBar& bar, bool stored)
{
    // Reports from any other bar, or arriving when no read-back is running, are ignored.
    if (readingBack && &bar == readBackStrip.get())
        readBackEnded (stored);
}

void WriteSnd::showFetchProgress()
{
    // The strip is made when absent. readBackEnded retires it, so each write after a completed one
    // makes a new strip.
    if (readBackStrip == nullptr)
    {
        readBackStrip = std::make_unique<ProgBar> (state, stripW, stripH);
        readBackStrip->setReplyTimeout (readBackTimeoutMs);
        readBackStrip->setTopLeftPosition (0, 0);
        addAndMakeVisible (*readBackStrip);
    }
    // receiveMode stays at 1 while the strip fetches; readBackEnded and the destructor set it back
    // to 0.
    state.receiveMode.store (1);
    readBackStrip->setSingleFetchListener (this);
    // The fill is shrunk to 1 pixel wide so that progress starts from empty.
    readBackStrip->barFill.setBounds (readBackStrip->barFill.getX(), readBackStrip->barFill.getY(), 1,
                                      readBackStrip->barFill.getHeight());
    // The strip is prepared in receive mode for one object of type 138 or 155.
    readBackStrip->prepare (isProgram() ? programType : multiType, ProgBar::receiveMode, 1);
}

void WriteSnd::readBackEnded (bool confirmed)
{
    // The listener is detached before stopTransfer, so any report the stop triggers does not
    // re-enter here.
    readingBack = false;
    state.receiveMode.store (0);
    if (readBackStrip != nullptr)
    {
        readBackStrip->setSingleFetchListener (nullptr);
        readBackStrip->stopTransfer();
        // This runs inside the strip's own callback, so the strip is retired instead of being
        // deleted at once.
        retire (std::move (readBackStrip));
    }

    if (confirmed)
    {
        // The event carries the object kind as its group and the written id as its value.
        events.post (ControlEvent{finishedKind, 0, kind, 0, writtenId});
        return;
    }
    // On failure nothing is queued and the dialog stays open, so WRITE can be pressed again.
    statusLabel.setText ("The write to ID# " + juce::String (writtenId) + " was not confirmed by the instrument",
                         juce::dontSendNotification);
}

// The child is hidden and unparented now, and deleted on a later message-loop pass. If the dialog
// is gone by then, the SafePointer makes the clear a no-op.
void WriteSnd::retire (std::unique_ptr<juce::Component> child)
{
    child->setVisible (false);
    removeChildComponent (child.get());
    retired.push_back (std::move (child));
    juce::Component::SafePointer<WriteSnd> self (this);
    juce::MessageManager::callAsync (
        [self]
        {
            if (self != nullptr)
                self->retired.clear();
        });
}

//==============================================================================
void WriteSnd::askName (const juce::String& text)
{
    // The RENAME button and the LCD can both call this method; a box already open is kept.
    if (renameOpen)
        return;
    renameBox = std::make_unique<RenameCnt>();
    renameBox->setBounds (lcd.getX(), lcd.getY() + renameDy, renameW, renameH);

    auto* editor = new juce::TextEditor();
    renameBox->nameEditor = editor;
    editor->setMultiLine (false);
    editor->setFont (WidgetPaint::arial (14.0f));
    editor->setColour (juce::TextEditor::highlightColourId, juce::Colour (renameHighlight));
    // Input is limited to 16 characters of the set the instrument accepts.
    editor->setInputRestrictions (nameLimit, InstrumentSysex::nameCharacters());
    // The initial text is cut to 16 characters so that it already meets the limit.
    editor->setText (text.substring (0, nameLimit), false);
    editor->setBounds (0, 0, renameW, renameEditorH);
    renameBox->addAndMakeVisible (editor);

    // made[0] is OK (right, x 166) and made[1] is Cancel (left, x 0); buttonClicked tells them
    // apart by pointer.
    QelBut* made[2] = {};
    for (int i = 0; i < 2; ++i)
    {
        const auto& row = renameRows[i];
        made[i] = new QelBut (row.text, row.id, renameButtonStyle, false, row.h, buttonFont);
        made[i]->setLayoutBounds (row.x, row.y, row.w, row.h);
        made[i]->addListener (this);
        renameBox->addAndMakeVisible (made[i]);
    }
    renameBox->okButton = made[0];
    renameBox->cancelButton = made[1];

    addAndMakeVisible (*renameBox);
    renameOpen = true;
    // The editor takes keyboard focus only once it is on screen.
    if (editor->isShowing())
        editor->grabKeyboardFocus();
}

void WriteSnd::closeRenameBox (bool takeName)
{
    if (renameBox == nullptr)
        return;
    if (takeName)
    {
        // The name is cut to 16 again before it replaces the LCD's name.
        lcd.name = renameBox->nameEditor->getText().substring (0, nameLimit);
        lcd.repaint();
    }
    // This runs inside OK's or Cancel's click, so the box is retired after its buttons stop
    // reporting here.
    renameBox->okButton->removeListener (this);
    renameBox->cancelButton->removeListener (this);
    renameOpen = false;
    retire (std::move (renameBox));
}

//==============================================================================
int WriteSnd::presentMenu (juce::PopupMenu& menu)
{
    return presentStyledMenu (menu, menuPresenter);
}

void WriteSnd::showMainCategoryMenu()
{
    // Multis have no categories.
    if (! isProgram())
        return;
    juce::PopupMenu menu;
    for (int n = 1; n <= mainCategoryCount; ++n)
        menu.addItem (n + firstMenuItemId - 1, categoryShortName (n));
    const int chosen = presentMenu (menu);
    if (chosen < firstMenuItemId)
        return;
    // For example, a result of 5 sets category 4.
    setCategory (chosen - firstMenuItemId + 1);
}

void WriteSnd::setCategory (int category)
{
    // The LCD keeps its number, variant, name and extra texts; only the category and its short
    // name change before the channel command is sent.
    lcd.setContent (lcd.number, category, lcd.variant, lcd.name, categoryShortName (category), lcd.text2, lcd.text3);
    state.sendChannelCommand (channel, mainCategoryCommand, category);
}

void WriteSnd::showSubCategoryMenu()
{
    if (! isProgram())
        return;
    juce::PopupMenu menu;
    for (int n = 1; n <= subCategoryLimit; ++n)
    {
        // Variants without a name are left out, but the ids keep their positions: variant 3 stays
        // id 4 even when variant 2 is missing.
        const auto name = CategoryCells::variantName (lcd.category, n);
        if (name.isNotEmpty())
            menu.addItem (n + firstMenuItemId - 1, name);
    }
    // A category with no named variants shows no menu.
    if (menu.getNumItems() == 0)
        return;
    const int chosen = presentMenu (menu);
    if (chosen < firstMenuItemId)
        return;
    const int variant = chosen - firstMenuItemId + 1;
    // The variant is set on the LCD directly and then sent as channel command 1.
    lcd.variant = variant;
    lcd.repaint();
    state.sendChannelCommand (channel, subCategoryCommand, variant);
}

//==============================================================================
void WriteSnd::paint (juce::Graphics& g)
{
    // Drawing order: shade, panel, frame around the list, backing behind the LCD, then the
    // caption.
    g.fillAll (juce::Colour (shadeColour));
    auto& look = *state.feelAndLook;
    look.fillPanel (g, panelInset, panelInset, getWidth() - 2 * panelInset, panelHeight, look.pageColour, true);
    look.drawFrame (g, grid.getX(), grid.getY(), grid.getWidth(), grid.getHeight());
    drawBackingBox (g, lcd.getX(), lcd.getY(), backingW, backingH, lcd.getWidth(), lcd.getHeight());

    g.setColour (juce::Colour (captionColour));
    g.setFont (WidgetPaint::arial (13.0f).boldened());
    // The caption sits 25 pixels above the list, inset by 4.
    g.drawText ("Destination:", grid.getX() + captionDx, grid.getY() + captionDy, captionW, captionH,
                juce::Justification::centredLeft);
}
