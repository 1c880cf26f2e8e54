/*
 * Runs the layered program editor for one channel: an LCD line, the Common and Program FX strips,
 * the layer summary rows and a button row, with ARP and PADS pages laid over it on demand.
 * openForChannel checks the channel and its program, loads every part from a copy of the program
 * image and requests the program. After that, the change codes from the channel's program reload
 * only the parts they name. Pages pass value-list requests up through their queues, and the editor
 * records the asking cell in listCell before posting the word to its own queue. Closed sub pages
 * leave the screen at once but are deleted on a later message-loop turn.
 */
#include "editors/program/ProgramEdit.h"

#include "editors/program/Arp_Cont.h"
#include "editors/program/ButtonLayerClass.h"
#include "editors/program/Edit_Arp.h"
#include "editors/program/LayerSumCont.h"
#include "editors/program/Pad_Edit.h"
#include "editors/program/ProgComm_CommonCont.h"
#include "editors/program/ProgComm_FXCont.h"
#include "editors/program/ProgramImageCopy.h"
#include "link/QuessaAudioProcessor.h"
#include "link/ScreenCodes.h"
#include "model/ImageBytes.h"
#include "model/ParDes.h"
#include "model/ProgramTexts.h"
#include "model/RequestBodies.h"
#include "widgets/LCD_Comp.h"
#include "widgets/LscrollClass.h"
#include "widgets/TavCont.h"

// clang-format off
const ProgramEdit::ButtonSpec ProgramEdit::buttonSpecs[buttonCount] = {
    { "EXIT",         1111, exitKind  },
    { "INFO",         78,   infoKind  },
    { "ARP",          971,  0         },
    { "WRITE",        969,  writeKind },
    { "IMPORT LAYER", 968,  0         },
    { "PADS",         972,  0         },
};
// clang-format on

namespace
{
// Layer counts read from the image are clamped to this, and change codes below it name a layer.
constexpr int maxLayers = 32;
// A program with more layers than this brings up the layer scroll bar.
constexpr int rowsShownWithoutScrolling = 7;
constexpr int lcdLayout = -1;
const juce::Colour editorColour (0xff191919);

// Example: a stored -3 gives 0, and 40 gives 32.
int layerCountOf (const ImageBytes& image)
{
    return juce::jlimit (0, maxLayers, (int)image.s8 (ProgramEdit::layerCountByte));
}

// The byte is checked to lie inside the image before it is compared, so a short image never counts
// as an organ program.
bool isOrganProgram (const ImageBytes& image)
{
    return image.contains (ProgramEdit::organMarkByte) &&
           image.u8 (ProgramEdit::organMarkByte) == ProgramEdit::organMark;
}
} // namespace

// With no processor, state stays null and openForChannel refuses every channel.
ProgramEdit::ProgramEdit (QuessaAudioProcessor* p) : processor (p), state (p != nullptr ? &p->state : nullptr)
{
    setOpaque (true);

    commonPage = std::make_unique<ProgComm_CommonCont> (state);
    addAndMakeVisible (*commonPage);
    commonPage->addChangeListener (this);

    fxPage = std::make_unique<ProgComm_FXCont> (state);
    addAndMakeVisible (*fxPage);
    fxPage->addChangeListener (this);

    layerSummaries = std::make_unique<LayerSumCont> (state);
    addAndMakeVisible (*layerSummaries);
    layerSummaries->addChangeListener (this);

    for (const auto& spec : buttonSpecs)
    {
        auto* b = buttons.add (new QelBut (spec.text, spec.id, 7, false, 20, 12.0f));
        addAndMakeVisible (b);
        b->addListener (this);
    }
    for (auto* b : buttons)
    {
        // Only EXIT keeps its pressed look.
        b->showMarker = false;
        b->noPressLook = b != buttons[exitButton];
    }

    lcd = std::make_unique<LCD_Comp> (lcdLayout, 216, 48);
    lcd->setTopLeftPosition (40, 4);
    addAndMakeVisible (*lcd);

    // The editor listens to every channel's program, not just the one shown, so it can take their
    // change codes in handleChangeCodes.
    if (state != nullptr)
        for (auto* program : state->objectStore.channelPrograms)
            program->addChangeListener (this);
}

