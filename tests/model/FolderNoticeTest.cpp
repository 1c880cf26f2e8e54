// What the user reads of the data folder: the notices of a moment told together, those of one
// kind in one sentence followed by their files, a quoted name a line.
#include "model/FolderNotice.h"

#include <gtest/gtest.h>

TEST (FolderNotice, NoticesOfAKindAreToldInOneSentenceThenTheirFiles)
{
    using N = FolderNotice;
    // Each case pairs a set of notices with the exact lines that describe must produce, joined
    // with newlines.
    struct Case
    {
        const char* what;
        FolderNotices notices;
        juce::StringArray lines;
    };
    // A single notice gets a singular sentence with the kept name spelled out. Several notices of
    // one kind share a plural sentence, and each is then quoted on its own line. Names are sorted
    // with numbers by value, so "a 9" comes before "a 10", and without regard to case, so "b.dat"
    // comes before "VX7_Alg". A kept name other than the name with ".unreadable" added is shown in
    // brackets. The kinds follow a fixed order with an empty line between them, a duplicate notice
    // is told once, and an empty set yields no text.
    const Case cases[] = {
        {"one file",
         {N::keptAside ("VX7_Program Data.dat", "VX7_Program Data.dat.unreadable-2")},
         {"\"VX7_Program Data.dat\" could not be read: it is left as it is, and before it is next written it is kept "
          "as \"VX7_Program Data.dat.unreadable-2\""}},
        {"several of a kind, in the order of their names, the unusual kept name given",
         {N::keptAside ("b.dat", "b.dat.unreadable"),
          N::keptAside ("VX7_Alg Data.dat", "VX7_Alg Data.dat.unreadable-3"),
          N::keptAside ("a 10.dat", "a 10.dat.unreadable"), N::keptAside ("a 9.dat", "a 9.dat.unreadable")},
         {"These files could not be read: each is left as it is, and before it is next written it is kept with "
          "\".unreadable\" added to its name:",
          "\"a 9.dat\"", "\"a 10.dat\"", "\"b.dat\"",
          "\"VX7_Alg Data.dat\" (kept as \"VX7_Alg Data.dat.unreadable-3\")"}},
        {"kinds in their order, an empty line between them, each notice once",
         {N::builtInUsed ("preset bank.vx7_arrbank"), N::leftInPlace ("x.dat"), N::notWritable ("Favorites.dat"),
          N::leftInPlace ("w.dat"), N::folderNotWritable(), N::leftInPlace ("x.dat"), N::folderNotWritable()},
         {"The data folder cannot be written: changes will not be kept", "",
          "\"Favorites.dat\" cannot be written: changes will not be kept", "",
          "These files could not be read: they are left as they are, and their changes will not be kept:", "\"w.dat\"",
          "\"x.dat\"", "",
          "\"preset bank.vx7_arrbank\" could not be read: it is left as it is, and the built-in arrangements are "
          "used"}},
        {"a folder that takes no locks is named",
         {N::locksUnsupported ("/home/u/.config/Quessa VX 7"), N::notWritable ("a.dat"), N::notWritable ("b.dat")},
         {"It cannot be told whether another copy runs on the data folder \"/home/u/.config/Quessa VX 7\": its file "
          "system does not support locks",
          "", "These files cannot be written: changes will not be kept:", "\"a.dat\"", "\"b.dat\""}},
        {"nothing", {}, {}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The expected lines are compared as one string.
        EXPECT_EQ (FolderNotice::describe (c.notices), c.lines.joinIntoString ("\n"));
    }
}
