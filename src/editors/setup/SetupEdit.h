#pragma once

#include "widgets/ControlEventQueue.h"
#include "widgets/DeferredPageDelete.h"
#include "widgets/Message_Box.h"
#include "widgets/QelBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

class Edit_Arp;
class LCD_Comp;
class MidiCntrState;
class Setp_CCPedal;
class Setp_Common;
class Setp_FX;
class Setp_Knobs;
class Setp_KeyTrig;
class Setp_Mix;
class Setp_Pads;
class Setp_PedalSW;
class Setp_Pressure;
class Setp_Ribbon;
class Setp_Riff;
class Setp_Sliders;
class Setp_Switches;
class Setp_Wheel;
class Setp_Zone;
class TavCont;
class progBarSM;

/** The editor of the multi being edited (screen 114): five zone buttons, ten page tabs, the
    multi's number and name, EXIT, WRITE and IMPORT ZONE (and DUPLICATE and DELETE ZONE, built
    hidden), and exactly one open page. It chooses the zone, switches pages, keeps the open page
    in step with the multi's change codes, relays the pages' value-list requests and its own
    commands as ControlEvent words, and carries the zone duplicate and delete with their message
    boxes, waits and progress overlay. The pages send their own edits; the frame sends only
    requests and zone commands. Message thread only.

    Files: SetupEdit.cpp (zone choice, pages, commands, painting), SetupEditZones.cpp (zone
    delete and duplicate, the progress overlay, the instrument's notifications). */