// Closing the sub pages puts them in retired, and the clear below deletes them at once. The queued
// async clear then finds the editor gone and does nothing.
ProgramEdit::~ProgramEdit()
{
    if (state != nullptr)
        for (auto* program : state->objectStore.channelPrograms)
            program->removeChangeListener (this);
    closeArpPage();
    closePadsPage();
    retired.clear();
    for (auto* b : buttons)
        b->removeListener (this);
    commonPage->removeChangeListener (this);
    fxPage->removeChangeListener (this);
    layerSummaries->removeChangeListener (this);
}

// Returns false and changes nothing when state is missing, the channel is out of range or the
// program is an organ program. bounds must hold at least four entries: x, y, width and height.
bool ProgramEdit::openForChannel (int newChannel, const juce::Array<int>& bounds)
{
    if (state == nullptr || ! juce::isPositiveAndBelow (newChannel, state->objectStore.channelPrograms.size()))
        return false;
    {
        const auto copy = copyChannelProgramImage (state, newChannel);
        if (isOrganProgram (ImageBytes (copy)))
            return false;
    }

    // A pads page keeps the channel it was shown for: it does not outlive a change of channel.
    if (padsPage != nullptr && padsPage->channel != newChannel)
        closePadsPage();

    // Codes the channel's program collected while the editor was closed are stale: opening
    // reloads everything from the program.
    if (! isOpen)
        state->objectStore.channelPrograms[newChannel]->takeChangeCodes();

    // channel must be set before refreshLayers, which ignores every channel but the current one.
    channel = newChannel;
    isOpen = true;
    setAlwaysOnTop (true);
    toFront (false);
    storeScreenCode (*state, screenCode);
    setVisible (true);
    refreshLayers (channel);
    savedBounds = {bounds[0], bounds[1], bounds[2], bounds[3]};
    setBounds (savedBounds);
    // The instrument is asked for the program only after the stored copy has been shown.
    sendProgramRequest (buildProgramVirtualRequest);
    repaint();
    return true;
}

void ProgramEdit::close()
{
    // The sub pages are closed first so they are retired with their listeners detached. The editor
    // is then parked at 50 x 50 at parkedX, parkedY.
    closeArpPage();
    closePadsPage();
    isOpen = false;
    setVisible (false);
    setBounds (parkedX, parkedY, 50, 50);
}

void ProgramEdit::refreshLayers (int refreshedChannel)
{
    // This may be called for any channel, but only the channel on show is reloaded.
    if (refreshedChannel != channel || state == nullptr)
        return;

    const auto copy = copyChannelProgramImage (state, channel);
    const ImageBytes image (copy);
    const int category = image.s8 (categoryByte);
    // A negative remembered program shows as 0, and the last argument picks one of two tags by
    // isOrganProgram.
    lcd->setContent (juce::jmax (0, (int)state->rememberedPrograms[(size_t)channel].load()), category,
                     image.s8 (variantByte), state->objectStore.channelPrograms[channel]->getName(),
                     categoryLongName (category), "Ch. " + juce::String (channel + 1),
                     isOrganProgram (image) ? "QB8" : "ZALT");

    const int layers = layerCountOf (image);
    // Rows past the program's layer count are hidden rather than reloaded, so a program with 3
    // layers shows rows 0 to 2.
    for (int i = 0; i < LayerSumCont::rowCount; ++i)
    {
        if (i < layers)
            layerSummaries->row (i).loadLayer (copyChannelLayer (state, channel, i), channel);
        else
            layerSummaries->row (i).setVisible (false);
    }

    fxPage->loadChannel (channel);
    commonPage->loadChannel (channel);

    // Every reload starts scrolled to the top.
    layerSummaries->scrollOffset = 0;
    layerSummaries->scrollBar->position = 0;
    layerSummaries->placeRows();
    // Example: 7 layers fit without the bar. With 10 layers the bar appears and its maximum
    // becomes ten row pitches less 350.
    const bool scrolls = layers > rowsShownWithoutScrolling;
    if (scrolls)
        layerSummaries->scrollBar->maximum = LayerSumCont::rowPitch * layers - 350;
    layerSummaries->scrollBar->setVisible (scrolls);
    layerSummaries->scrollBar->repaint();

    // Once the page is loaded, it asks for the program's common data.
    sendProgramRequest (buildProgramCommonRequest);
}

