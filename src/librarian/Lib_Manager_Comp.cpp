/*
 * Lays out the library manager window. Along the top are the dragging strip with its title, the
 * window tools and a key player. Below them are a row of tab buttons and two toolbars of seven
 * buttons each, one toolbar for each tab. Only one tab, LibClass or Plugin_Bank, exists at a time,
 * and switching destroys the other, which saves its file. A click is routed by the row that holds
 * the button: tab buttons switch tabs or request close, and toolbar buttons run the live tab's
 * command. The tabs' change callbacks decide which toolbar buttons show. DONE and the close tool
 * send a change message with resultCode set to closeRequestCode.
 */
#include "librarian/Lib_Manager_Comp.h"

#include "link/QuessaAudioProcessor.h"
#include "performance/KeyPlayClass.h"
#include "widgets/WinMovCan.h"

namespace
{
const juce::Colour background (0xff373535);
const juce::Colour strip (0xff0a0a0a);
const juce::Colour titleText (0xffede9e9);
constexpr int stripY = 4, stripHeight = 20;
constexpr float titleFontSize = 15.0f;
const char* const titlePrefix = "VX 7 CHANNELS ARRANGEMENTS: ";
const char* const libraryTitle = "LIBRARY";
const char* const presetBankTitle = "PRESET BANK";

/** A press above this y starts a window drag. */
constexpr int dragZoneHeight = 20;

constexpr int toolsX = 2, toolsY = 3, toolsWidth = 54, toolsHeight = 22;
// The tab fills the full width from y 50 down to 92 pixels above the bottom.
constexpr int tabY = 50, tabHeightMargin = 92;
constexpr int doneRightMargin = 130, doneBottomMargin = 70;
constexpr int buttonWidth = 100, buttonHeight = 34;
constexpr int toolbarY = 22;

const juce::Colour keyPlayerBackground (0xff0a0a0a);
const juce::Colour keyPlayerText (0xffffffff);
constexpr int keyPlayerX = 100, keyPlayerY = 4, keyPlayerWidth = 200, keyPlayerHeight = 20;

struct TabButton
{
    const char* text;
    int id;
};
const TabButton tabButtons[] = {
    {"DONE", Lib_Manager_Comp::doneButton},
    {"PRESET BANK", Lib_Manager_Comp::presetBankButton},
    {"LIBRARY", Lib_Manager_Comp::libraryButton},
};

/** When a toolbar button is shown. */
enum class Shown
{
    always,
    withRows,
    withSelection
};

struct ToolbarButton
{
    const char* text;
    int id;
    int x;
    Shown shown;
};

// Row 0 holds the LIBRARY commands and row 1 the PRESET BANK ones. Each row is indexed by Toolbar,
// and each entry gives the button's fixed x and when it shows.
const ToolbarButton toolbarButtons[Lib_Manager_Comp::numToolbars][Lib_Manager_Comp::toolbarSize] = {
    {
        {"ADD CURRENT", LibClass::addCurrentCommand, 342, Shown::always},
        {"APPLY", LibClass::applyCommand, 448, Shown::withSelection},
        {"LOAD", LibClass::loadCommand, 126, Shown::always},
        {"SAVE", LibClass::saveCommand, 232, Shown::withRows},
        {"RENAME", LibClass::renameCommand, 558, Shown::withSelection},
        {"DELETE", LibClass::deleteCommand, 664, Shown::withSelection},
        {"CLEAR ALL", LibClass::clearAllCommand, 20, Shown::withRows},
    },
    {
        {"SET CURRENT", Plugin_Bank::setCurrentCommand, 452, Shown::withSelection},
        {"APPLY", Plugin_Bank::applyCommand, 558, Shown::withSelection},
        {"RENAME", Plugin_Bank::renameCommand, 664, Shown::withSelection},
        {"LOAD BANK", Plugin_Bank::loadBankCommand, 20, Shown::always},
        {"SAVE BANK", Plugin_Bank::saveBankCommand, 126, Shown::withRows},
        {"LOAD PRESET", Plugin_Bank::loadPresetCommand, 234, Shown::withSelection},
        {"SAVE PRESET", Plugin_Bank::savePresetCommand, 340, Shown::withSelection},
    },
};
} // namespace

