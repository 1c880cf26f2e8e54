#include "app/DataFolderNotice.h"

#include "model/DataFolderFiles.h"

DataFolderNotice::DataFolderNotice (juce::Component& screenIn, std::function<bool()> mayShowIn)
    : screen (screenIn), mayShow (std::move (mayShowIn)), retired (screenIn)
{
    DataFolderFiles::setNoticeCallback ([this] { triggerAsyncUpdate(); });
}

DataFolderNotice::~DataFolderNotice()
{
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
    pending.addArray (DataFolderFiles::takeNotices());
    if (box != nullptr || pending.isEmpty() || (mayShow && ! mayShow()))
        return;
    const auto text = pending[0];
    pending.remove (0);
    openBox (text);
}

void DataFolderNotice::openBox (const juce::String& text)
{
    box = std::make_unique<Message_Box> (text, boxId, screen.getWidth(), screen.getHeight());
    box->addListener (this);
    box->setAlwaysOnTop (true);
    screen.addAndMakeVisible (*box);
    box->toFront (false);
}

void DataFolderNotice::screenResized()
{
    if (box == nullptr || box->getBounds() == screen.getLocalBounds())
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
