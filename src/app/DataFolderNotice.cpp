/*
 * Gathers DataFolderFiles notices into a queue and shows them in one message box at a time, over
 * the screen or a host page. The notice callback only triggers an async update, so showPending
 * runs on the message thread. Each OK or cancel closes the box, then shows whatever arrived
 * meanwhile.
 */
#include "app/DataFolderNotice.h"

#include "model/DataFolderFiles.h"

DataFolderNotice::DataFolderNotice (juce::Component& screenIn, std::function<bool()> mayShowIn)
    : screen (screenIn), mayShow (std::move (mayShowIn)), retired (screenIn)
{
    DataFolderFiles::setNoticeCallback ([this] { triggerAsyncUpdate(); });
}

DataFolderNotice::~DataFolderNotice()
{
    // The callback captures this, so it is unset before anything else is torn down.
    DataFolderFiles::setNoticeCallback (nullptr);
    cancelPendingUpdate();
    closeBox();
}

void DataFolderNotice::handleAsyncUpdate()
{
    showPending();
}

void DataFolderNotice::showPending()
{
    for (auto& notice : DataFolderFiles::takeNotices())
        pending.push_back (std::move (notice));
    // Notices are moved into pending even when no box may open, so they wait for a later call.
    if (box != nullptr || pending.empty() || (mayShow && ! mayShow()))
        return;
    // Everything recorded so far in one box: the notices of a kind in one sentence, then their
    // files.
    const auto text = FolderNotice::describe (pending);
    pending.clear();
    openBox (text);
}

juce::Component& DataFolderNotice::boxParent() const
{
    // A host page that has been deleted reads as null through the SafePointer, and the box falls
    // back to the screen.
    return host != nullptr ? *host.getComponent() : screen;
}

void DataFolderNotice::openBox (const juce::String& text)
{
    auto& parent = boxParent();
    box = std::make_unique<Message_Box> (text, boxId, parent.getWidth(), parent.getHeight(),
                                         Message_Box::Buttons::okAlone);
    box->addListener (this);
    box->setAlwaysOnTop (true);
    parent.addAndMakeVisible (*box);
    box->toFront (false);
}

void DataFolderNotice::screenResized()
{
    // The box is built at its parent's size, so reopening it with the same text lays it out again.
    if (box == nullptr || box->getBounds() == boxParent().getLocalBounds())
        return;
    const auto text = box->text;
    closeBox();
    openBox (text);
}

void DataFolderNotice::setHost (juce::Component* newHost)
{
    if (newHost == host.getComponent())
        return;
    host = newHost;
    if (box == nullptr)
        return;
    const auto text = box->text;
    closeBox();
    openBox (text);
}

void DataFolderNotice::closeBox()
{
    if (box == nullptr)
        return;
    box->removeListener (this);
    // The box is on the stack of its button's press: it goes after the press returns.
    retired.close (box);
}

void DataFolderNotice::messageBoxOk (Message_Box*, int)
{
    closeBox();
    showPending();
}

void DataFolderNotice::messageBoxCancel (Message_Box*, int)
{
    closeBox();
    showPending();
}
