/*
 * Frames the setup editor: zone buttons, page tabs, command buttons and a name display, with one
 * setup page open at a time in one of sixteen slots. showPage closes the old page, builds the new
 * one, loads it and sends the requests named in its pageSpecs line. selectZone and part5Arrived
 * reload the open page when the zone changes or its data arrives. Buttons and pages reach the
 * caller only through events: commands become packed ControlEvents, and forwardPageEvent lifts a
 * page's value-list request into the editor's queue along with its cell. Closed pages go to closed
 * and are deleted later, not inside their own callbacks.
 */
#include "editors/setup/SetupEdit.h"

#include "editors/program/Arp_Cont.h"
#include "editors/program/Edit_Arp.h"
#include "editors/setup/Setp_CCPedal.h"
#include "editors/setup/Setp_Common.h"
#include "editors/setup/Setp_FX.h"
#include "editors/setup/Setp_KeyTrig.h"
#include "editors/setup/Setp_Knobs.h"
#include "editors/setup/Setp_Mix.h"
#include "editors/setup/Setp_Pads.h"
#include "editors/setup/Setp_PedalSW.h"
#include "editors/setup/Setp_Pressure.h"
#include "editors/setup/Setp_Ribbon.h"
#include "editors/setup/Setp_Riff.h"
#include "editors/setup/Setp_Sliders.h"
#include "editors/setup/Setp_Switches.h"
#include "editors/setup/Setp_Wheel.h"
#include "editors/setup/Setp_Zone.h"
#include "editors/setup/SetupZoneCount.h"
#include "link/FeelAndLook.h"
#include "link/MidiCntrState.h"
#include "link/ScreenCodes.h"
#include "model/ImageBytes.h"
#include "model/RequestBodies.h"
#include "model/SetupImage.h"
#include "widgets/LCD_Comp.h"
#include "widgets/TavCont.h"
#include "widgets/progBarSM.h"

namespace
{
// Row of the parameter table that multiNumber reads.
constexpr int multiRow = 2304;
// Byte of the common image that showAt reads as the multi's category.
constexpr int categoryByte = 53;
// Bytes that zoneArpBlock takes on each side of a zone's arp block.
constexpr int arpMargin = 4;

// The master object's part 0, asked for when the zone changes on the COMMON page.
const juce::uint8 masterRequest[] = {0, 0, 0, 0, 0x04, 0, 0, 0, 0, 0, 0, 0xf7};

// Where every page except ARP is placed; the ARP page covers the whole editor instead.
const juce::Rectangle<int> pageBounds{110, 160, 840, 500};
// Layout handed to the row and riff pages before they place their rows.
const juce::Rectangle<int> pageLayout{-55, 20, 840, 500};
} // namespace

// Calls f on each of the nine row pages that exists, in a fixed order, skipping empty slots; the
// lambda is generic because the pages are of different types.
template <typename F> void SetupEdit::forEachRowPage (F&& f)
{
    auto visit = [&] (auto& page)
    {
        if (page != nullptr)
            f (*page);
    };
    visit (wheelPage);
    visit (slidersPage);
    visit (knobPage);
    visit (ccPedalPage);
    visit (pressurePage);
    visit (switchPage);
    visit (pedalSwitchPage);
    visit (padsPage);
    visit (keyTriggerPage);
}

// Reloads each open row page for zone and repaints it; the riff page only reloads.
void SetupEdit::reloadZonePages (int zone)
{
    forEachRowPage (
        [zone] (auto& page)
        {
            page.loadZone (zone);
            page.repaint();
        });
    if (riffPage != nullptr)
        riffPage->loadZone (zone);
}

// clang-format off
const SetupEdit::PageSpec SetupEdit::pageSpecs[] = {
    { zonePageId,        "ZONE",     PageRequests::zoneRequests },
    { commonPageId,      "COMMON",   PageRequests::nameThenZoneZero },
    { wheelPageId,       "WHEEL",    PageRequests::currentZone },
    { slidersPageId,     nullptr,    PageRequests::currentZone },
    { switchPageId,      "SWITCH",   PageRequests::currentZone },
    { riffPageId,        nullptr,    PageRequests::currentZone },
    { fxPageId,          "MULTI FX", PageRequests::common },
    { pedalSwitchPageId, "SW PEDAL", PageRequests::currentZone },
    { padsPageId,        nullptr,    PageRequests::currentZone },
    { arpPageId,         "ARP",      PageRequests::none },
    { keyTriggerPageId,  nullptr,    PageRequests::currentZone },
    { ccPedalPageId,     "CC PEDAL", PageRequests::currentZone },
    { pressurePageId,    nullptr,    PageRequests::currentZone },
    { mixPageId,         "MIX",      PageRequests::progressThenZoneRequests },
    { knobPageId,        "KNOB",     PageRequests::currentZone },
    { ribbonPageId,      nullptr,    PageRequests::name },
};

