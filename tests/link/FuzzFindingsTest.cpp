// Inputs found by the fuzz targets (fuzz/), kept as regression tests.
#include "link/PortsFile.h"
#include "link/SettingsFile.h"
#include "support/AppDataSandbox.h"

#include <gtest/gtest.h>

namespace
{
juce::MemoryBlock bytesOf (std::initializer_list<int> values)
{
    juce::MemoryBlock b;
    for (int v : values)
    {
        const auto c = (juce::uint8)v;
        b.append (&c, 1);
    }
    return b;
}
} // namespace

using FuzzFindingsTest = AppDataTest;

TEST_F (FuzzFindingsTest, PortNamesThatAreNotUtf8ReadAsText)
{
    // Lead bytes without their continuation bytes: read as code page 1252 text, a string the
    // framework can search without reading past its end.
    const auto file = bytesOf ({0xf7, 0xf7, 'A', 0x0f, 'B', 0xf0, 0x10, 'C', 0x11});
    juce::StringArray names{"x", "y", "z"};
    ASSERT_TRUE (PortsFile::decode (file, names));
    EXPECT_TRUE (names[0].endsWith ("A"));
    EXPECT_EQ (names[0].length(), 3);
    EXPECT_EQ (names[1].indexOf ("NONE"), -1);
    EXPECT_EQ (names[1].length(), 2);

    // An output name that begins as a UTF-16 byte-order mark is still read byte by byte.
    const auto marked = bytesOf ({'N',  0x98, 'c', '1',  ' ',  'A', 0xf0, 0xc4, 0x0f, 0xfe, 0xff,
                                  0xff, 0xff, 'I', 0xae, 0xa8, 'c', 0x10, 'N',  0x19, 'N',  0x11});
    juce::StringArray fromMarked{"x", "y", "z"};
    ASSERT_TRUE (PortsFile::decode (marked, fromMarked));
    EXPECT_EQ (fromMarked[1].length(), 8);

    // Written and read again, the names stay.
    juce::StringArray back{"x", "y", "z"};
    ASSERT_TRUE (PortsFile::decode (PortsFile::encode (names), back));
    EXPECT_EQ (back[0], names[0]);
    EXPECT_EQ (back[1], names[1]);
}

TEST_F (FuzzFindingsTest, EmptyInputNameWrittenAndReadAgain)
{
    // The fuzz input: a file whose first byte is 0 gives an empty input name; written back, it
    // must read again with its output name.
    const auto file = bytesOf ({0x00, 0xff, 0xff, 'N', 'E', 0xff, 0xff, 'N', 0x0f, 0xff, 'O', 'N', 'E', '*', 0x10});
    juce::StringArray names{"x", "y", "z"};
    ASSERT_TRUE (PortsFile::decode (file, names));
    EXPECT_EQ (names[0], "");
    EXPECT_EQ (PortsFile::encode ({"", "Out", "NONE"}),
               bytesOf ({0, 0x0f, 'O', 'u', 't', 0x10, 'N', 'O', 'N', 'E', 0x11}));

    juce::StringArray back{"x", "y", "z"};
    ASSERT_TRUE (PortsFile::decode (PortsFile::encode (names), back));
    EXPECT_EQ (back[0], "");
    EXPECT_EQ (back[1], names[1]);

    ASSERT_TRUE (PortsFile::save (names));
    juce::StringArray reread;
    PortsFile::loadOrSave (reread, 0);
    EXPECT_EQ (reread[0], "");
    EXPECT_EQ (reread[1], names[1]);
}

TEST_F (FuzzFindingsTest, SettingsFileOfInvalidUtf8)
{
    // The fuzz input: item markers around lead bytes with no continuation bytes.
    const auto file =
        bytesOf ({0x5e, 0x7c, 0x5e, 0x5e, 0x7c, 0x30, 0x7c, 0x5e, 0x5e, 0x7c, 0x30, 0x7c, 0x5e, 0x5e, 0x7e, 0x30, 0x7c,
                  0xf7, 0xf7, 0xf7, 0xf7, 0xf7, 0xf7, 0xf7, 0xf7, 0x7c, 0x5e, 0xf7, 0x5e, 0x7c, 0x30, 0xf7, 0xf7});
    SettingsFile::path().getParentDirectory().createDirectory();
    ASSERT_TRUE (SettingsFile::path().replaceWithData (file.getData(), file.getSize()));
    juce::StringArray settings;
    SettingsFile::load (settings);
    ASSERT_GE (settings.size(), SettingsFile::readEntries);
    for (auto& entry : settings)
        juce::ignoreUnused (SettingsFile::entryNumber (entry), entry.indexOf ("|^"));
}
