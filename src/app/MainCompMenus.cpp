// The main screen's two popup menus: the main menu (only About acts) and the arrangement menu,
// which saves the current arrangement to a file and loads one back.
#include "app/AppBar.h"
#include "app/MainComp.h"
#include "link/MidiCntrState.h"
#include "link/ProgramStateBlob.h"
#include "link/QuessaAudioProcessor.h"
#include "model/AtomicFileWriter.h"
#include "model/FileMan.h"
#include "model/ParDes.h"

namespace
{
/** The main menu's load and save items (they do nothing); About is MainComp::mainMenuAboutItem. */
constexpr int mainMenuLoadItem = 1, mainMenuSaveItem = 2;
/** An arrangement file is 330 bytes; anything far larger is no arrangement and is not read. */
constexpr juce::int64 largestArrangementFile = 1 << 20;
} // namespace

juce::LookAndFeel& MainComp::popupLook()
{
    if (popupLookAndFeel == nullptr)
        popupLookAndFeel = ParDes::createPopupLookAndFeel();
    return *popupLookAndFeel;
}

void MainComp::showMainMenu()
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&popupLook());
    menu.addItem (mainMenuLoadItem, "Load Arrangement");
    menu.addItem (mainMenuSaveItem, "Save " + state().plugBank.getSlotName (state().currentArrangement));
    menu.addSeparator();
    menu.addItem (mainMenuAboutItem, "About");

    auto options = juce::PopupMenu::Options();
    if (topBar != nullptr)
        if (auto* tab = topBar->tab (AppBar::programTabIndex))
            options = options.withTargetComponent (tab);
    menu.showMenuAsync (options,
                        [safe = juce::Component::SafePointer<MainComp> (this)] (int item)
                        {
                            if (safe != nullptr)
                                safe->mainMenuChosen (item);
                        });
}

void MainComp::mainMenuChosen (int item)
{
    // Loading and saving from this menu do nothing; the arrangement menu does them.
    if (item == mainMenuAboutItem)
        openScreen (102, ! aboutShown, 0, 0, 0);
}

void MainComp::showArrangementMenu()
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&popupLook());
    menu.addItem (MainComp::saveArrangementItem, "Save Current Arragement");
    menu.addItem (MainComp::loadArrangementItem, "Load Arragement");
    menu.showMenuAsync (juce::PopupMenu::Options(),
                        [safe = juce::Component::SafePointer<MainComp> (this)] (int item)
                        {
                            if (safe != nullptr)
                                safe->arrangementMenuChosen (item);
                        });
}

void MainComp::arrangementMenuChosen (int item)
{
    if (item != MainComp::saveArrangementItem && item != MainComp::loadArrangementItem)
        return;
    if (fileMan == nullptr)
        fileMan = std::make_unique<FileMan>();

    if (item == MainComp::saveArrangementItem)
    {
        if (! fileMan->browseForFile (FileMan::saveDirection, 108, "Untitled"))
            return;
        const juce::File file (fileMan->path);
        if (file.isDirectory())
            return;
        juce::MemoryBlock blob;
        processor->getCurrentProgramStateInformation (blob);
        // An empty state never replaces a file; a full one replaces it in one step.
        if (blob.isEmpty())
            return;
        AtomicFileWriter::writeBlock (file, blob);
        return;
    }

    if (! fileMan->browseForFile (FileMan::openDirection, 8, {}))
        return;
    const juce::File file (fileMan->path);
    if (! file.existsAsFile() || file.getSize() < ProgramStateBlob::size || file.getSize() > largestArrangementFile)
        return;
    juce::MemoryBlock data;
    if (! file.loadFileAsData (data) || data.getSize() < (size_t)ProgramStateBlob::size)
        return;
    processor->setCurrentProgramStateInformation (data.getData(), (int)data.getSize());
}