// The ten tab buttons, from top to bottom; pages outside this list have no tab and open only
// through showPage.
const int SetupEdit::tabOrder[tabCount] = {
    zonePageId, mixPageId, commonPageId, fxPageId, wheelPageId,
    pedalSwitchPageId, ccPedalPageId, switchPageId, knobPageId, arpPageId,
};
// clang-format on

const SetupEdit::PageSpec* SetupEdit::findPage (int pageId)
{
    // A linear search of pageSpecs; an id with no line gives nullptr, which showPage takes as
    // nothing to build.
    for (const auto& spec : pageSpecs)
        if (spec.id == pageId)
            return &spec;
    return nullptr;
}

//==============================================================================
SetupEdit::SetupEdit (MidiCntrState* s) : state (s)
{
    setOpaque (true);

    // Zone button i shows i + 1 and carries i as its id, so a click selects zone i; buttons step
    // 94 pixels, so button 2 stands at x 302.
    for (int i = 0; i < zoneButtonCount; ++i)
    {
        auto* b = zoneButtons.add (new QelBut (juce::String (i + 1), i, 7, false, 20, 12.0f));
        b->textColour = juce::Colour (0xddffffff);
        b->setLayoutBounds (114 + 94 * i, 130, 90, 30);
        b->addListener (this);
        addAndMakeVisible (b);
    }

    // Each tab's id is its page id, and its text is the tab of that page's pageSpecs line; every
    // id in tabOrder has a non-null tab there.
    for (int j = 0; j < tabCount; ++j)
    {
        const int id = tabOrder[j];
        auto* b = tabs.add (new QelBut (findPage (id)->tab, id, 7, false, 20, 12.0f));
        b->textColour = juce::Colour (0xfff0f0f0);
        b->setLayoutBounds (10, 160 + 35 * j, 87, 35);
        b->addListener (this);
        addAndMakeVisible (b);
    }

    struct CommandSpec
    {
        const char* text;
        int id;
        juce::Rectangle<int> bounds;
        bool noPressLook;
        bool visible;
    };
    // DUPLICATE and DELETE ZONE are built but start hidden.
    const CommandSpec commands[commandCount] = {
        {"EXIT", exitId, {906, 643, 60, 35}, false, true},
        {"WRITE", writeId, {140, 14, 100, 35}, true, true},
        {"IMPORT ZONE", importZoneId, {580, 14, 100, 35}, true, true},
        {"DUPLICATE", duplicateId, {690, 14, 100, 35}, true, false},
        {"DELETE ZONE", deleteZoneId, {800, 14, 100, 35}, true, false},
    };
    for (const auto& c : commands)
    {
        auto* b = commandButtons.add (new QelBut (c.text, c.id, 7, c.noPressLook, 20, 12.0f));
        b->textColour = juce::Colour (0xffffffff);
        b->setLayoutBounds (c.bounds.getX(), c.bounds.getY(), c.bounds.getWidth(), c.bounds.getHeight());
        b->addListener (this);
        // addChildComponent followed by setVisible lets each command's table line decide whether
        // it shows.
        addChildComponent (b);
        b->setVisible (c.visible);
    }

    nameDisplay = std::make_unique<LCD_Comp> (1, 212, 104);
    nameDisplay->setBounds (14, 14, 212, 104);
    addAndMakeVisible (*nameDisplay);

    // The editor opens on the ZONE page for zone 0.
    showPage (0, zonePageId);
}

SetupEdit::~SetupEdit()
{
    // The open page is closed before the listeners are removed, and closed.deletePending at the
    // end deletes it together with any page closed earlier.
    closePage();
    closeMessageBox();
    if (progressOverlay != nullptr)
        progressOverlay->removeChangeListener (this);
    if (state != nullptr && state->objectStore.editMulti != nullptr)
        state->objectStore.editMulti->removeChangeListener (this);
    for (auto* list : {&zoneButtons, &tabs, &commandButtons})
        for (auto* b : *list)
            b->removeListener (this);
    closed.deletePending();
}

