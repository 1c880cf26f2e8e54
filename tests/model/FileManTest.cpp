/*
 * These tests cover the file dialog helper and the text search it relies on. applyMode sets the
 * dialog title and file filters from a mode number, and buildPattern joins the filters with or
 * without a trailing separator. finalSavePath adds the mode's extension unless the name already
 * ends in one. needsOverwriteQuestion decides whether a separate prompt is needed for the path
 * that will actually be written. findTextInData is checked at its edges: the limit on start
 * positions, empty text, partial matches and empty data.
 */
#include "model/FileMan.h"

#include "model/findTextInData.h"
#include "support/AppDataSandbox.h"

#include <gtest/gtest.h>

TEST (FileMan, ModesSetTitleAndFilter)
{
    struct Row
    {
        int mode;
        const char *title, *filter;
    };
    // Modes 8 to 11 load and modes 108 to 111 save, each with one filter.
    const Row rows[] = {
        {8, "Load Arrangement", "*.vx7_arr"},    {9, "Load Arrangements", "*.vx7_arrlib"},
        {10, "Load Arrangement Bank", "*.fxb"},  {11, "Load VST Program", "*.fxp"},
        {108, "Save Arrangement", "*.vx7_arr"},  {109, "Save Arrangements", "*.vx7_arrlib"},
        {110, "Save Arrangement Bank", "*.fxb"}, {111, "Save VST Program", "*.fxp"},
    };
    FileMan fm;
    for (auto& r : rows)
    {
        fm.applyMode (r.mode);
        EXPECT_EQ (fm.title, r.title);
        EXPECT_EQ (fm.filters, juce::StringArray (r.filter));
    }
    fm.applyMode (9);
    EXPECT_EQ (fm.buildPattern (true), "*.vx7_arrlib;");
    EXPECT_EQ (fm.buildPattern (false), "*.vx7_arrlib");
    // An unknown mode clears the filters but leaves the title set by the previous mode.
    fm.applyMode (50); // unknown: no filter, title kept
    EXPECT_TRUE (fm.filters.isEmpty());
    EXPECT_EQ (fm.title, "Load Arrangements");
}

TEST (FileMan, SaveExtensionRule)
{
    FileMan fm;
    fm.applyMode (108);
    // A suffix of two or three characters after the last dot of the file name counts as an
    // extension and is kept. A suffix of one character, or a trailing dot, gets ".vx7_arr"
    // appended.
    EXPECT_EQ (fm.finalSavePath ("/u/set"), "/u/set.vx7_arr");
    EXPECT_EQ (fm.finalSavePath ("/u/set.a"), "/u/set.a.vx7_arr");
    EXPECT_EQ (fm.finalSavePath ("/u/set.abc"), "/u/set.abc");
    EXPECT_EQ (fm.finalSavePath ("/u/set.ab"), "/u/set.ab");
    EXPECT_EQ (fm.finalSavePath ("/u.v/set"), "/u.v/set.vx7_arr"); // a dot in a folder name is no extension
    EXPECT_EQ (fm.finalSavePath ("/u/set."), "/u/set..vx7_arr");
}

class FileManTest : public AppDataTest
{
};

TEST_F (FileManTest, AsksAboutTheFinalPath)
{
    auto chosen = sandbox.home().getChildFile ("song");
    auto final = sandbox.home().getChildFile ("song.vx7_arr");
    // A question is needed only when the final path differs from the chosen one and already
    // exists. Before replaceWithText the file is absent, so the answer is false.
    EXPECT_FALSE (FileMan::needsOverwriteQuestion (chosen.getFullPathName(), final.getFullPathName()));
    final.replaceWithText ("existing");
    EXPECT_TRUE (FileMan::needsOverwriteQuestion (chosen.getFullPathName(), final.getFullPathName()));
    // the dialog itself asked about a path it returned unchanged
    EXPECT_FALSE (FileMan::needsOverwriteQuestion (final.getFullPathName(), final.getFullPathName()));
}

TEST (FindTextInData, Cases)
{
    juce::MemoryBlock data (40, true);
    const char* text = "ABCDEFGHIJKLMNOPQRST";
    // Twenty letters are written at offset 8 of a 40-byte zeroed block.
    data.copyFrom (text, 8, 20);
    EXPECT_EQ (findTextInData (text, data, 200), 8);
    // The third argument limits the start positions that are tried: 8 covers 0 to 7, so a match at
    // 8 is missed, while 9 reaches it.
    EXPECT_EQ (findTextInData (text, data, 8), -1); // positions 0..7 only
    EXPECT_EQ (findTextInData (text, data, 9), 8);
    // Empty search text is never found.
    EXPECT_EQ (findTextInData ("", data, 200), -1);

    // only the first and last character match: not found
    juce::MemoryBlock partial (40, true);
    partial[3] = 'A';
    partial[22] = 'T';
    EXPECT_EQ (findTextInData (text, partial, 200), -1);

    // search length 0 still tests position 0
    EXPECT_EQ (findTextInData ("AB", juce::MemoryBlock ("AB", 2), 0), 0);
    EXPECT_EQ (findTextInData ("AB", juce::MemoryBlock ("A", 1), 10), -1);
    EXPECT_EQ (findTextInData ("AB", {}, 10), -1);
}