Lib_Manager_Comp::Lib_Manager_Comp (QuessaAudioProcessor& processorIn) : processor (processorIn)
{
    for (const auto& b : tabButtons)
    {
        // Buttons are added hidden; visibility is set below for the tab row and by setToolbarState
        // for the toolbars.
        auto* button = tabRow.add (new LibBut (b.text, b.id));
        addChildComponent (button);
        button->addListener (this);
    }
    for (int t = 0; t < numToolbars; ++t)
        for (const auto& b : toolbarButtons[t])
        {
            auto* button = toolbars[t].add (new LibBut (b.text, b.id));
            addChildComponent (button);
            button->addListener (this);
            button->setBounds (b.x, toolbarY, buttonWidth, buttonHeight);
        }
    getTabButton (doneButton)->setVisible (true);
    // Only DONE is made visible in the tab row.
    getTabButton (presetBankButton)->setVisible (false);

    // windowTools must exist before the setSize and tab opening below, because resized uses it.
    windowTools = std::make_unique<WinMovCan> (false, false, false);
    addAndMakeVisible (*windowTools);
    windowTools->addListener (this);

    setSize (initialWidth, initialHeight);
    // Opens the library tab as if LIBRARY had been clicked.
    libButtonClicked (getTabButton (libraryButton), libraryButton);

    keyPlayer = std::make_unique<KeyPlayClass> (&processor.state);
    addAndMakeVisible (*keyPlayer);
    keyPlayer->backgroundColour = keyPlayerBackground;
    keyPlayer->textColour = keyPlayerText;
    keyPlayer->setBounds (keyPlayerX, keyPlayerY, keyPlayerWidth, keyPlayerHeight);
    // The player lies on the strip by which the window is dragged: presses there are the
    // strip's (mouseDown gives the player the keyboard focus its own click would have).
    keyPlayer->setInterceptsMouseClicks (false, false);
}

Lib_Manager_Comp::~Lib_Manager_Comp()
{
    // Listeners are removed before the buttons are deleted.
    for (auto* b : tabRow)
        b->removeListener (this);
    for (auto& toolbar : toolbars)
        for (auto* b : toolbar)
            b->removeListener (this);
    tabRow.clear();
    for (auto& toolbar : toolbars)
        toolbar.clear();
    windowTools->removeListener (this);
    // Closing the tabs deletes them, and each saves its file as it goes.
    closeLibraryTab();
    closePresetBankTab();
    keyPlayer.reset();
    windowTools.reset();
}

LibBut* Lib_Manager_Comp::getTabButton (int buttonId) const
{
    for (auto* b : tabRow)
        if (b->buttonId == buttonId)
            return b;
    return nullptr;
}

LibBut* Lib_Manager_Comp::findToolbarButton (Toolbar toolbar, int buttonId) const
{
    for (auto* b : toolbars[toolbar])
        if (b->buttonId == buttonId)
            return b;
    return nullptr;
}

//==============================================================================
void Lib_Manager_Comp::libButtonClicked (LibBut* source, int buttonId)
{
    // Clicks are routed by which row holds the button, not by id alone.
    if (tabRow.contains (source))
    {
        if (buttonId == doneButton)
            requestClose();
        else if (buttonId == libraryButton)
            showLibraryTab();
        else if (buttonId == presetBankButton)
            showPresetBankTab();
    }
    else if (toolbars[libraryToolbar].contains (source))
    {
        if (libraryTab != nullptr)
            libraryTab->runCommand (buttonId);
    }
    else if (toolbars[presetBankToolbar].contains (source))
    {
        if (presetBankTab != nullptr)
            presetBankTab->runCommand (buttonId);
    }
}

void Lib_Manager_Comp::requestClose()
{
    // resultCode is set before the message so that the listener can read it.
    resultCode = closeRequestCode;
    sendChangeMessage();
}

void Lib_Manager_Comp::windowToolClicked (WindowToolCode code)
{
    // Close works even with no window attached; minimise and full screen need one.
    if (code == WindowTool::close)
        requestClose();
    else if (window == nullptr)
        return;
    else if (code == WindowTool::minimise)
        window->setMinimised (true);
    else if (code == WindowTool::fullScreen)
        window->setFullScreen (! window->isFullScreen());
}

//==============================================================================
void Lib_Manager_Comp::closeLibraryTab()
{
    if (libraryTab == nullptr)
        return;
    libraryTab->removeListener (this);
    libraryTab.reset(); // saves the working library
}

void Lib_Manager_Comp::closePresetBankTab()
{
    if (presetBankTab == nullptr)
        return;
    presetBankTab->removeListener (this);
    presetBankTab.reset(); // saves the default preset bank file
}

void Lib_Manager_Comp::showLibraryTab()
{
    // The other tab is closed first, and so saved, before this one is shown.
    if (presetBankTab != nullptr)
    {
        hideToolbar (presetBankToolbar);
        closePresetBankTab();
    }
    if (libraryTab == nullptr)
    {
        libraryTab = std::make_unique<LibClass> (processor);
        libraryTab->addListener (this);
        addAndMakeVisible (*libraryTab);
        titleWord = libraryTitle;
        repaint();
    }
    // Places the tab, then brings the toolbar up to date with the list.
    resized();
    libraryChanged();
}