//==============================================================================
int SetupEdit::zoneCount() const
{
    return setupZoneCount (state);
}

int SetupEdit::multiNumber() const
{
    // A missing state counts as multi 1, and a table value below 1 is raised to 1, so 0 gives 1.
    const int number = state != nullptr ? state->parameterTable.value (multiRow) : 1;
    return juce::jmax (1, number);
}

void SetupEdit::queue (int kind, int group, int channel, int value)
{
    // The event is packed with 0 in its second field and posted to the editor's own queue for the
    // caller to read.
    events.post (ControlEvent::pack (kind, 0, group, channel, value));
}

void SetupEdit::sendRequest (bool (*build) (juce::MemoryBlock&))
{
    // A builder that returns false leaves nothing to send, and a missing state sends nothing
    // either.
    juce::MemoryBlock block;
    if (state != nullptr && build (block))
        state->sendSysex (block);
}

void SetupEdit::sendRequest (bool (*build) (juce::MemoryBlock&, int), int argument)
{
    juce::MemoryBlock block;
    if (state != nullptr && build (block, argument))
        state->sendSysex (block);
}

void SetupEdit::sendMasterRequest()
{
    if (state != nullptr)
        state->sendSysex (juce::MemoryBlock (masterRequest, sizeof (masterRequest)));
}

void SetupEdit::sendZoneRequests (MidiCntrState* s, int zone)
{
    if (s == nullptr)
        return;
    // Four requests go out in a fixed order: the zone, the zone's part 5, the common part and the
    // multi by id 0. Each is sent only if its builder succeeds, and a failure does not stop the
    // rest.
    for (int step = 0; step < 4; ++step)
    {
        juce::MemoryBlock block;
        const bool built = step == 0   ? buildMultiZoneRequest (block, zone)
                           : step == 1 ? buildMultiZonePart5Request (block, zone)
                           : step == 2 ? buildMultiCommonRequest (block)
                                       : buildMultiByIdRequest (block, 0);
        if (built)
            s->sendSysex (block);
    }
}

//==============================================================================
void SetupEdit::showAt (int multi, int x, int y, int width, int height)
{
    if (state != nullptr)
    {
        // The editor's screen code is stored in the state before anything is shown.
        storeScreenCode (*state, screenCode);
    }

    // Every show starts at zone 0 and asks for the name; the ZONE page is reopened only if another
    // page is open.
    selectZone (0);
    if (openPageId != zonePageId)
        showPage (currentZone, zonePageId);

    nameDisplay->setBounds (294, 14, 212, 104);
    nameBox = {294, 14, 280, 150};

    int category = 0;
    juce::String name;
    if (state != nullptr && state->objectStore.editMulti != nullptr)
    {
        auto& common = *state->objectStore.editMulti->common;
        {
            // The common image is read under the multi's store lock; category stays 0 unless the
            // image is longer than 53 bytes, so a 53-byte image gives 0.
            const juce::ScopedLock sl (state->objectStore.editMulti->getStoreLock());
            const ImageBytes bytes (common.image);
            category = bytes.size() > categoryByte ? bytes.u8 (categoryByte) : 0;
        }
        name = common.getName();
    }
    nameDisplay->setContent (multi, category, 0, name, {}, {}, {});

    setVisible (true);
    setBounds (x, y, width, height);
    // Once the editor is visible and placed, the multi is asked for by id 0.
    sendRequest (buildMultiByIdRequest, 0);
    repaint();
}

void SetupEdit::updateZoneButtons (int count, int zone)
{
    // Buttons at or beyond the zone count are hidden, and a button is repainted only when its lit
    // state changes.
    for (int i = 0; i < zoneButtons.size(); ++i)
    {
        auto* b = zoneButtons[i];
        b->setVisible (i < count);
        const bool light = i == zone;
        if (b->lit != light)
        {
            b->lit = light;
            b->repaint();
        }
    }
}

void SetupEdit::selectZone (int zone)
{
    selectZone (zone, true);
}

