// The settings, ports and favourites files: formats, defaults and bad files.
#include "link/FavoritesBlock.h"
#include "link/PortsFile.h"
#include "link/SettingsFile.h"
#include "support/AppDataSandbox.h"

#include <gtest/gtest.h>

namespace
{
// Keeps one byte of each value, the first in memory. Every value used here fits in a byte, so 0x0f
// gives the single byte 0x0f.
juce::MemoryBlock bytesOf (std::initializer_list<int> values)
{
    juce::MemoryBlock b;
    for (int v : values)
        b.append (&v, 1); // little-endian: the low byte comes first
    return b;
}

juce::MemoryBlock fileBytes (const juce::File& f)
{
    juce::MemoryBlock b;
    f.loadFileAsData (b);
    return b;
}

// Builds count items in the settings file's marks, each holding v and its index; for example,
// items (2) gives "^|v0|^^|v1|^".
juce::String items (int count)
{
    juce::String text;
    for (int i = 0; i < count; ++i)
        text << "^|v" << i << "|^";
    return text;
}
} // namespace

using SettingsFileTest = AppDataTest;

TEST_F (SettingsFileTest, FirstStartWritesAndKeepsTheDefaults)
{
    juce::StringArray settings;
    // With no settings file, load fills the list with 55 defaults and writes them out.
    SettingsFile::load (settings);
    ASSERT_EQ (settings.size(), 55);
    EXPECT_EQ (settings, SettingsFile::defaults());
    EXPECT_EQ (settings[0], "1.0.0 - 0 0 0");
    EXPECT_EQ (settings[4], "100");
    EXPECT_EQ (settings[6], "");
    EXPECT_EQ (settings[47], "1");

    const auto file = sandbox.vx7Folder().getChildFile ("tavripvx7.dat");
    ASSERT_TRUE (file.existsAsFile());
    const auto text = file.loadFileAsString();
    // Each entry is framed by ^| and |^ in order, so an empty entry appears as ^||^.
    EXPECT_TRUE (text.startsWith ("^|1.0.0 - 0 0 0|^^|-1|^^|-1|^^|-1|^^|100|^^|0|^^||^^||^^|1|^^|0|^"));
    EXPECT_EQ (text, joinSettings (SettingsFile::defaults()));
}

TEST_F (SettingsFileTest, FileTextsGiveTheirEntries)
{
    struct Case
    {
        juce::String text;
        int firstKept; // items kept from the text, -1 for the defaults
    };
    // firstKept is how many items survive. With 3 to 55 items each one is kept and the rest read
    // "0", while 200 items are cut to 55. Two items or fewer, or text without marks, give the
    // defaults.
    const Case cases[] = {
        {items (3), 3},
        {items (2), -1},
        {items (55), 55},
        {items (200), 55},
        {"^|1|^", -1},
        {"", -1},
        {"garbage text without items", -1},
    };
    for (const auto& c : cases)
    {
        const auto list = SettingsFile::fromFileText (c.text);
        ASSERT_EQ (list.size(), 55) << c.text;
        if (c.firstKept < 0)
        {
            EXPECT_EQ (list, SettingsFile::defaults()) << c.text;
            continue;
        }
        for (int i = 0; i < 55; ++i)
            EXPECT_EQ (list[i], i < c.firstKept ? "v" + juce::String (i) : juce::String ("0")) << c.text << " #" << i;
    }

    // An item with nothing between its marks is an empty entry.
    EXPECT_EQ (SettingsFile::cutItems ("^|a|^^||^^|c|^"), juce::StringArray ({"a", "", "c"}));
}

