#pragma once

#include "app/MainScreenLayout.h"
#include "link/MIDI_SetupListener.h"
#include "link/stateListener.h"
#include "selectors/PrgSelListener.h"
#include "selectors/StpSelListener.h"
#include "selectors/iPrgSelListener.h"
#include "widgets/ControlEventQueue.h"
#include "widgets/DeferredPageDelete.h"
#include "widgets/QelBut.h"
#include "widgets/winToolListener.h"

#include <array>
#include <juce_audio_processors/juce_audio_processors.h>
#include <memory>

class AboutPanel;
class DataFolderNotice;
class AppBar;
class FxEditClass;
class Lib_Manager_Win;
class Prg_Copy;
class ProgramEdit;
class ProgramQB8Edit;
class RecTrn;
class SetupEdit;
class Stp_Copy;
class TavCont;
class VinfoPclass;
class WriteSnd;
class AppFoot;
class ChMixerComp;
class FileMan;
class MidiPortManager;
class SimpleSelClass;
class StpSelClass;
class FxcSelClass;
class PrgSelClass;
class MIDI_Setup;
class MidiCntrState;
class QuessaAudioProcessor;
class i_Control;
class iPrgSelClass;
class KeyBrd;
class kontrols;

/** The main screen: the content of the main window, built on the processor. It creates and
    owns every page and dialog, routes their events, and applies the state object's queued
    words on the message thread.

    Files: MainComp.cpp (construction, the starting screen, layout and painting),
    MainCompUpdates.cpp (the drain of the state object's queues, the mode tabs and the mode
    check), MainCompRouting.cpp (the chrome's commands, the mode choice and the window
    tools). Saving at exit is the application's (ApplicationShutdown), never the screen's: a
    main screen that a plug-in host closes saves nothing. */