void SetupEdit::selectZone (int zone, bool askForName)
{
    const int count = zoneCount();
    // zone is clamped to the zones that exist: with 4 zones, 7 gives 3 and -2 gives 0; with none,
    // jmin gives -1 and jmax lifts it to 0.
    currentZone = juce::jmax (0, juce::jmin (zone, count - 1));
    updateZoneButtons (count, currentZone);

    if (zonePage != nullptr)
        zonePage->loadZone (currentZone);

    // While COMMON is open, a zone change asks for the name (when askForName is set) and the
    // master part, reloads COMMON and returns before the row pages and zone requests below.
    if (commonPage != nullptr)
    {
        if (askForName)
            sendRequest (buildMultiNameRequest);
        sendMasterRequest();
        commonPage->loadZone();
        return;
    }

    reloadZonePages (currentZone);

    // Without a ribbon page, the zone's four requests go out and the FX page reloads if it is
    // open.
    if (ribbonPage == nullptr)
    {
        sendZoneRequests (state, currentZone);
        if (fxPage != nullptr)
            fxPage->loadZone();
        else
            repaint();
        return;
    }

    // The ribbon's settings belong to zone 0 alone.
    if (currentZone == 0)
    {
        ribbonPage->reload();
        ribbonPage->repaint();
        if (askForName)
            sendRequest (buildMultiNameRequest);
    }
}

//==============================================================================
juce::Component* SetupEdit::openPage() const
{
    // The first non-null slot is taken as the open page; this holds because showPage and
    // openArpPage close the old page before filling a slot.
    const std::initializer_list<juce::Component*> slots{
        commonPage.get(),      wheelPage.get(),   padsPage.get(),     ribbonPage.get(),
        pedalSwitchPage.get(), switchPage.get(),  riffPage.get(),     slidersPage.get(),
        knobPage.get(),        zonePage.get(),    mixPage.get(),      keyTriggerPage.get(),
        fxPage.get(),          ccPedalPage.get(), pressurePage.get(), arpPage.get()};
    for (auto* c : slots)
        if (c != nullptr)
            return c;
    return nullptr;
}

void SetupEdit::closePage()
{
    // valueListCell may point into the page being closed, so it is cleared first.
    valueListCell = nullptr;
    if (arpPage != nullptr)
    {
        // The ARP page's EXIT and panel are hooked to this editor apart from the page itself, so
        // they are unhooked here.
        arpPage->panel->exitButton->removeListener (this);
        arpPage->panel->removeChangeListener (this);
    }
    // openPage is asked while the slots still hold the page, before they are handed to closed.
    if (auto* page = dynamic_cast<juce::ChangeBroadcaster*> (openPage()))
        page->removeChangeListener (this);
    // The page may own the button or broadcaster whose callback runs now: it goes afterwards.
    closed.close (commonPage);
    closed.close (wheelPage);
    closed.close (padsPage);
    closed.close (ribbonPage);
    closed.close (pedalSwitchPage);
    closed.close (switchPage);
    closed.close (riffPage);
    closed.close (slidersPage);
    closed.close (knobPage);
    closed.close (zonePage);
    closed.close (mixPage);
    closed.close (keyTriggerPage);
    closed.close (fxPage);
    closed.close (ccPedalPage);
    closed.close (pressurePage);
    closed.close (arpPage);
    // openPageId stays noPageId until showPage sets the next one.
    openPageId = noPageId;
}

void SetupEdit::closeArpPage()
{
    // Closes only when the ARP page is open; any other open page stays.
    if (arpPage != nullptr)
        closePage();
}

void SetupEdit::showPage (int zone, int pageId)
{
    closePage();
    // The editor listens to the edited multi whatever page opens; JUCE adds a listener only once,
    // however often showPage runs.
    if (state != nullptr && state->objectStore.editMulti != nullptr)
        state->objectStore.editMulti->addChangeListener (this);

    // ARP is built by openArpPage and sends no requests; an id without a pageSpecs line builds
    // nothing, but is still recorded and its tab lit.
    if (pageId == arpPageId)
        openArpPage (zone);
    else if (const auto* spec = findPage (pageId))
    {
        buildPage (pageId, zone);
        if (auto* page = openPage())
        {
            page->setBounds (pageBounds);
            page->setVisible (true);
            // Order for each page: place it, show it, load what the multi already holds, listen to
            // it, then send the page's requests.
            loadPage (pageId, zone);
            if (auto* broadcaster = dynamic_cast<juce::ChangeBroadcaster*> (page))
                broadcaster->addChangeListener (this);
            sendPageRequests (spec->requests);
        }
    }

    openPageId = pageId;
    lightTab (pageId);
    auto* exit = commandButtons[exitButton];
    // The ARP page has its own EXIT; every other page needs the frame's, however the ARP page
    // went (its EXIT, or closed while the editor was hidden).
    exit->setVisible (pageId != arpPageId);
    // Turning always-on-top off and on again puts the frame's EXIT back in front of the page just
    // added.
    exit->setAlwaysOnTop (false);
    exit->setAlwaysOnTop (true);
}

