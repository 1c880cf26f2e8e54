#pragma once

#include "librarian/QelFile.h"
#include "widgets/LibBut.h"
#include "widgets/TextInputCont.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/** What the library manager's tabs share: the tab's frame (background and top line), the list
    placed at the left in whole rows, one name and question dialog made on first use and parked
    when closed, and the list's change messages (the list's words are dropped, the listeners are
    told and the preview follows the selection). Message thread. */
class LibraryTab : public juce::Component,
                   public LibButListener,
                   public textmsgListener,
                   public juce::ChangeListener,
                   public juce::ChangeBroadcaster
{
public:
    static constexpr int tabWidth = 500;
    static constexpr int tabHeight = 600;
    static constexpr int listRowWidth = 302;
    static constexpr int listX = 20, listY = 10;
    static constexpr int listWidth = 334;
    static constexpr int previewGap = 10;

    // The dialog's buttons.
    static constexpr int okButton = 1201; // OK or YES
    static constexpr int cancelButton = 1202;
    static constexpr int noButton = 1200;

    ~LibraryTab() override;

    /** The dialog, nullptr before its first use. */
    TextInputCont* getDialog() noexcept { return dialog.get(); }
    bool isDialogOpen() const noexcept { return dialog != nullptr && dialog->isVisible(); }

    void libButtonClicked (LibBut*, int) override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** Shows the selected row's arrangement in the preview. */
    virtual void showPreview() = 0;

protected:
    LibraryTab() = default;

    /** The tab's list. */
    virtual QelFile& tabList() = 0;
    /** Tells the tab's listeners that the list or its selection may have changed. */
    virtual void notifyListeners() = 0;

    /** Opens the dialog over the whole tab, with its text editor or without. */
    void openDialog (bool withText, const juce::String& prompt, const juce::String& text, const juce::String& button1,
                     const juce::String& button2, const juce::String& button3, int requestId);
    void closeDialog();
    /** Stops listening to the dialog and deletes it (the tab's destructor). */
    void deleteDialog();

    std::unique_ptr<TextInputCont> dialog;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibraryTab)
};
