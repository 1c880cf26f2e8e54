// The arrangement menu: the current arrangement saved to a file (replacing one in a single
// step) and loaded back; a cancelled dialog, a folder and a file too short for the state change
// nothing.
#include "app/MainComp.h"
#include "link/ParameterTable.h"
#include "link/ProgramStateBlob.h"
#include "link/QuessaAudioProcessor.h"
#include "model/FileMan.h"
#include "support/AppDataSandbox.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace
{
// Fixture that drives MainComp's arrangement menu on a real processor, with the file dialog
// replaced so that each test sets the answer and can inspect every question the menu asks.
class MainCompArrangementMenuTest : public AppDataTest
{
protected:
    MainCompArrangementMenuTest()
    {
        FileMan::setDialogStandIn (
            [this] (int direction, int mode, const juce::String& defaultName, juce::String& chosen)
            {
                asked.push_back ({direction, mode, defaultName});
                if (answer.isEmpty())
                    return false;
                chosen = answer;
                return true;
            });
    }

    ~MainCompArrangementMenuTest() override { FileMan::setDialogStandIn ({}); }

    struct Question
    {
        int direction, mode;
        juce::String defaultName;
    };

    juce::MemoryBlock currentState()
    {
        juce::MemoryBlock blob;
        processor.getCurrentProgramStateInformation (blob);
        return blob;
    }

    // Channel 1's program sits in strip row 0; the tests set it to a marker value (300, 44, 45)
    // and read it back to tell whether a load changed the state.
    int programOfChannel1() const
    {
        return processor.state.parameterTable.value (ParameterTable::stripRow (0, ParameterTable::program));
    }

    QuessaAudioProcessor processor;
    // Declared after processor because members are built in declaration order and the screen is
    // given the processor's address.
    MainComp screen{&processor};
    juce::String answer;
    std::vector<Question> asked;
    juce::File folder = sandbox.home().getChildFile ("arrangements");
};
} // namespace

TEST_F (MainCompArrangementMenuTest, SaveReplacesTheFileAndLoadBringsTheArrangementBack)
{
    ASSERT_TRUE (folder.createDirectory());
    const auto file = folder.getChildFile ("Live set.vx7_arr");
    // A file already at the chosen path, so the save has to replace it; the count of child files
    // afterwards shows that nothing else stays beside it.
    ASSERT_TRUE (file.replaceWithText ("an older file"));
    processor.state.parameterTable.setValue (ParameterTable::stripRow (0, ParameterTable::program), 300);

    answer = file.getFullPathName();
    screen.arrangementMenuChosen (MainComp::saveArrangementItem);
    ASSERT_EQ (asked.size(), 1u);
    EXPECT_EQ (asked[0].direction, FileMan::saveDirection);
    EXPECT_EQ (asked[0].mode, 108);
    EXPECT_EQ (asked[0].defaultName, "Untitled");
    juce::MemoryBlock written;
    ASSERT_TRUE (file.loadFileAsData (written));
    EXPECT_EQ (written.getSize(), (size_t)ProgramStateBlob::size);
    // The file holds exactly ProgramStateBlob::size bytes, equal to the processor's current state.
    EXPECT_EQ (written, currentState());
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 1) << "no temporary file left";

    // The program is moved to 12 before loading, so reading 300 afterwards can only come from the
    // file.
    processor.state.parameterTable.setValue (ParameterTable::stripRow (0, ParameterTable::program), 12);
    screen.arrangementMenuChosen (MainComp::loadArrangementItem);
    ASSERT_EQ (asked.size(), 2u);
    EXPECT_EQ (asked[1].direction, FileMan::openDirection);
    EXPECT_EQ (asked[1].mode, 8);
    EXPECT_EQ (asked[1].defaultName, "");
    EXPECT_EQ (programOfChannel1(), 300);
}

TEST_F (MainCompArrangementMenuTest, CancelsFoldersAndShortFilesChangeNothing)
{
    ASSERT_TRUE (folder.createDirectory());
    processor.state.parameterTable.setValue (ParameterTable::stripRow (0, ParameterTable::program), 44);

    // A cancelled save writes nothing; a cancelled load loads nothing.
    answer = {};
    // With answer empty, both questions are still asked and counted, but each is cancelled.
    screen.arrangementMenuChosen (MainComp::saveArrangementItem);
    screen.arrangementMenuChosen (MainComp::loadArrangementItem);
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
    EXPECT_EQ (programOfChannel1(), 44);

    // A folder chosen for either stays a folder.
    const auto sub = folder.getChildFile ("sub.vx7_arr");
    ASSERT_TRUE (sub.createDirectory());
    answer = sub.getFullPathName();
    screen.arrangementMenuChosen (MainComp::saveArrangementItem);
    EXPECT_TRUE (sub.isDirectory());
    screen.arrangementMenuChosen (MainComp::loadArrangementItem);
    EXPECT_EQ (programOfChannel1(), 44);

    // A file with the right header but shorter than the header and one arrangement.
    auto state = currentState();
    const auto shortFile = folder.getChildFile ("short.vx7_arr");
    // One byte short of ProgramStateBlob::size: the leading bytes match a real state but the
    // content is cut, so marker 45 must survive the load.
    ASSERT_TRUE (shortFile.replaceWithData (state.getData(), (size_t)ProgramStateBlob::size - 1));
    processor.state.parameterTable.setValue (ParameterTable::stripRow (0, ParameterTable::program), 45);
    answer = shortFile.getFullPathName();
    screen.arrangementMenuChosen (MainComp::loadArrangementItem);
    EXPECT_EQ (programOfChannel1(), 45);

    // A file of another kind.
    const auto other = folder.getChildFile ("other.vx7_arr");
    // 400 zero bytes, a file whose leading bytes are not those of a saved state.
    juce::MemoryBlock junk (400, true);
    ASSERT_TRUE (other.replaceWithData (junk.getData(), junk.getSize()));
    answer = other.getFullPathName();
    screen.arrangementMenuChosen (MainComp::loadArrangementItem);
    EXPECT_EQ (programOfChannel1(), 45);

    // A file that does not exist.
    answer = folder.getChildFile ("missing.vx7_arr").getFullPathName();
    screen.arrangementMenuChosen (MainComp::loadArrangementItem);
    EXPECT_EQ (programOfChannel1(), 45);
    // Loading a missing path must not create it.
    EXPECT_FALSE (folder.getChildFile ("missing.vx7_arr").exists());

    screen.arrangementMenuChosen (99); // dismissed: nothing asked
    // Two cancelled questions, two for the folder, then the short file, the other file and the
    // missing file make 7; item 99 asks nothing more.
    EXPECT_EQ (asked.size(), 7u);
}