void SetupEdit::lightTab (int pageId)
{
    for (auto* t : tabs)
    {
        // Only the tab of pageId lights; an id without a tab leaves every tab dark.
        const bool light = t->buttonId == pageId;
        if (t->lit != light)
        {
            t->lit = light;
            t->repaint();
        }
    }
}

void SetupEdit::buildPage (int pageId, int)
{
    // make builds the slot's page type from state and adds it hidden; showPage makes it visible
    // after setting its bounds.
    auto make = [this] (auto& slot)
    {
        using Page = typename std::decay_t<decltype (slot)>::element_type;
        slot = std::make_unique<Page> (state);
        addChildComponent (*slot);
        return slot.get();
    };
    // Row pages get the shared layout and place their rows at once; the riff page gets the layout
    // without placing rows.
    auto makeRows = [&] (auto& slot)
    {
        auto* page = make (slot);
        page->setLayout (pageLayout);
        page->placeRows();
    };

    switch (pageId)
    {
    case wheelPageId:
        return makeRows (wheelPage);
    case slidersPageId:
        return makeRows (slidersPage);
    case switchPageId:
        return makeRows (switchPage);
    case pedalSwitchPageId:
        return makeRows (pedalSwitchPage);
    case padsPageId:
        return makeRows (padsPage);
    case keyTriggerPageId:
        return makeRows (keyTriggerPage);
    case ccPedalPageId:
        return makeRows (ccPedalPage);
    case pressurePageId:
        return makeRows (pressurePage);
    case knobPageId:
        return makeRows (knobPage);
    case ribbonPageId:
        return makeRows (ribbonPage);
    case riffPageId:
        make (riffPage)->setLayout (pageLayout);
        return;
    case zonePageId:
        // ZONE, COMMON, FX and MIX take no layout.
        zonePage = std::make_unique<Setp_Zone> (state);
        addChildComponent (*zonePage);
        break;
    case commonPageId:
        commonPage = std::make_unique<Setp_Common> (state);
        addChildComponent (*commonPage);
        break;
    case fxPageId:
        fxPage = std::make_unique<Setp_FX> (state);
        addChildComponent (*fxPage);
        break;
    case mixPageId:
        mixPage = std::make_unique<Setp_Mix> (state);
        addChildComponent (*mixPage);
        break;
    // Ids without a case build nothing, and openPage then finds no page.
    default:
        break;
    }
}

void SetupEdit::loadPage (int pageId, int zone)
{
    switch (pageId)
    {
    case zonePageId:
        zonePage->loadZone (zone);
        break;
    case commonPageId:
        commonPage->loadZone();
        break;
    case fxPageId:
        fxPage->loadZone();
        break;
    case ribbonPageId:
        ribbonPage->reload();
        ribbonPage->repaint();
        break;
    case mixPageId:
        break;
    // Every row page and the riff page reload through reloadZonePages with zone.
    default:
        reloadZonePages (zone);
        break; // MIX: the columns load as the zones arrive
    }
}

void SetupEdit::sendPageRequests (PageRequests requests)
{
    switch (requests)
    {
    case PageRequests::zoneRequests:
        sendZoneRequests (state, currentZone);
        break;
    case PageRequests::nameThenZoneZero:
        sendRequest (buildMultiNameRequest);
        sendRequest (buildMultiZoneRequest, 0);
        break;
    case PageRequests::currentZone:
        sendRequest (buildMultiZoneRequest, currentZone);
        break;
    case PageRequests::common:
        sendRequest (buildMultiCommonRequest);
        break;
    // MIX first opens a progress overlay with the zone count and the current zone, then sends the
    // zone's four requests.
    case PageRequests::progressThenZoneRequests:
        openProgressOverlay (zoneCount(), currentZone);
        sendZoneRequests (state, currentZone);
        break;
    case PageRequests::name:
        sendRequest (buildMultiNameRequest);
        break;
    case PageRequests::none:
        break;
    }
}