class MainComp : public juce::AudioProcessorEditor,
                 public juce::ChangeListener,
                 public qelbutListener,
                 public juce::ChangeBroadcaster,
                 public stateListener,
                 public MIDI_SetupListener,
                 public winToolListener,
                 public iPrgSelListener,
                 public PrgSelListener,
                 public StpSelListener,
                 public juce::Timer,
                 public juce::AsyncUpdater
{
public:
    /** The mode check runs this long after the last change of the mode row. */
    static constexpr int modeCheckDelayMs = 25;
    static constexpr juce::uint32 backgroundColour = 0xff191919;

    explicit MainComp (QuessaAudioProcessor* processor);
    ~MainComp() override;

    /** The window that holds this screen; the window tools move and resize it. */
    void setHostWindow (juce::DocumentWindow* window);
    juce::DocumentWindow* getHostWindow() const { return hostWindow; }

    QuessaAudioProcessor* getProcessor() const { return processor; }
    MidiCntrState& state() const;

    /** Places the chrome and every shown page for the current size. */
    void layoutPages();

    void paint (juce::Graphics& g) override;
    void resized() override;

    // State updates (MainCompUpdates.cpp)
    /** Any thread: asks for the drain and returns. */
    void stateChanged() override;
    /** Message thread: takes both queues under the state object's queue guard and applies
        every word, status words first, each queue in order. */
    void handleAsyncUpdate() override;
    /** Lights PROGRAM or MULTI from the mode row. */
    void updateModeButtons();
    /** The one-shot mode check. */
    void timerCallback() override;

    /** The value of a parameter word: bits 0-15, negative (16-bit two's complement) only
        above 32769, so 0x8001 is 32769 and 0xFFFF is -1. */
    static int parameterWordValue (juce::uint64 word) noexcept;

    // Events of the chrome and the pages (MainCompRouting.cpp).
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (QelBut* source, int buttonId) override;
    void midiSetupEvent (int code, int value) override;
    void windowToolClicked (WindowToolCode code) override;
    /** Acts on the top bar's last command. */
    void handleAppBarCommand (int command);
    /** The user's choice of program (1) or multi (2) mode: kept as the chosen mode, sent to
        the instrument through the mode row, shown on the PROGRAM and MULTI tabs. */
    void selectMode (int mode);

    /** The MIDI setup panel's codes, while the panel is shown. */
    void handleMidiSetupEvent (int code, int value);
    /** The setup selector's words. */
    void setupSelectorEvent (ControlEvent word) override;
    /** Applies a multi: sent when send, announced, loaded into the multi being edited and
        shown on the open setup selector's preview. */
    void applyMulti (int multi, bool send);
    /** The FX chain selector's words: a chain clicked (kind 7, sent through the mixer) or
        selected by code (kind 14, not sent) goes into the channel's program image; 13
        closes the selector, 15 opens the FX editor. */
    void applyFxChainSelection (const juce::Array<ControlEventQueue::Word>& words);
    /** Load Arrangement, Save <slot name>, About: only About acts. */
    void showMainMenu();
    /** Save and load of the current arrangement as a file. */
    void showArrangementMenu();
    /** The arrangement menu's items, also without the menu. */
    static constexpr int saveArrangementItem = 11, loadArrangementItem = 21;
    void arrangementMenuChosen (int item);
    /** The main menu's items. */
    static constexpr int mainMenuAboutItem = 3;
    void mainMenuChosen (int item);

    // Screens (MainCompScreens.cpp).
    /** Closes every open page and selector and lowers the keyboard panel. While it runs, no
        screen is restored or reopened and no mode is chosen; it does not run again inside
        itself. */
    void hideEditors();
    bool isClosingPages() const noexcept { return closingPages; }
    /** Shows again the page of a screen code at its remembered bounds. */
    void restoreScreen (int screenCode);
    /** Opens a screen by code (102 about, 104 MIDI setup, 105 keyboard, 110/115 nothing,
        111 CONTROLS, 113 mixer, 114 setup editor) or else by the kind of object to choose. */
    void openScreen (int code, bool show, int kind, int channel, int value);
    /** The six simple selectors, by list index. */
    enum SimpleSelector
    {
        algorithmSelector,
        keymapSelector,
        intonationSelector,
        shiftPatternSelector,
        velocityPatternSelector,
        songSelector,
        simpleSelectorCount
    };
    /** Shows a simple selector (made on first use) on a channel and object, or hides it and
        shows the previous screen again. */
    void showSimpleSelector (SimpleSelector which, bool show, int channel, int objectId);
    void showAlgorithmSelector (bool show, int channel, int objectId);
    void showKeymapSelector (bool show, int channel, int objectId);
    void showIntonationSelector (bool show, int channel, int objectId);
    void showShiftPatternSelector (bool show, int channel, int objectId);
    void showVelocityPatternSelector (bool show, int channel, int objectId);
    void showSongSelector (bool show, int channel, int objectId);
    SimpleSelClass* getSimpleSelector (SimpleSelector which) const noexcept
    {
        return simpleSelectors[(size_t)which].get();
    }
    bool isSimpleSelectorShown (SimpleSelector which) const noexcept { return simpleSelectorShown[(size_t)which]; }
    /** The port manager's input (output) names: every MIDI input (output) the system reports,
        in the system's order. */
    static void refreshMidiInputList (MidiPortManager& ports);
    static void refreshMidiOutputList (MidiPortManager& ports);

    /** The status text the footer shows. */
    juce::String getFooterStatus() const;

    bool isUiBuilt() const noexcept { return uiBuilt; }
    AppBar* getTopBar() const noexcept { return topBar.get(); }
    AppFoot* getFooter() const noexcept { return footer.get(); }
    KeyBrd* getKeyboardPanel() const noexcept { return keyboardPanel.get(); }
    kontrols* getControlsPage() const noexcept { return controlsPage.get(); }
    bool isControlsShown() const noexcept { return controlsShown; }

    // The keyboard panel and the CONTROLS page (MainCompPerformance.cpp).
    /** Shows the CONTROLS page (made on first use) on channel 1 with every channel's values,
        or hides it off screen. */
    void showControls (bool show);
    /** Raises the keyboard panel (shown, at its last bounds) or lowers and hides it. */
    void showKeyboard (bool raise);
    /** The channel label shows the keyboard channel; the panel comes to the front, visible. */
    void updateKeyboardChannelLabel();
    /** The keyboard channel as it is now on the panel's channel label and the mixer header's
        lit caption; called after every change of the channel. */
    void showKeyboardChannel();
    /** Routes the keyboard panel's, its wheels' and the footer's drag messages; false for
        any other source. */
    bool routeKeyboardMessage (juce::ChangeBroadcaster* source);

    // The program selector (MainCompProgramSelector.cpp).
    /** Shows the program selector (made on first use) for a channel (0-15) on its program, or
        hides it. */
    void showProgramSelector (bool show, int channel, int program);
    /** The program selector's words. */
    /** A program chosen (kind 7, sent) or selected by code (kind 14, not sent) in the program
        selector's list is applied to its channel. */
    void programSelectorEvent (ControlEvent word) override;
    /** Loads a program into a channel (0-15) and its rows, sends the program select when send,
        announces the row and shows the program on the open selector. */
    void applyChannelProgram (int channel, int program, bool send);
    /** The mixer's band above the program selector in program mode. */
    static constexpr int mixerBandHeight = 88;
    iPrgSelClass* getProgramSelector() const noexcept { return programSelector.get(); }

    // The program strip, the setup selector and the FX chain selector (MainCompSelectors.cpp).
    /** Shows the program strip (made on first use) for a channel, or hides it; hidden in
        program mode, the full mixer shows again. */
    void showProgramStrip (bool show, int channel, int program);
    /** Shows the setup selector (made on first use) on a multi, taking the mixer away, or
        hides it. */
    void showSetupSelector (bool show, int channel, int multi);
    /** Shows the FX chain selector (made at every opening) for a slot (0 insert, 3 AUX 1, 6
        AUX 2) of a channel on a chain, or closes and deletes it and shows the previous screen
        again. */
    void showFxChainSelector (bool show, int slot, int channel, int chain);
    /** The FX chain selector over a program editor, which is parked and comes back when the
        selector closes. */
    void openFxChainSelectorFromEditor (int slot, int channel, int chain);
    PrgSelClass* getProgramStrip() const noexcept { return programStrip.get(); }
    bool isProgramStripShown() const noexcept { return stripShown; }
    FxcSelClass* getFxChainSelector() const noexcept { return fxChainSelector.get(); }
    bool isFxChainSelectorShown() const noexcept { return fxChainSelectorShown; }
    StpSelClass* getSetupSelector() const noexcept { return setupSelector.get(); }
    bool isSetupSelectorShown() const noexcept { return setupSelectorShown; }
    bool isProgramSelectorShown() const noexcept { return programSelectorShown; }
    // The about panel (MainCompAbout.cpp).
    /** Opens an about panel over the whole screen, modal, with a one-shot timer when timerMs
        is above 0; or closes and deletes the open one. */
    void showAboutPanel (bool show, int timerMs);
    AboutPanel* getAboutPanel() const noexcept { return aboutPanel.get(); }
    bool isAboutShown() const noexcept { return aboutShown; }
    /** What the data folder's files gave, told in a message box over the screen. */
    DataFolderNotice* getDataFolderNotice() const noexcept { return dataFolderNotice.get(); }
    // The mixer (MainCompMixer.cpp).
    /** Shows the mixer below the top bar, or parks it off screen and hidden; in both cases
        its program rows follow the channels' program rows. */
    void showMixer (bool show);
    ChMixerComp* getMixer() const noexcept { return mixer.get(); }
    bool isMixerShown() const noexcept { return mixerShown; }

    // The editors and dialogs (MainCompEditors.cpp): their openers, their queues and their
    // share of closing, parking and restoring screens.
    void showProgramEditor (bool show, int channel);
    void showSetupEditor (bool show, int multi);
    void showFxEditor (bool show, int slot, int channel, int chain);
    void showParameterInfo (bool show, int channel);
    void showZoneCopy (bool show, int zone);
    void showLayerCopy (bool show, int channel, int layer, int mode);
    void showWriteDialog (bool show, int kind, int channel, int number, int mode);
    void showLibraryWindow (bool show);
    void showMidiSetup (bool show);
    void showTransferDialog (bool show, int mode);
    /** Opens the value entry panel on the control whose value list was asked for. */
    void showValueEntry (juce::Component* control);
    /** A change message of an editor or dialog page: routed to its queue drain; false when
        the sender is none of them. */
    bool routeEditorMessage (juce::ChangeBroadcaster* source);
    /** The queues of the editors and dialogs, each drained in order and emptied. */
    void drainSetupEditorEvents();
    void drainProgramEditorEvents();
    void drainQb8EditorEvents();
    void drainWriteDialogEvents();
    void drainParameterInfoEvents();
    void handleFxEditorEvents();
    /** The editors' steps of closing every page: the setup editor, the program editors, the
        parameter information page and the FX editor, in that order. */
    void closeEditors();
    /** Parks the shown program editors (organ first); their shown flags are cleared when
        clearFlags. */
    void parkProgramEditors (bool clearFlags);
    /** Shows again the editor of a screen code (114, 115, 1151); false for any other code. */
    bool restoreEditorScreen (int screenCode);

    /** Whether a channel's (0-15) program is an organ program: longer than 157 bytes with
        byte 157 holding 120. */
    bool isOrganProgram (int channel) const;

    ProgramQB8Edit* getOrganEditor() const noexcept { return organEditor.get(); }
    bool isOrganEditorShown() const noexcept { return organEditorShown; }
    ProgramEdit* getLayeredEditor() const noexcept { return layeredEditor.get(); }
    bool isLayeredEditorShown() const noexcept { return layeredEditorShown; }
    SetupEdit* getSetupEditor() const noexcept { return setupEditor.get(); }
    bool isSetupEditorShown() const noexcept { return setupEditorShown; }
    FxEditClass* getFxEditor() const noexcept { return fxEditor.get(); }
    bool isFxEditorShown() const noexcept { return fxEditorShown; }
    VinfoPclass* getParameterInfo() const noexcept { return parameterInfo.get(); }
    bool isParameterInfoShown() const noexcept { return parameterInfoShown; }
    Stp_Copy* getZoneCopy() const noexcept { return zoneCopy.get(); }
    bool isZoneCopyShown() const noexcept { return zoneCopyShown; }
    Prg_Copy* getLayerCopy() const noexcept { return layerCopy.get(); }
    bool isLayerCopyShown() const noexcept { return layerCopyShown; }
    WriteSnd* getWriteDialog() const noexcept { return writeDialog.get(); }
    bool isWriteDialogShown() const noexcept { return writeDialogShown; }
    Lib_Manager_Win* getLibraryWindow() const noexcept { return libraryWindow.get(); }
    RecTrn* getTransferDialog() const noexcept { return transferDialog.get(); }
    bool isTransferDialogShown() const noexcept { return transferDialogShown; }
    MIDI_Setup* getMidiSetup() const noexcept { return midiSetup.get(); }
    bool isMidiSetupShown() const noexcept { return midiSetupShown; }
    i_Control* getValueEntry() const noexcept { return valueEntry.get(); }
    bool isValueEntryShown() const noexcept { return valueEntryShown; }

    /** The library window opens on the desktop; tests keep it off (false). */
    bool libraryWindowOnDesktop = true;

    /** Pages that closed from inside their own callbacks wait here to be deleted. */
    DeferredPageDelete& closedPages() noexcept { return pagesToDelete; }

protected:
    /** Applies one MidiStatusWord to the pages on screen. */
    virtual void applyStatusWord (juce::uint32 word);
    /** Applies one changed parameter row to the pages on screen. */
    virtual void applyParameterChange (int row, int value);
    /** The instrument changed the mode by itself: the editors and selectors close and the
        mixer shows. */
    virtual void instrumentChangedMode();

    /** The mode (1 program, 2 multi) the user last chose; 0 until then. */
    int chosenMode = 0;
    /** 2305 while the mode check is armed, else 0. */
    int pendingModeRow = 0;

private:
    void buildUi();
    void armModeCheck();
    /** PROGRAM lit and MULTI unlit for mode 1, the reverse for mode 2; a tab that changes
        repaints. */
    void lightModeTabs (int mode);
    void showFooterStatus (const juce::String& text);
    void instrumentAnswered();
    void buildKeyboardPanel();
    void dockKeyboardPanel (bool raised);
    void keyboardWheelsTake (bool pitch, int channel, int value);
    void layoutProgramSelector (const MainScreenLayout& layout);
    /** The open program selector shows a program row's change of its own channel. */
    void programSelectorTakesRow (int row, int value);
    void releaseProgramSelector();
    /** The program strip is shown and follows the program selector. */
    bool stripShownForSelector() const;
    /** The shown program strip rebuilds for a channel's new program. */
    void stripTakesProgram (int channel, int program);
    /** A multi favourite of the program selector: the setup selector lists the favourites
        and chooses the multi. */
    void openMultiFavourite (int multi);
    /** A program favourite of the setup selector: the program selector presses the slot. */
    void openProgramFavourite (int slot);
    void layoutSetupAndFxChainSelectors (const MainScreenLayout& layout, bool fxChainStep);
    void releaseSelectors();
    /** The popup menus' look, made on first use. */
    juce::LookAndFeel& popupLook();
    /** The FX chain selector's change message; false for any other sender. */
    bool routeSelectorMessage (juce::ChangeBroadcaster* source);
    /** The shown program editors' FX pages reload a channel's FX chains. */
    void editorsTakeFxChain (int channel);
    void releaseSimpleSelectors();
    void releaseProgramStrip();
    /** The shown program strip shows a row's change. */
    void stripTakesRow (int row, int value);
    /** The setup selector shown again at its remembered bounds. */
    void restoreSetupSelector();
    /** The about panel reported that it is done: it closes; the start-up cover also
        switches to program mode. */
    void aboutPanelDone();
    void buildMixer();
    /** Shows a strip row's value on the mixer (the program row as the program). */
    void refreshMixerRow (int row, int value);
    /** Every channel's program row on the mixer, shown or not. */
    void refreshMixerProgramRows();
    /** A note-on raises the meter of its channel's strip and restarts its decay. */
    void showNoteOnMeter (int channel, int velocity);
    /** The mixer's words: each makes its channel the keyboard channel; a program slot opens
        the program selector, other object kinds their screen. */
    void drainMixerEvents();
    /** Parks the mixer hidden, remembering its bounds. */
    void parkMixer();
    /** OK on a simple selector closes it. */
    void drainSimpleSelectorEvents (SimpleSelector which);
    void layoutSimpleSelector (SimpleSelector which, const MainScreenLayout& layout);
    /** The program or multi number of a row: 1 below 2 or beyond the table. */
    int numberInRow (int row) const;
    /** The MIDI setup panel closes, writing the ports file. */
    void closeMidiSetup();
    /** The bottom of the page area: pages opened at (0, y, W, bottom - y) leave the footer
        free. */
    int pageBottom() const;

    QuessaAudioProcessor* processor = nullptr;
    juce::DocumentWindow* hostWindow = nullptr;

    /** When the armed mode check is due (millisecond counter). */
    double modeCheckDueMs = 0.0;

    bool uiBuilt = false;
    bool aboutShown = false;
    juce::Image footerStripImage;

    // The pages, each with its shown flag. Pages of later parts of the screen (keyboard panel,
    // mixer, CONTROLS page, selectors, editors, dialogs, about panel) join here with theirs.
    std::unique_ptr<AppBar> topBar;
    std::unique_ptr<AppFoot> footer;
    std::unique_ptr<MIDI_Setup> midiSetup;
    bool midiSetupShown = false;
    std::unique_ptr<i_Control> valueEntry;
    bool valueEntryShown = false;
    std::unique_ptr<KeyBrd> keyboardPanel;
    std::unique_ptr<ChMixerComp> mixer;
    bool mixerShown = false;
    /** The mixer shows as the band above the program selector. */
    bool mixerBand = false;
    std::unique_ptr<kontrols> controlsPage;
    bool controlsShown = false;
    std::unique_ptr<iPrgSelClass> programSelector;
    bool programSelectorShown = false;
    std::unique_ptr<AboutPanel> aboutPanel;
    std::unique_ptr<DataFolderNotice> dataFolderNotice;
    std::array<std::unique_ptr<SimpleSelClass>, simpleSelectorCount> simpleSelectors;
    std::array<bool, simpleSelectorCount> simpleSelectorShown{};
    juce::Rectangle<int> mixerSavedBounds;
    juce::Rectangle<int> controlsSavedBounds;
    std::unique_ptr<PrgSelClass> programStrip;
    bool stripShown = false;
    std::unique_ptr<FxcSelClass> fxChainSelector;
    bool fxChainSelectorShown = false;
    /** The screen code on show when the FX chain selector opened: its FX editor's EXIT
        returns there. */
    int fxChainReturnScreen = 0;
    std::unique_ptr<StpSelClass> setupSelector;
    bool setupSelectorShown = false;
    std::unique_ptr<FileMan> fileMan;
    std::unique_ptr<juce::LookAndFeel> popupLookAndFeel;
    /** Set while hideEditors runs. */
    bool closingPages = false;

    // The editors and dialogs (MainCompEditors.cpp), each with its shown flag.
    void buildOrganEditor();
    void hideProgramEditor (juce::Component& editor, bool& shownFlag);
    void writeDialogClosed (int kind, int number);
    /** After a multi was written: the setup selector lists the user bank with it chosen. */
    void selectWrittenMulti (int number);
    void drainProgramEditorQueue (bool organ);
    void layoutEditorPages (const MainScreenLayout& layout);
    /** Deletes every editor and dialog (the destructor). */
    void releaseEditors();

    std::unique_ptr<ProgramQB8Edit> organEditor;
    bool organEditorShown = false;
    std::unique_ptr<ProgramEdit> layeredEditor;
    bool layeredEditorShown = false;
    std::unique_ptr<SetupEdit> setupEditor;
    bool setupEditorShown = false;
    std::unique_ptr<FxEditClass> fxEditor;
    bool fxEditorShown = false;
    std::unique_ptr<VinfoPclass> parameterInfo;
    bool parameterInfoShown = false;
    std::unique_ptr<Stp_Copy> zoneCopy;
    bool zoneCopyShown = false;
    std::unique_ptr<Prg_Copy> layerCopy;
    bool layerCopyShown = false;
    std::unique_ptr<WriteSnd> writeDialog;
    bool writeDialogShown = false;
    std::unique_ptr<RecTrn> transferDialog;
    bool transferDialogShown = false;
    std::unique_ptr<Lib_Manager_Win> libraryWindow;

    DeferredPageDelete pagesToDelete{*this};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComp)
};
