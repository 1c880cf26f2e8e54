#pragma once

#include "model/FolderNotice.h"
#include "widgets/DeferredPageDelete.h"
#include "widgets/Message_Box.h"

#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/** Tells the user what the data folder's files gave (a file that could not be read and what
    becomes of it, a file or the folder that cannot be written), each notice of DataFolderFiles
    once per run, in the application's message box with OK alone. The notices recorded by the
    time a box opens are told together in it (those of one kind in one sentence, then their
    files, a name a line); notices that come while it shows wait for a box of their own after
    OK. The box lies over the main screen, or over the page the owner names with setHost (the
    library window, which covers the screen). Nothing is shown when all is well. Message
    thread; new notices recorded on any thread arrive asynchronously. */
class DataFolderNotice : private MSGBListener, private juce::AsyncUpdater
{
public:
    static constexpr int boxId = 4600;

    /** Shows the notices over the screen whenever mayShow gives true (the main screen holds
        them back while its start-up cover is on). */
    DataFolderNotice (juce::Component& screen, std::function<bool()> mayShow);
    ~DataFolderNotice() override;

    /** Takes the notices recorded so far and shows them when no box is shown. */
    void showPending();
    /** As showPending, once the running event is done (the pages it opens lie beneath). */
    void showPendingSoon() { triggerAsyncUpdate(); }
    /** Lays the shown box out again over the whole screen after a resize. */
    void screenResized();
    /** Shows the boxes over this component from now on (nullptr: over the screen again); a box
        shown moves there. The owner names the screen again before the component goes. */
    void setHost (juce::Component* host);

    /** The box shown now, or nullptr. */
    Message_Box* getShownBox() const noexcept { return box.get(); }

private:
    void messageBoxOk (Message_Box*, int) override;
    void messageBoxCancel (Message_Box*, int) override;
    void messageBoxTimeout (Message_Box*, int) override {}
    void handleAsyncUpdate() override;
    void closeBox();
    void openBox (const juce::String& text);
    juce::Component& boxParent() const;

    juce::Component& screen;
    juce::Component::SafePointer<juce::Component> host;
    std::function<bool()> mayShow;
    std::vector<FolderNotice> pending;
    std::unique_ptr<Message_Box> box;
    DeferredPageDelete retired;

    JUCE_DECLARE_NON_COPYABLE (DataFolderNotice)
};
