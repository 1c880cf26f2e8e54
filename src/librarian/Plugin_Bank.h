#pragma once

#include "librarian/LibPreview.h"
#include "librarian/PBM_Listener.h"
#include "librarian/Plugin_File.h"
#include "widgets/LibBut.h"
#include "widgets/TextInputCont.h"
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
class Plugin_Bank : public juce::Component,
                    public LibButListener,
                    public textmsgListener,
                    public juce::ChangeListener,
                    public juce::ChangeBroadcaster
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
    // The dialog's buttons.
    static constexpr int okButton = 1201; // OK or YES
    static constexpr int cancelButton = 1202;
    static constexpr int noButton = 1200;

    static constexpr int tabWidth = 500;
    static constexpr int tabHeight = 600;
    static constexpr int listRowWidth = 302;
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
    void showPreview();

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
    /** The dialog, nullptr before its first use. */
    TextInputCont* getDialog() noexcept { return dialog.get(); }
    bool isDialogOpen() const noexcept { return dialog != nullptr && dialog->isVisible(); }

    void libButtonClicked (LibBut*, int) override {}
    void textInputDone (int requestId, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void notifyListeners();
    void openDialog (bool withText, const juce::String& prompt, const juce::String& text, const juce::String& button1,
                     const juce::String& button2, const juce::String& button3, int requestId);
    void closeDialog();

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
    std::unique_ptr<TextInputCont> dialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Plugin_Bank)
};
