/*
 * Shared behaviour of the manager's tabs: it paints the frame, lays out the list in whole rows,
 * forwards the list's change messages to the tab's listeners and preview, and keeps one dialog
 * that is created once and reused.
 */
#include "librarian/LibraryTab.h"

#include "link/InstrumentSysex.h"

namespace
{
const juce::Colour background (0xff373535);
const juce::Colour topLine (0xff0a0a0a);
constexpr int topLineY = 4;
constexpr int topLineHeight = 2;
constexpr int listMargin = 20; // the list's height: whole rows of the tab's height less this
} // namespace

LibraryTab::~LibraryTab()
{
    deleteDialog();
}

void LibraryTab::paint (juce::Graphics& g)
{
    g.fillAll (background);
    g.setColour (topLine);
    g.fillRect (0, topLineY, getWidth(), topLineHeight);
}

void LibraryTab::resized()
{
    auto& list = tabList();
    list.setRowWidth (listRowWidth);
    // Integer division drops any partial row, so the list's height is always a whole number of
    // rows.
    list.setBounds (listX, listY, listWidth, QelFile::rowHeight * ((getHeight() - listMargin) / QelFile::rowHeight));
    notifyListeners();
}

void LibraryTab::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    auto& list = tabList();
    if (source != &list)
        return;
    // The list's pending events are cleared before the listeners and preview react.
    list.events.clear();
    notifyListeners();
    showPreview();
}

void LibraryTab::openDialog (bool withText, const juce::String& prompt, const juce::String& text,
                             const juce::String& button1, const juce::String& button2, const juce::String& button3,
                             int requestId)
{
    if (dialog == nullptr)
    {
        dialog = std::make_unique<TextInputCont>();
        // The editor takes only the characters InstrumentSysex allows in a name; a maximum length
        // of 0 sets no length limit.
        dialog->editor.setInputRestrictions (0, InstrumentSysex::nameCharacters());
        addChildComponent (*dialog);
        dialog->addListener (this);
    }
    dialog->editor.setVisible (withText);
    dialog->setBounds (getLocalBounds());
    dialog->setVisible (true);
    dialog->open (prompt, text, button1, button2, button3, requestId);
}

void LibraryTab::closeDialog()
{
    if (dialog == nullptr)
        return;
    dialog->setVisible (false);
    // The dialog is hidden and moved off the tab, but it is kept for the next openDialog.
    dialog->setBounds (-100, -100, 50, 50);
}

void LibraryTab::deleteDialog()
{
    // The dialog stops reporting to the tab before it is destroyed.
    if (dialog != nullptr)
        dialog->removeListener (this);
    dialog.reset();
}
