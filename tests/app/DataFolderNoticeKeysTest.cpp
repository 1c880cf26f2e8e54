// The data folder's notices over the real main screen in its window close with the keys a user
// presses on a message with one button: Return on one box, Escape on the next, each given to the
// window's peer as the display gives a key.
#include "EndToEndSession.h"
#include "app/AboutPanel.h"
#include "app/DataFolderNotice.h"
#include "model/BankFilePaths.h"
#include "model/DataFolderFiles.h"
#include "widgets/Message_Box.h"

namespace
{
struct DataFolderNoticeKeysTest : EndToEndSession
{
    juce::Component& window() const { return *screen().getTopLevelComponent(); }

    /** A key as the window's peer gets it from the display: it goes to the focused component. */
    void press (int keyCode)
    {
        window().getPeer()->handleKeyPress (juce::KeyPress (keyCode));
        pumpFor (20);
    }
};
} // namespace

TEST_F (DataFolderNoticeKeysTest, ReturnClosesANoticeAndEscapeTheNextOne)
{
    ASSERT_TRUE (applicationFolder().createDirectory());
    const auto songs = songDataFilePath();
    ASSERT_TRUE (songs.replaceWithText ("the user's songs"));
    DataFolderFiles::setAccess ({[songs] (const juce::File& f) { return f == songs; }, {}});

    start();
    ASSERT_NE (closeCoverUntilANoticeShows(), nullptr);
    auto& notice = *screen().getDataFolderNotice();
    const auto firstText = FolderNotice::keptAside (songs.getFileName(), songs.getFileName() + ".unreadable").text();
    ASSERT_EQ (notice.getShownBox()->text, firstText);

    // The window in front with the focus, the display's focus events handled: the box has the
    // keyboard, whatever had it before.
    window().toFront (true);
    ASSERT_TRUE (pumpUntil ([this] { return window().getPeer()->isFocused(); }, 10000)) << "the window has the focus";
    handleQueuedWindowEvents();
    ASSERT_TRUE (pumpUntil ([&] { return notice.getShownBox()->hasKeyboardFocus (false); }, 2000))
        << "the box has the keyboard";

    // A notice that comes while the box shows waits for a box of its own.
    const auto arpeggios = arpDataFilePath();
    DataFolderFiles::markUnreadable (arpeggios, DataFolderFiles::Keep::inPlace);
    pumpFor (100);
    ASSERT_EQ (notice.getShownBox()->text, firstText);

    // Return closes the box, as OK does: the next notice shows, and takes the keyboard.
    press (juce::KeyPress::returnKey);
    ASSERT_TRUE (
        pumpUntil ([&] { return notice.getShownBox() == nullptr || notice.getShownBox()->text != firstText; }));
    auto* second = notice.getShownBox();
    ASSERT_NE (second, nullptr);
    EXPECT_EQ (second->text, FolderNotice::leftInPlace (arpeggios.getFileName()).text());
    EXPECT_EQ (second->getParentComponent(), &screen());
    ASSERT_TRUE (pumpUntil ([&] { return second->hasKeyboardFocus (false); }, 2000)) << "the box has the keyboard";

    // Escape closes it; nothing more is told.
    press (juce::KeyPress::escapeKey);
    EXPECT_TRUE (pumpUntil ([&] { return notice.getShownBox() == nullptr; }, 2000)) << "Escape closes the box";
    pumpFor (100);
    EXPECT_EQ (notice.getShownBox(), nullptr);
}