class SetupEdit : public juce::Component,
                  public MSGBListener,
                  public juce::ChangeListener,
                  public qelbutListener,
                  public juce::ChangeBroadcaster,
                  private juce::Timer
{
public:
    static constexpr int screenCode = 114;

    /** The page ids (also the ids of their tabs); 7, 10 and 16 open no page. */
    enum PageId
    {
        zonePageId = 0,
        commonPageId = 1,
        wheelPageId = 2,
        slidersPageId = 3,
        switchPageId = 4,
        riffPageId = 5,
        fxPageId = 6,
        pedalSwitchPageId = 8,
        padsPageId = 9,
        arpPageId = 11,
        keyTriggerPageId = 12,
        ccPedalPageId = 13,
        pressurePageId = 14,
        mixPageId = 15,
        knobPageId = 17,
        ribbonPageId = 18,
        pageIdCount = 19,
        /** The open page id once the open page was closed: no page is open. */
        noPageId = -1
    };

    /** What the frame sends once a page is loaded. */
    enum class PageRequests
    {
        none,
        zoneRequests,             // sendZoneRequests for the current zone
        nameThenZoneZero,         // the name, then zone 0
        currentZone,              // the current zone's data
        common,                   // the common block
        progressThenZoneRequests, // the progress overlay, then sendZoneRequests
        name                      // the name
    };

    struct PageSpec
    {
        int id;
        const char* tab; // nullptr: no tab opens the page
        PageRequests requests;
    };
    static const PageSpec pageSpecs[];
    /** The table row of a page id, or nullptr for an id that opens no page. */
    static const PageSpec* findPage (int pageId);

    static constexpr int tabCount = 10;
    /** The tabs, top to bottom, by page id. */
    static const int tabOrder[tabCount];

    enum CommandButton
    {
        exitButton,
        writeButton,
        importZoneButton,
        duplicateButton,
        deleteZoneButton,
        commandCount
    };
    static constexpr int exitId = 1111, writeId = 969, importZoneId = 968, duplicateId = 970, deleteZoneId = 1116;

    static constexpr int deleteBoxId = 27, receivingBoxId = 28, duplicateBoxId = 29;
    static constexpr int deleteWaitMs = 1200, duplicateWaitMs = 2000, receivingWaitMs = 500;
    static constexpr int deleteCommand = 10, duplicateCommand = 9;

    static constexpr int zoneButtonCount = 5;
    static constexpr int maxZones = 16;
    /** DELETE ZONE needs more zones than this; DUPLICATE fewer than maxZones. */
    static constexpr int fewestZonesToDelete = 5;

    // ControlEvent kinds queued for the main screen.
    static constexpr int exitKind = 13, valueListKind = 19, writeKind = 20, importZoneKind = 22;

    // Multi change codes.
    static constexpr int nameCode = 16, commonCode = 17, part5CodeBase = 100, wholeMultiCode = 200;

    explicit SetupEdit (MidiCntrState* state);
    ~SetupEdit() override;

    void showAt (int multi, int x, int y, int width, int height);
    void selectZone (int zone);
    void showPage (int zone, int pageId);
    void closePage();
    static void sendZoneRequests (MidiCntrState* state, int zone);
    void updateZoneButtons (int count, int zone);
    void removeProgressOverlay();
    /** Relays the first value-list request in a page's queue and empties the queue. */
    void forwardPageEvent (juce::ChangeBroadcaster* page);
    void closeArpPage();

    /** The multi's zone count: common byte 67 (49 before a multi is loaded), 0 when the block
        is too short. Read afresh each time. */
    int zoneCount() const;
    /** The multi number shown (row 2304, 1 when below 1). */
    int multiNumber() const;

    void paint (juce::Graphics&) override;
    void resized() override;
    void messageBoxOk (Message_Box* box, int boxId) override;
    void messageBoxCancel (Message_Box* box, int boxId) override;
    void messageBoxTimeout (Message_Box* box, int boxId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (QelBut* source, int buttonId) override;

    MidiCntrState* state;
    juce::OwnedArray<QelBut> commandButtons;
    /** The cell whose value list was asked for last, in the open page; cleared with the page. */
    TavCont* valueListCell = nullptr;
    bool shown = false;
    juce::Rectangle<int> savedBounds;
    juce::OwnedArray<QelBut> zoneButtons;
    std::unique_ptr<LCD_Comp> nameDisplay;
    juce::OwnedArray<QelBut> tabs;

    // The page slots: at most one is filled.
    std::unique_ptr<Setp_Common> commonPage;
    std::unique_ptr<Setp_Wheel> wheelPage;
    std::unique_ptr<Setp_Pads> padsPage;
    std::unique_ptr<Setp_Ribbon> ribbonPage;
    std::unique_ptr<Setp_PedalSW> pedalSwitchPage;
    std::unique_ptr<Setp_Switches> switchPage;
    std::unique_ptr<Setp_Riff> riffPage;
    std::unique_ptr<Setp_Sliders> slidersPage;
    std::unique_ptr<Setp_Knobs> knobPage;
    std::unique_ptr<Setp_Zone> zonePage;
    std::unique_ptr<Setp_Mix> mixPage;
    std::unique_ptr<Setp_KeyTrig> keyTriggerPage;
    std::unique_ptr<Setp_FX> fxPage;
    std::unique_ptr<Setp_CCPedal> ccPedalPage;
    std::unique_ptr<Setp_Pressure> pressurePage;
    std::unique_ptr<Edit_Arp> arpPage;

    ControlEventQueue events{*this};
    /** The id of the open page; noPageId once it was closed. */
    int openPageId = 0;
    std::unique_ptr<Message_Box> messageBox;
    std::unique_ptr<progBarSM> progressOverlay;
    bool waiting = false;
    /** The zone the overlay's first segment stands for: segment n waits for zone
        (start + n) mod zone count. */
    int progressStart = 0;
    int currentZone = 0;
    juce::Rectangle<int> nameBox{14, 14, 280, 150};

    /** The open page as a component, or nullptr. */
    juce::Component* openPage() const;

private:
    /** Calls f on each open page of controller rows (WHEEL, sliders, KNOB, CC PEDAL, pressure,
        SWITCH, SW PEDAL, pads, key trigger). */
    template <typename F> void forEachRowPage (F&& f);
    /** The row pages and the riff page reloaded for a zone. */
    void reloadZonePages (int zone);
    /** As selectZone; askForName false when the name reply itself re-selects, so that the
        reply never leads to another name request. */
    void selectZone (int zone, bool askForName);
    /** Lights the tab of a page id and unlights every other tab. */
    void lightTab (int pageId);
    /** Ends the overlay's wait when no zone arrives within the reply time-out. */
    void armProgressTimeout();
    void timerCallback() override;
    void buildPage (int pageId, int zone);
    void loadPage (int pageId, int zone);
    void sendPageRequests (PageRequests requests);
    void openArpPage (int zone);
    void openMessageBox (const juce::String& text, int boxId);
    void closeMessageBox();
    void openProgressOverlay (int segments, int startZone);
    void handleChangeCodes();
    void zoneArrived (int zone);
    void nameArrived();
    void commonArrived();
    void part5Arrived (int zone);
    void advanceProgress (int zone);
    void writeBackConvertedZone();
    void deleteFinished();
    void duplicateFinished();
    void setZoneCount (int count);
    void copyZone (int from, int to);
    /** The zone's arpeggiator block with 4 bytes before and after it; empty when unknown. */
    juce::MemoryBlock zoneArpBlock (int zone) const;
    void sendRequest (bool (*build) (juce::MemoryBlock&));
    void sendRequest (bool (*build) (juce::MemoryBlock&, int), int argument);
    void sendMasterRequest();
    void queue (int kind, int group, int channel, int value);

    /** Zone codes that the frame's own write-back will bring, not to be written back again. */
    juce::Array<int> ownWrites;
    DeferredPageDelete closed{*this};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SetupEdit)
};