// Returns the program number of this channel's strip in the parameter table, as carried in queued
// words.
int ProgramEdit::programNumber() const
{
    const int row = ParameterTable::stripRow (channel, ParameterTable::program);
    if (state == nullptr || ! ParameterTable::isRow (row))
        return 1;
    const int value = state->parameterTable.value (row);
    // Values 0 and 1 both give 1, as does a missing state or row. Example: 5 stays 5.
    return value < 2 ? 1 : value;
}

// build fills in the request for the channel and may decline, in which case nothing is sent.
void ProgramEdit::sendProgramRequest (bool (*build) (juce::MemoryBlock&, int))
{
    juce::MemoryBlock request;
    if (state != nullptr && build (request, channel))
        state->sendSysex (request);
}

// Each word packs the kind, control id, program group, channel and current program number.
void ProgramEdit::queueWord (int kind, int controlId)
{
    events.post (ControlEvent::pack (kind, controlId, programGroup, channel, programNumber()));
}

// There is one item per layer, numbered from 1, because a JUCE menu result of 0 means the menu was
// dismissed.
juce::PopupMenu ProgramEdit::importLayerMenu() const
{
    juce::PopupMenu menu;
    const auto copy = copyChannelProgramImage (state, channel);
    const int layers = layerCountOf (ImageBytes (copy));
    for (int n = 1; n <= layers; ++n)
        menu.addItem (n, "Copy to Layer " + juce::String (n));
    return menu;
}

// Item n targets zero-based layer n - 1 as the word's control id. Item 0, a dismissed menu, posts
// nothing.
void ProgramEdit::importLayerChosen (int item)
{
    if (item > 0)
        queueWord (importLayerKind, item - 1);
}

// The sub pages' EXIT buttons are not in buttons, so they are matched first, and each one closes
// its own page.
void ProgramEdit::buttonClicked (QelBut* source, int)
{
    if (arpPage != nullptr && source == arpPage->panel->exitButton.get())
    {
        closeArpPage();
        return;
    }
    if (padsPage != nullptr && source == padsPage->exitButton.get())
    {
        closePadsPage();
        return;
    }

    const int index = buttons.indexOf (source);
    if (index < 0)
        return;
    // A button with a word kind only posts that word. ARP, IMPORT LAYER and PADS have kind 0 and
    // are handled below.
    if (buttonSpecs[index].wordKind != 0)
    {
        queueWord (buttonSpecs[index].wordKind, 0);
        return;
    }
    switch (index)
    {
    case arpButton:
        openArpPage();
        break;
    case padsButton:
        openPadsPage();
        break;
    case importLayerButton:
    {
        auto menu = importLayerMenu();
        // A program with no layers gives an empty menu, and the menu is then not shown.
        if (menu.getNumItems() == 0)
            return;
        if (popupLook == nullptr)
            popupLook = ParDes::createPopupLookAndFeel();
        menu.setLookAndFeel (popupLook.get());
        // The menu answers later, so the SafePointer drops the answer if the editor was deleted in
        // the meantime.
        juce::Component::SafePointer<ProgramEdit> safe (this);
        menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (source),
                            [safe] (int item)
                            {
                                if (safe != nullptr)
                                    safe->importLayerChosen (item);
                            });
        break;
    }
    default:
        break;
    }
}

void ProgramEdit::openArpPage()
{
    if (state == nullptr)
        return;
    // The ARP context and target channel are set before the page is made or shown.
    state->arpContext = 1;
    state->arpTarget = (juce::uint8)channel;
    // The page is made once and reused while it is open. Closing retires it, so the next open
    // builds a new one.
    if (arpPage == nullptr)
    {
        arpPage = std::make_unique<Edit_Arp> (state);
        addChildComponent (*arpPage);
        arpPage->panel->exitButton->addListener (this);
        arpPage->panel->addChangeListener (this);
    }
    placeSubPages();
    arpPage->setVisible (true);
    showOwnExit();
}