void SetupEdit::openArpPage (int zone)
{
    if (state != nullptr)
    {
        // The state records the arp context value and the zone as its target before the ARP page
        // is built.
        state->arpContext = 13;
        state->arpTarget = (juce::uint8)zone;
    }
    arpPage = std::make_unique<Edit_Arp> (state);
    addAndMakeVisible (*arpPage);
    arpPage->panel->exitButton->addListener (this);
    arpPage->panel->addChangeListener (this);
    // The ARP page and its panel cover the whole editor, and the frame's EXIT is hidden because
    // the panel has its own.
    arpPage->setBounds (getLocalBounds());
    arpPage->panel->setBounds (getLocalBounds());
    commandButtons[exitButton]->setVisible (false);
}

void SetupEdit::forwardPageEvent (juce::ChangeBroadcaster* source)
{
    // matched ends the search at the first page that is the source, so only that page's queue is
    // read.
    bool matched = false;
    // The page's queue: the first value-list word goes up with the cell the page recorded.
    auto relay = [&] (juce::ChangeBroadcaster* page, ControlEventQueue& queue, auto&& cellOf)
    {
        if (matched || page == nullptr || page != source)
            return;
        matched = true;
        // Only the first value-list word is forwarded: a queue holding a change and then two
        // value-list words posts the first value-list word and drops the rest; a queue with none
        // is just cleared.
        for (const auto w : queue)
        {
            if (ControlEvent::unpack (w).kind != TavCont::valueListKind)
                continue;
            queue.clear();
            valueListCell = cellOf();
            events.post (w);
            return;
        }
        queue.clear();
    };

    if (zonePage != nullptr)
        relay (zonePage.get(), zonePage->events, [this] { return &zonePage->cell (zonePage->listCellIndex); });
    if (commonPage != nullptr)
        relay (commonPage.get(), commonPage->events, [this] { return &commonPage->cell (commonPage->listCellIndex); });
    if (fxPage != nullptr)
        relay (fxPage.get(), fxPage->events, [this] { return &fxPage->control (fxPage->listCellIndex); });
    if (mixPage != nullptr)
        relay (mixPage.get(), mixPage->events,
               [this] { return &mixPage->control (mixPage->listColumn, mixPage->listCellIndex); });
    if (arpPage != nullptr)
        relay (arpPage->panel.get(), arpPage->panel->events,
               [this] { return &arpPage->panel->control (arpPage->panel->valueListControl); });
    if (ribbonPage != nullptr)
        relay (ribbonPage.get(), ribbonPage->events, [this] { return ribbonPage->valueListCell(); });
    if (riffPage != nullptr)
        relay (riffPage.get(), riffPage->events, [this] { return riffPage->valueListCell(); });
    // Row pages are tried last, each giving its own value-list cell.
    forEachRowPage ([&] (auto& page) { relay (&page, page.events, [&page] { return page.valueListCell(); }); });
}

//==============================================================================
void SetupEdit::buttonClicked (QelBut* source, int buttonId)
{
    // The ARP panel's EXIT returns to the ZONE page for the current zone and shows the frame's
    // EXIT again.
    if (arpPage != nullptr && source == arpPage->panel->exitButton.get())
    {
        commandButtons[exitButton]->setVisible (true);
        showPage (currentZone, zonePageId);
        return;
    }

    // A zone button's id is its zone index, and selectZone clamps it.
    if (zoneButtons.contains (source))
        return selectZone (buttonId);

    // A tab's id is its page id.
    if (tabs.contains (source))
        return showPage (currentZone, buttonId);

    switch (buttonId)
    {
    case exitId:
        queue (exitKind, 0, 0, 0);
        break;
    case writeId:
        // WRITE and IMPORT ZONE carry the screen code as group and the multi number as value;
        // IMPORT ZONE also carries the current zone as channel.
        queue (writeKind, screenCode, 0, multiNumber());
        break;
    case importZoneId:
        queue (importZoneKind, screenCode, currentZone, multiNumber());
        break;
    case duplicateId:
        // DUPLICATE asks for confirmation only while fewer than maxZones zones exist, and DELETE
        // ZONE only while at least fewestZonesToDelete exist; otherwise the click does nothing.
        if (zoneCount() < maxZones)
            openMessageBox ("Duplicate Zone " + juce::String (currentZone + 1) + "  ?", duplicateBoxId);
        break;
    case deleteZoneId:
        if (zoneCount() >= fewestZonesToDelete)
            openMessageBox ("Delete Zone " + juce::String (currentZone + 1) + " ?", deleteBoxId);
        break;
    default:
        break;
    }
}

