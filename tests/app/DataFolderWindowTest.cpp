// The real application on a damaged data folder: it says what it found in its message box and
// keeps the user's file.
#include "DataFolderWindowSteps.h"
#include "model/DataFolderFiles.h"

namespace
{
class DataFolderWindowTest : public DataFolderWindowSteps
{
};
} // namespace

TEST_F (DataFolderWindowTest, AnUnreadableBankFileIsToldOnceAndKeptAsideAtQuitAndLeftoversGo)
{
    const auto folder = sandbox.vx7Folder();
    ASSERT_TRUE (folder.createDirectory());
    const auto bankFile = folder.getChildFile ("VX7_Program Data.dat");
    const juce::String userBytes = "the user's programs, which this run cannot read";
    ASSERT_TRUE (bankFile.replaceWithText (userBytes));
    const ShimInChild unreadable ("VX7_SHIM_UNREADABLE", "VX7_Program Data.dat");
    // A write cut short by an earlier run left its temporary file; this start removes it.
    const auto leftover = folder.getChildFile (".VX7_Multi Data.dat.tmp1a2b3c4d");
    ASSERT_TRUE (leftover.replaceWithText ("part of a bank"));
    ASSERT_TRUE (leftover.setLastModificationTime (juce::Time::getCurrentTime() - juce::RelativeTime::hours (1)));

    startApplication (VX7_APP_PATH);
    juce::Thread::sleep (500);
    // The start-up cover (no instrument answers here) goes with a click; then the box says it.
    ASSERT_TRUE (probe.click (window, 512, 650));
    const auto text = FolderNotice::keptAside ("VX7_Program Data.dat", "VX7_Program Data.dat.unreadable").text();
    juce::Point<int> ok;
    const auto shot = grabUntil ([&] (const juce::Image& s) { return showsMessage (s, {}, 1024, 768, text, &ok); });
    saveTestImage (shot, "unreadable-bank-file-notice");
    ASSERT_TRUE (showsMessage (shot, {}, 1024, 768, text)) << "the message box does not show: " << text;

    EXPECT_FALSE (leftover.exists());

    // OK closes it; nothing more is said.
    ASSERT_TRUE (probe.click (window, ok.x, ok.y));
    const auto after =
        grabUntil ([&] (const juce::Image& s) { return s.getPixelAt (900, 62).getARGB() == 0xff191919u; });
    EXPECT_EQ (after.getPixelAt (900, 62).getARGB(), 0xff191919u) << "the box stays";

    probe.requestClose (window);
    const auto code = app.waitForExit (ChildApp::quitTimeoutMs);
    ASSERT_TRUE (code.has_value());
    EXPECT_EQ (*code, 0);

    // The user's file is kept beside the new bank file, untouched.
    EXPECT_EQ (folder.getChildFile ("VX7_Program Data.dat.unreadable").loadFileAsString(), userBytes);
    ASSERT_TRUE (bankFile.existsAsFile());
    EXPECT_TRUE (bankFile.loadFileAsString().startsWith ("Prog*Bank>")) << "the factory bank is written";
}