void ProgramEdit::openPadsPage()
{
    if (padsPage == nullptr)
    {
        padsPage = std::make_unique<Pad_Edit> (state);
        addChildComponent (*padsPage);
        padsPage->exitButton->addListener (this);
        padsPage->addChangeListener (this);
    }
    placeSubPages();
    padsPage->setVisible (true);
    showOwnExit();
    // The page is shown before setChannel, and the pad request is sent after it.
    padsPage->setChannel (channel);
    sendProgramRequest (buildProgramPadRequest);
}

// Does nothing when no ARP page is open. Otherwise it detaches the editor, retires the page and
// brings EXIT back.
void ProgramEdit::closeArpPage()
{
    if (arpPage == nullptr)
        return;
    arpPage->panel->exitButton->removeListener (this);
    arpPage->panel->removeChangeListener (this);
    retire (std::move (arpPage));
    showOwnExit();
}

void ProgramEdit::closePadsPage()
{
    if (padsPage == nullptr)
        return;
    padsPage->exitButton->removeListener (this);
    padsPage->removeChangeListener (this);
    retire (std::move (padsPage));
    showOwnExit();
}

void ProgramEdit::showOwnExit()
{
    // The ARP and PADS pages bring their own EXIT, which takes the user back to the editor;
    // the editor's EXIT would cover it.
    buttons[exitButton]->setVisible (arpPage == nullptr && padsPage == nullptr);
}

void ProgramEdit::placeSubPages()
{
    // Laid over the whole editor, they follow it when the window changes size.
    if (arpPage != nullptr)
    {
        arpPage->setBounds (getLocalBounds());
        arpPage->panel->setBounds (getLocalBounds());
    }
    if (padsPage != nullptr)
        padsPage->setBounds (getLocalBounds());
}

// Takes ownership of a closed page. The member the caller moved from is left null, and that null
// is what the open and closed checks test.
void ProgramEdit::retire (std::unique_ptr<juce::Component> page)
{
    page->setVisible (false);
    removeChildComponent (page.get());
    retired.add (page.release());
    // The page's own button may be the caller now: the page goes once that call returned.
    juce::Component::SafePointer<ProgramEdit> safe (this);
    // Each retire queues a clear. The first clear to run deletes everything retired so far, and
    // later ones find retired empty.
    juce::MessageManager::callAsync (
        [safe]
        {
            if (safe != nullptr)
                safe->retired.clear();
        });
}

// A closed editor paints nothing.
void ProgramEdit::paint (juce::Graphics& g)
{
    if (! isOpen)
        return;
    if (state != nullptr && state->feelAndLook != nullptr)
        state->feelAndLook->fillPanel (g, 0, 0, getWidth(), getHeight(), editorColour, true);
    else
        g.fillAll (editorColour);
}

void ProgramEdit::resized()
{
    // Centres the pages with a margin of at least 20 pixels. Example: a window 300 pixels wider
    // than pageWidth gives b = 150.
    const int b = juce::jmax (20, (getWidth() - pageWidth) / 2);
    lcd->setBounds (b + 30, 4, 216, 48);
    commonPage->setBounds (b, 58, pageWidth, 106);
    fxPage->setBounds (b, 174, pageWidth, 106);
    layerSummaries->setBounds (b, 290, 1000, 400);
    // Places the buttonCount - 1 buttons from infoButton onwards, 115 pixels apart starting at b +
    // 365. Example: k = 2 lands at b + 595.
    for (int k = 0; k < buttonCount - 1; ++k)
        buttons[infoButton + k]->setLayoutBounds (b + 365 + 115 * k, 2, 100, 36);
    // EXIT sits 80 pixels from the right and 60 from the bottom, and is kept in front of the
    // pages.
    buttons[exitButton]->setLayoutBounds (getWidth() - 80, getHeight() - 60, 60, 36);
    buttons[exitButton]->setAlwaysOnTop (true);
    buttons[exitButton]->toFront (false);
    // The sub pages are resized last so they cover the new bounds.
    placeSubPages();
}

