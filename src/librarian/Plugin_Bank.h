#pragma once

#include "librarian/LibPreview.h"
#include "librarian/LibraryTab.h"
#include "librarian/PBM_Listener.h"
#include "librarian/Plugin_File.h"
#include "widgets/WidgetListeners.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class QuessaAudioProcessor;

/** The PRESET BANK tab of the library manager: the 64 arrangement slots of the processor's bank
    as a list, the preview of the selected slot's arrangement and one name and question dialog.
    The manager's PRESET BANK toolbar runs its commands here (runCommand): store the current
    arrangement into a slot, apply or rename a slot, and move the bank and single arrangements to
    and from preset files. It tells its PBM_Listeners whenever the list or its selection may have
    changed. The bank is loaded from the default preset bank file when the tab is made and saved
    there when it goes away. Message thread. */
class Plugin_Bank : public LibraryTab
{
public:
    // The manager's PRESET BANK toolbar: the commands this tab carries out, by button id; a
    // dialog's request id is the id of the command that opened it.
    static constexpr int setCurrentCommand = 1216;
    static constexpr int applyCommand = 1206;
    static constexpr int renameCommand = 1203;
    static constexpr int loadBankCommand = 1211;
    static constexpr int saveBankCommand = 1209;
    static constexpr int loadPresetCommand = 1222;
    static constexpr int savePresetCommand = 1220;
    static constexpr int previewWidth = 340;
    static constexpr int previewHeight = 520;

    /** Builds the tab; the list loads the default preset bank file. */
    explicit Plugin_Bank (QuessaAudioProcessor& processor);
    /** Deletes the children; the list saves the bank to the default preset bank file. */
    ~Plugin_Bank() override;

    void addListener (PBM_Listener* listener);
    void removeListener (PBM_Listener* listener);

    /** Runs the command of a PRESET BANK toolbar button; other ids do nothing. */
    void runCommand (int buttonId);
    /** Shows the selected slot's arrangement in the preview (nothing without a selection). */
    void showPreview() override;

    /** Asks for an arrangement file to save the selected slot to (default name: the slot's
        name without surrounding blanks). False without a selected slot, when cancelled or when
        the write failed. */
    bool exportArrangementFxp();
    /** Asks for an arrangement file and replaces the selected slot's record by the one it
        carries; shows the preview again whatever the outcome. False without a selected slot,
        when cancelled or when the file was refused. */
    bool importArrangementFxp();

    Plugin_File& getList() noexcept { return *list; }
    LibPreview& getPreview() noexcept { return *preview; }

    void textInputDone (int requestId, int buttonId) override;

private:
    QelFile& tabList() override { return *list; }
    /** Reads the default preset bank file into the arrangements; a file that cannot be read or
        holds no bank is kept aside before the bank is next saved to its name. */
    void loadDefaultBankFile();
    void notifyListeners() override;

    // Commands.
    void askNewArrangementName();
    void apply();
    void askRename();
    void askSaveChanges();
    void saveBankAs();
    void loadPreset();
    void savePreset();

    // Answers.
    void setCurrentAnswered();
    void renameAnswered();
    void loadBankAfterSaving();
    void loadBankWithoutSaving();

    struct Command
    {
        int buttonId;
        void (Plugin_Bank::*run)();
    };
    struct Answer
    {
        int requestId;
        int buttonId;
        void (Plugin_Bank::*run)();
    };
    static const Command commands[];
    static const Answer answers[];

    QuessaAudioProcessor& processor;
    WidgetListeners<PBM_Listener> listeners;
    std::unique_ptr<Plugin_File> list;
    std::unique_ptr<LibPreview> preview;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Plugin_Bank)
};
