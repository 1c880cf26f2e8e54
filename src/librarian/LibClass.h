#pragma once

#include "librarian/LIB_Listener.h"
#include "librarian/LibPreview.h"
#include "librarian/LibraryTab.h"
#include "librarian/QelFile.h"
#include "widgets/DeferredPageDelete.h"
#include "widgets/Message_Box.h"
#include "widgets/WidgetListeners.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class QuessaAudioProcessor;

/** The working library file: "Library.vx7_arrlib" in the application's folder (not created
    here). */
juce::File getLibraryFilePath();

/** The LIBRARY tab of the library manager: the entry list of the working library, the preview
    of the selected entry's arrangement and one name and question dialog. The manager's LIBRARY
    toolbar runs its commands here (runCommand); the tab answers the dialogs, follows the list's
    selection and tells its LIB_Listeners whenever the list or its selection may have changed.
    It reads the current arrangement from the processor as a program state and applies a stored
    one back. The list is saved to its file when the tab goes away. Message thread. */
class LibClass : public LibraryTab, public MSGBListener
{
public:
    // The manager's LIBRARY toolbar: the commands this tab carries out, by button id; a
    // dialog's request id is the id of the command that opened it.
    static constexpr int addCurrentCommand = 1207;
    static constexpr int applyCommand = 1206;
    static constexpr int loadCommand = 1211;
    static constexpr int saveCommand = 1209;
    static constexpr int renameCommand = 1203;
    static constexpr int deleteCommand = 1204;
    static constexpr int clearAllCommand = 1205;

    /** Builds the tab on the working library: the list loads "Library.vx7_arrlib", or the
        built-in library when there is no such file. */
    explicit LibClass (QuessaAudioProcessor& processor);
    /** Saves the list to its file, then deletes the children. */
    ~LibClass() override;

    void addListener (LIB_Listener* listener);
    void removeListener (LIB_Listener* listener);

    /** Runs the command of a LIBRARY toolbar button; other ids do nothing. */
    void runCommand (int buttonId);
    /** Shows the selected entry's arrangement in the preview (nothing without a selection). */
    void showPreview() override;

    QelFile& getList() noexcept { return *list; }
    LibPreview& getPreview() noexcept { return *preview; }
    /** The message over the tab (a file LOAD could not take), nullptr when none is shown. */
    Message_Box* getMessageBox() noexcept { return messageBox.get(); }

    void textInputDone (int requestId, int buttonId) override;
    void messageBoxOk (Message_Box* box, int boxId) override;
    void messageBoxCancel (Message_Box* box, int boxId) override;
    void messageBoxTimeout (Message_Box*, int) override {}

private:
    QelFile& tabList() override { return *list; }
    void notifyListeners() override;
    void openTextInput (const juce::String& prompt, const juce::String& text, const juce::String& button1,
                        const juce::String& button2, int requestId);
    void openQuestion (const juce::String& prompt, const juce::String& button1, const juce::String& button2,
                       const juce::String& button3, int requestId);
    juce::String selectedName() const;
    /** Asks for a library file and loads it; a file that is no library is named in a message. */
    void browseAndLoad();
    void showMessage (const juce::String& text);
    void closeMessage();

    // Commands.
    void addCurrent();
    void apply();
    void load();
    void save();
    void rename();
    void deleteSelected();
    void clearAll();

    // Answers.
    void addAnswered();
    void renameAnswered();
    void deleteAnswered();
    void clearAllAfterSaving();
    void clearAllWithoutSaving();
    void loadAfterSaving();
    void loadWithoutSaving();

    struct Command
    {
        int buttonId;
        void (LibClass::*run)();
    };
    struct Answer
    {
        int requestId;
        int buttonId;
        void (LibClass::*run)();
    };
    static const Command commands[];
    static const Answer answers[];

    QuessaAudioProcessor& processor;
    WidgetListeners<LIB_Listener> listeners;
    std::unique_ptr<QelFile> list;
    std::unique_ptr<LibPreview> preview;
    std::unique_ptr<Message_Box> messageBox;
    DeferredPageDelete closedMessages{*this};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibClass)
};