void ProgramEdit::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Value-list traffic from a page is handled here and ends the call. Any other source may be a
    // channel's program.
    if (relayValueList (source))
        return;
    if (state == nullptr)
        return;
    for (int j = 0; j < state->objectStore.channelPrograms.size(); ++j)
        if (source == state->objectStore.channelPrograms[j])
            return handleChangeCodes (j);
}

void ProgramEdit::handleChangeCodes (int j)
{
    // The codes are shared by every listener of the program: a closed editor leaves them to
    // the editor that is open.
    if (! isOpen)
        return;
    auto& program = *state->objectStore.channelPrograms[j];
    // While the editor is open, codes are taken for every channel, and those of other channels are
    // dropped.
    const auto codes = program.takeChangeCodes();
    if (j != channel)
        return;
    for (int code : codes)
    {
        // Codes 0 to 31 name a layer, and each one reloads the whole page. Code 32 reloads only
        // the two strips, 36 the ARP data and 37 the pads, each only when that page is open. Other
        // codes are ignored.
        if (code >= 0 && code < maxLayers)
            refreshLayers (channel);
        else if (code == 32)
        {
            fxPage->loadChannel (channel);
            commonPage->loadChannel (channel);
        }
        else if (code == 36 && arpPage != nullptr)
        {
            // The part-6 data is copied under the program's store lock, then loaded into the ARP
            // panel after the lock is released.
            juce::MemoryBlock arpData;
            {
                const juce::ScopedLock lock (program.getStoreLock());
                arpData = program.part6Data;
            }
            arpPage->panel->loadArpData (arpData);
        }
        else if (code == 37 && padsPage != nullptr)
            padsPage->loadSettings();
    }
}

bool ProgramEdit::relayValueList (juce::ChangeBroadcaster* source)
{
    // Picks the queue of the page that broadcast, together with a way to find its asking cell. Any
    // other source leaves queue null and gives false.
    ControlEventQueue* queue = nullptr;
    std::function<TavCont*()> askingCell;

    if (source == commonPage.get())
    {
        queue = &commonPage->events;
        askingCell = [this]
        {
            return juce::isPositiveAndBelow (commonPage->listCellIndex, commonPage->cells.size())
                       ? commonPage->cells[commonPage->listCellIndex]
                       : nullptr;
        };
    }
    else if (source == fxPage.get())
    {
        queue = &fxPage->events;
        askingCell = [this]
        {
            return juce::isPositiveAndBelow (fxPage->listCellIndex, fxPage->cells.size())
                       ? fxPage->cells[fxPage->listCellIndex]
                       : nullptr;
        };
    }
    else if (source == layerSummaries.get())
    {
        queue = &layerSummaries->events;
        // Checks the row index first, then the cell index within that row. Either one out of range
        // gives nullptr.
        askingCell = [this]() -> TavCont*
        {
            const int r = layerSummaries->listRowIndex, c = layerSummaries->listCellIndex;
            if (! juce::isPositiveAndBelow (r, layerSummaries->rows.size()))
                return nullptr;
            auto& row = *layerSummaries->rows[r];
            return juce::isPositiveAndBelow (c, row.cells.size()) ? row.cells[c] : nullptr;
        };
    }
    else if (arpPage != nullptr && source == arpPage->panel.get())
    {
        queue = &arpPage->panel->events;
        askingCell = [this]() -> TavCont*
        {
            auto& panel = *arpPage->panel;
            return juce::isPositiveAndBelow (panel.valueListControl, panel.controls.size())
                       ? panel.controls[panel.valueListControl]
                       : nullptr;
        };
    }
    else if (padsPage != nullptr && source == padsPage.get())
    {
        queue = &padsPage->events;
        askingCell = [this] { return padsPage->cellAt (padsPage->listCellIndex); };
    }

    if (queue == nullptr)
        return false;

    // The whole queue is drained, but only the first value-list word is forwarded, and every other
    // word is dropped.
    const auto words = queue->drain();
    for (auto word : words)
    {
        if (ControlEvent::unpack (word).kind != valueListKind)
            continue;
        // listCell is null when the page's recorded index is out of range.
        listCell = askingCell();
        events.post (word);
        break;
    }
    // Returns true for any known page, even one whose queue held no value-list word, so the caller
    // stops there.
    return true;
}