void Lib_Manager_Comp::showPresetBankTab()
{
    if (libraryTab != nullptr)
    {
        hideToolbar (libraryToolbar);
        closeLibraryTab();
    }
    if (presetBankTab == nullptr)
    {
        presetBankTab = std::make_unique<Plugin_Bank> (processor);
        presetBankTab->addListener (this);
        addAndMakeVisible (*presetBankTab);
        titleWord = presetBankTitle;
        repaint();
    }
    resized();
    presetBankChanged();
}

//==============================================================================
void Lib_Manager_Comp::setToolbarState (Toolbar toolbar, bool hasRows, bool hasSelection)
{
    for (int i = 0; i < toolbarSize; ++i)
    {
        const auto shown = toolbarButtons[toolbar][i].shown;
        // withSelection also requires rows, so with hasRows false and hasSelection true APPLY
        // stays hidden.
        const bool wanted = shown == Shown::always || (shown == Shown::withRows && hasRows) ||
                            (shown == Shown::withSelection && hasRows && hasSelection);
        auto& b = *toolbars[toolbar][i];
        // Visibility is set only when it changes.
        if (b.isVisible() != wanted)
            b.setVisible (wanted);
    }
}

void Lib_Manager_Comp::hideToolbar (Toolbar toolbar)
{
    for (auto* b : toolbars[toolbar])
        b->setVisible (false);
}

void Lib_Manager_Comp::libraryChanged()
{
    if (libraryTab == nullptr)
        return;
    auto& list = libraryTab->getList();
    const bool hasRows = list.getNumRows() > 0;
    setToolbarState (libraryToolbar, hasRows, list.getSelectedEntry() >= 0);
    // Whenever there are rows, the preview is hidden and marked empty until the tab shows it
    // again.
    if (hasRows)
    {
        libraryTab->getPreview().empty = true;
        libraryTab->getPreview().setVisible (false);
    }
}

void Lib_Manager_Comp::presetBankChanged()
{
    if (presetBankTab == nullptr)
        return;
    auto& list = presetBankTab->getList();
    const bool hasRows = list.getNumRows() > 0;
    setToolbarState (presetBankToolbar, hasRows, list.getSelectedEntry() >= 0);
    if (hasRows)
    {
        presetBankTab->getPreview().empty = true;
        presetBankTab->getPreview().setVisible (false);
    }
}

//==============================================================================
void Lib_Manager_Comp::paint (juce::Graphics& g)
{
    g.fillAll (background);
    g.setColour (strip);
    g.fillRect (0, stripY, getWidth(), stripHeight);
    g.setColour (titleText);
    g.setFont (juce::Font (titleFontSize));
    g.drawText (titlePrefix + titleWord, 0, stripY, getWidth(), stripHeight, juce::Justification::centred, true);
}

void Lib_Manager_Comp::resized()
{
    windowTools->setBounds (toolsX, toolsY, toolsWidth, toolsHeight);
    const auto tabBounds = juce::Rectangle<int> (0, tabY, getWidth(), getHeight() - tabHeightMargin);
    if (libraryTab != nullptr)
        libraryTab->setBounds (tabBounds);
    if (presetBankTab != nullptr)
        presetBankTab->setBounds (tabBounds);
    if (auto* done = getTabButton (doneButton))
    {
        done->setBounds (getWidth() - doneRightMargin, getHeight() - doneBottomMargin, buttonWidth, buttonHeight);
        done->repaint();
        // Turning the flag off and back on makes it take effect again, so DONE stays above a tab
        // added after it.
        done->setAlwaysOnTop (false);
        done->setAlwaysOnTop (true);
    }
}

void Lib_Manager_Comp::mouseMove (const juce::MouseEvent& e)
{
    // The dragging hand shows only over the strip band.
    setMouseCursor (e.y < dragZoneHeight ? juce::MouseCursor::DraggingHandCursor : juce::MouseCursor::NormalCursor);
}

void Lib_Manager_Comp::mouseDown (const juce::MouseEvent& e)
{
    pressPosition = e.getPosition();
    windowDrag = e.y < dragZoneHeight;
    // The key player takes no clicks itself, so a press on it gives it the keyboard focus from
    // here.
    if (keyPlayer->getBounds().contains (e.getPosition()) && ! keyPlayer->hasKeyboardFocus (false))
        keyPlayer->grabKeyboardFocus();
}

void Lib_Manager_Comp::mouseDrag (const juce::MouseEvent& e)
{
    // Only a press that started in the strip band drags the window.
    if (! windowDrag || window == nullptr)
        return;
    // The component moves with the window, so the offset from the press point stays relative to
    // the original press, and each drag step moves the window by the remaining difference.
    const auto delta = e.getPosition() - pressPosition;
    window->setTopLeftPosition (window->getPosition() + delta);
}