void SetupEdit::part5Arrived (int zone)
{
    // A zone outside 0 to maxZones - 1 is ignored.
    if (zone < 0 || zone >= maxZones)
        return;
    // The ZONE page loads the zone that arrived, which need not be the current one.
    if (zonePage != nullptr)
        zonePage->loadZone (zone);
    reloadZonePages (zone);
    // The ribbon reloads only for zone 0.
    if (ribbonPage != nullptr && zone == 0)
        ribbonPage->reload();
    if (commonPage != nullptr)
        commonPage->loadZone();
    if (arpPage != nullptr)
        arpPage->panel->loadArpData (zoneArpBlock (zone));
    if (zonePage != nullptr)
    {
        auto& multi = *state->objectStore.editMulti;
        int pad = 0;
        {
            // Single Pad comes from part5ZoneBytes, one signed byte per zone, read under the store
            // lock; a table too short for zone leaves it at 0.
            const juce::ScopedLock sl (multi.getStoreLock());
            if ((int)multi.part5ZoneBytes.getSize() > zone)
                pad = (juce::int8)multi.part5ZoneBytes[(size_t)zone];
        }
        zonePage->cell (Setp_Zone::singlePad).setValueSilently (pad);
    }
    // The key velocity table of the zone reaches the Vel cells of the switch and key rows.
    forEachRowPage ([zone] (auto& page) { page.refreshKeyCells (zone); });
}

juce::MemoryBlock SetupEdit::zoneArpBlock (int zone) const
{
    auto& multi = *state->objectStore.editMulti;
    // Everything is read under the store lock; a missing or unindexed zone, or an arp block start
    // not above 0, gives an empty block.
    const juce::ScopedLock sl (multi.getStoreLock());
    const auto* z = multi.zones[zone];
    if (z == nullptr || ! z->indexed || z->arpBlockStart <= 0)
        return {};
    const ImageBytes bytes (z->image);
    const auto start = z->arpBlockStart;
    // The block is widened by arpMargin on both sides: start 100 with a length of 20 gives end
    // 119, from 96 and length 28, covering bytes 96 to 123.
    const auto end = start + SetupImage::arpBlockLength (bytes, start) - 1;
    const auto from = start - arpMargin;
    const auto length = end - start + 1 + 2 * arpMargin;
    // A widened range that starts before 0 or runs past the image gives an empty block rather than
    // a partial one.
    if (from < 0 || ! bytes.contains (from, length))
        return {};
    return juce::MemoryBlock (static_cast<const char*> (z->image.getData()) + from, (size_t)length);
}

//==============================================================================
void SetupEdit::paint (juce::Graphics& g)
{
    if (state != nullptr && state->feelAndLook != nullptr)
        state->feelAndLook->fillPanel (g, 0, 0, getWidth(), getHeight(), state->feelAndLook->editorColour, true);
    else
        g.fillAll (juce::Colour (0xff191919));

    // The backing box is drawn at nameBox, which showAt moves to x 294.
    drawBackingBox (g, nameBox.getX(), nameBox.getY(), 280, 130, 212, 104);

    const auto first = zoneButtons[0]->getBounds();
    g.setColour (juce::Colour (0xffffffff));
    g.setFont (juce::Font ("Arial", 13.0f, juce::Font::plain));
    // ZONE: is drawn in the 60 pixels to the left of the first zone button, on the same row.
    g.drawText ("ZONE:", first.getX() - 60, first.getY(), 60, first.getHeight(), juce::Justification::centred, false);
}

void SetupEdit::resized()
{
    // The frame's EXIT keeps to the bottom right corner: in a 1000 by 700 editor it stands at
    // (920, 654), 60 by 36.
    commandButtons[exitButton]->setLayoutBounds (getWidth() - 80, getHeight() - 46, 60, 36);
}
