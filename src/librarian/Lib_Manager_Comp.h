#pragma once

#include "librarian/LIB_Listener.h"
#include "librarian/LibClass.h"
#include "librarian/PBM_Listener.h"
#include "librarian/Plugin_Bank.h"
#include "widgets/LibBut.h"
#include "widgets/winToolListener.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class KeyPlayClass;
class QuessaAudioProcessor;
class WinMovCan;

/** The content of the library manager window: a title strip (by which the window is dragged),
    the window's close tool, the computer-keyboard player, one tab page at a time (LIBRARY or
    PRESET BANK) with that tab's toolbar, and DONE. The toolbar buttons are shown or hidden with
    the state of the tab's list. DONE and the close tool ask the owner to close the window: the
    result code becomes closeRequestCode and a change message goes out. The window opens on the
    LIBRARY tab; the buttons that switch tabs are never shown. Message thread. */
class Lib_Manager_Comp : public juce::Component,
                         public LibButListener,
                         public PBM_Listener,
                         public LIB_Listener,
                         public juce::ChangeBroadcaster,
                         public juce::ChangeListener,
                         public winToolListener
{
public:
    static constexpr int closeRequestCode = 1113;
    static constexpr int initialWidth = 500;
    static constexpr int initialHeight = 620;

    // The tab row.
    static constexpr int doneButton = 1201;
    static constexpr int presetBankButton = 1218;
    static constexpr int libraryButton = 1217;

    /** Which toolbar: the LIBRARY tab's or the PRESET BANK tab's. */
    enum Toolbar
    {
        libraryToolbar,
        presetBankToolbar,
        numToolbars
    };

    explicit Lib_Manager_Comp (QuessaAudioProcessor& processor);
    /** Deletes the buttons, then the other children (the open tab saves its file). */
    ~Lib_Manager_Comp() override;

    /** The window that shows the manager (not owned), moved by the title strip and acted on by
        the window tools. */
    void setWindow (juce::DocumentWindow* w) noexcept { window = w; }

    /** Opens the LIBRARY tab (deleting the PRESET BANK tab) or the PRESET BANK tab (deleting the
        LIBRARY tab). */
    void showLibraryTab();
    void showPresetBankTab();

    /** A tab-row button by id, or a toolbar's button by its position (0-6). */
    LibBut* getTabButton (int buttonId) const;
    LibBut& getToolbarButton (Toolbar toolbar, int position) const { return *toolbars[toolbar][position]; }
    /** A toolbar's button by id (nullptr when the toolbar has none). */
    LibBut* findToolbarButton (Toolbar toolbar, int buttonId) const;
    static constexpr int toolbarSize = 7;

    LibClass* getLibraryTab() noexcept { return libraryTab.get(); }
    Plugin_Bank* getPresetBankTab() noexcept { return presetBankTab.get(); }
    KeyPlayClass& getKeyPlayer() noexcept { return *keyPlayer; }
    WinMovCan& getWindowTools() noexcept { return *windowTools; }

    /** The code the owner reads on a change message: closeRequestCode after a close request. */
    int resultCode = 0;
    /** "LIBRARY" or "PRESET BANK". */
    juce::String titleWord;

    void libButtonClicked (LibBut* source, int buttonId) override;
    void presetBankChanged() override;
    void libraryChanged() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void windowToolClicked (WindowToolCode code) override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;

private:
    void requestClose();
    void setToolbarState (Toolbar toolbar, bool hasRows, bool hasSelection);
    void hideToolbar (Toolbar toolbar);
    void closeLibraryTab();
    void closePresetBankTab();

    QuessaAudioProcessor& processor;
    juce::DocumentWindow* window = nullptr;
    bool windowDrag = false;
    juce::Point<int> pressPosition;

    juce::OwnedArray<LibBut> tabRow;
    juce::OwnedArray<LibBut> toolbars[numToolbars];
    std::unique_ptr<WinMovCan> windowTools;
    std::unique_ptr<KeyPlayClass> keyPlayer;
    std::unique_ptr<LibClass> libraryTab;
    std::unique_ptr<Plugin_Bank> presetBankTab;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Lib_Manager_Comp)
};