TEST_F (SettingsFileTest, EntryNumbers)
{
    // Leading blanks are skipped, digits stop at the first other character and a sign is allowed.
    // Text without digits gives 0, and a value beyond int's range clamps to 2147483647.
    const std::pair<const char*, int> cases[] = {
        {"333", 333}, {"  42abc", 42}, {"-5", -5}, {"+7", 7},
        {"abc", 0},   {"", 0},         {"16", 16}, {"99999999999999", 2147483647},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ (SettingsFile::entryNumber (text), number) << text;
}

TEST_F (SettingsFileTest, SaveWritesEveryEntryAndReadsBackTheFirst55)
{
    juce::StringArray settings;
    SettingsFile::load (settings);
    // 32 extra entries make 87, and save writes all of them.
    for (int i = 0; i < 32; ++i)
        settings.add ("0");
    settings.set (43, "1");
    // A line break inside an entry is written as CR LF and read back that way.
    settings.set (6, "two\nlines");
    ASSERT_TRUE (SettingsFile::save (settings));

    const auto text = SettingsFile::path().loadFileAsString();
    EXPECT_EQ (SettingsFile::cutItems (text).size(), 87);
    EXPECT_TRUE (text.contains ("^|two\r\nlines|^"));

    juce::StringArray again;
    SettingsFile::load (again);
    // load takes only the first 55 of the 87 items.
    ASSERT_EQ (again.size(), 55);
    EXPECT_EQ (again[43], "1");
    EXPECT_EQ (again[6], "two\r\nlines");
}

TEST_F (SettingsFileTest, AFolderInThePlaceOfTheFileGivesDefaultsAndWritesNothing)
{
    // With a folder at the file's path, load falls back to the defaults in place of x, y, z, and
    // save fails without touching the folder.
    SettingsFile::path().createDirectory();
    juce::StringArray settings{"x", "y", "z"};
    SettingsFile::load (settings);
    EXPECT_EQ (settings, SettingsFile::defaults());
    EXPECT_FALSE (SettingsFile::save (settings));
    EXPECT_TRUE (SettingsFile::path().isDirectory());
}

TEST_F (SettingsFileTest, ASaveAfterTheFileWasRemovedStartsFromTheDefaults)
{
    juce::StringArray settings;
    SettingsFile::load (settings);
    // Once the file is gone, save writes the defaults and also resets the list in memory, so the 9
    // set at entry 42 is lost.
    settings.set (42, "9");
    SettingsFile::path().deleteFile();
    EXPECT_TRUE (SettingsFile::save (settings));
    EXPECT_EQ (settings, SettingsFile::defaults());
    EXPECT_EQ (SettingsFile::path().loadFileAsString(), joinSettings (SettingsFile::defaults()));
}

using PortsFileTest = AppDataTest;

TEST_F (PortsFileTest, BytesOfTheNames)
{
    // Each name is followed by its own separator: 0x0f after the input, 0x10 after the output and
    // 0x11 after the third. An empty list leaves only the three separators.
    EXPECT_EQ (PortsFile::encode ({"A", "B", "NONE"}), bytesOf ({'A', 0x0f, 'B', 0x10, 'N', 'O', 'N', 'E', 0x11}));
    EXPECT_EQ (PortsFile::encode ({}), bytesOf ({0x0f, 0x10, 0x11}));

    // Names outside ASCII go out as their UTF-8 bytes and come back unchanged.
    const auto name = juce::String::fromUTF8 ("Caf\xc3\xa9 MIDI \xe2\x99\xaa");
    juce::StringArray back{"x", "y", "z"};
    // decode returns true and replaces the first two names with the ones encoded.
    ASSERT_TRUE (PortsFile::decode (PortsFile::encode ({name, "Out", "NONE"}), back));
    EXPECT_EQ (back[0], name);
    EXPECT_EQ (back[1], "Out");
}

TEST_F (PortsFileTest, ReadingTakesInputAndOutputOnly)
{
    auto file = portsFilePath();
    file.getParentDirectory().createDirectory();
    // The third name C in the file is not read; the list comes back with NONE as its third name.
    file.replaceWithData (bytesOf ({'A', 0x0f, 'B', 0x10, 'C', 0x11}).getData(), 6);

    juce::StringArray names;
    PortsFile::loadOrSave (names, 0);
    EXPECT_EQ (names, juce::StringArray ({"A", "B", "NONE"}));
}

TEST_F (PortsFileTest, MissingShortAndUnreadableFiles)
{
    // Missing: created from three "NONE".
    juce::StringArray names;
    PortsFile::loadOrSave (names, 0);
    // A missing file gives three NONE, and the file is written from them.
    EXPECT_EQ (names, juce::StringArray ({"NONE", "NONE", "NONE"}));
    EXPECT_EQ (fileBytes (portsFilePath()), PortsFile::encode (names));

    // Two bytes or fewer: rewritten from the names in memory.
    portsFilePath().replaceWithData ("\x0f\x10", 2);
    names = {"In", "Out", "NONE"};
    PortsFile::loadOrSave (names, 0);
    EXPECT_EQ (fileBytes (portsFilePath()), PortsFile::encode ({"In", "Out", "NONE"}));

    // No separators, a separator only at byte 0, or the output's before the input's: the names stay.
    for (auto bad :
         {bytesOf ({'a', 'b', 'c', 'd'}), bytesOf ({0x0f, 0x10, 'x', 'y'}), bytesOf ({'a', 0x10, 'b', 0x0f, 'c'})})
    {
        portsFilePath().replaceWithData (bad.getData(), bad.getSize());
        PortsFile::loadOrSave (names, 0);
        EXPECT_EQ (names, juce::StringArray ({"In", "Out", "NONE"}));
        EXPECT_EQ (fileBytes (portsFilePath()), bad) << "an unreadable file is left as it is";
    }

    // A first byte 0 gives an empty input name.
    auto zero = bytesOf ({0, 0x0f, 'B', 0x10, 0x11});
    portsFilePath().replaceWithData (zero.getData(), zero.getSize());
    PortsFile::loadOrSave (names, 0);
    EXPECT_EQ (names[0], "");
    EXPECT_EQ (names[1], "B");

    // Flag 1 writes the names.
    names = {"I", "O", "NONE"};
    // With flag 1 the file is written from the names in memory.
    PortsFile::loadOrSave (names, 1);
    EXPECT_EQ (fileBytes (portsFilePath()), PortsFile::encode (names));
}

using FavoritesBlockTest = AppDataTest;

TEST_F (FavoritesBlockTest, MissingFileGives32EmptyProgramSlotsAndIsNotCreated)
{
    const auto block = FavoritesBlock::load();
    // The 96 bytes are 32 slots of three bytes each, and every kind and number reads 0.
    ASSERT_EQ (block.getSize(), 96u);
    for (int i = 0; i < 32; ++i)
    {
        EXPECT_EQ (FavoritesBlock::kindOf (block, i), 0);
        EXPECT_EQ (FavoritesBlock::numberOf (block, i), 0);
    }
    // Loading alone creates no file.
    EXPECT_FALSE (favoritesFilePath().exists());
}

TEST_F (FavoritesBlockTest, FilesOfAnyLengthBecome96Bytes)
{
    favoritesFilePath().getParentDirectory().createDirectory();
    for (int length : {0, 1, 17, 95, 96, 97, 4000})
    {
        juce::MemoryBlock bytes ((size_t)length, true);
        // Slot 5 starts at byte 5 * 3 = 15: a kind byte of 0, then the number high byte first, so
        // 0x01 0x2c gives 300.
        if (length >= 18)
        {
            bytes[15] = 0; // slot 5: program 300
            bytes[16] = 0x01;
            bytes[17] = 0x2c;
        }
        favoritesFilePath().replaceWithData (bytes.getData(), bytes.getSize());
        const auto block = FavoritesBlock::load();
        ASSERT_EQ (block.getSize(), 96u) << length;
        // Shorter files keep their bytes at the start and longer ones are cut to 96. Slot 5
        // therefore reads 300 from 18 bytes up and 0 below.
        EXPECT_EQ (FavoritesBlock::numberOf (block, 5), length >= 18 ? 300 : 0) << length;
    }
}

TEST_F (FavoritesBlockTest, SlotsRoundTripThroughTheFile)
{
    auto block = FavoritesBlock::load();
    FavoritesBlock::setSlot (block, 0, FavoritesBlock::kindMulti, 12);
    FavoritesBlock::setSlot (block, 31, FavoritesBlock::kindProgram, 8192);
    // setSlot ignores slots outside 0 to 31.
    FavoritesBlock::setSlot (block, 32, 1, 1); // outside: nothing
    FavoritesBlock::setSlot (block, -1, 1, 1);
    ASSERT_TRUE (FavoritesBlock::save (block));
    // save refuses a block of 95 bytes.
    EXPECT_FALSE (FavoritesBlock::save (juce::MemoryBlock (95, true)));

    const auto back = fileBytes (favoritesFilePath());
    ASSERT_EQ (back.getSize(), 96u);
    EXPECT_EQ (back, block);
    // Slot 0 holds kindMulti, which reads as 1.
    EXPECT_EQ ((juce::uint8)back[0], 1);
    EXPECT_EQ (FavoritesBlock::numberOf (back, 0), 12);
    // Slot 31 spans bytes 93 to 95: kindProgram as 0, then 8192 = 0x2000 as 0x20 and 0x00.
    EXPECT_EQ ((juce::uint8)back[93], 0x00);
    EXPECT_EQ ((juce::uint8)back[94], 0x20);
    EXPECT_EQ ((juce::uint8)back[95], 0x00);
    EXPECT_EQ (FavoritesBlock::numberOf (back, 31), 8192);
    // kindOf gives -1 for a slot past 31.
    EXPECT_EQ (FavoritesBlock::kindOf (back, 32), -1);
}
