/*
 * Turns data-folder notices into user-facing text. A fixed table pairs each Kind with its
 * single-file sentence and, for kinds about files, a sentence that introduces a list. text renders
 * one notice. describe groups notices by kind in the table's order and drops exact duplicates. It
 * then renders each group either as separate sentences or as one sentence followed by the sorted
 * quoted names.
 */
#include "model/FolderNotice.h"

#include <algorithm>
#include <ostream>

namespace
{
juce::String quoted (const juce::String& name)
{
    return "\"" + name + "\"";
}

/** The words of a kind: said of one file (after its quoted name), and of several (before
    their names). Kinds without files have only the first. */
struct KindWords
{
    FolderNotice::Kind kind;
    const char* one;
    const char* several;
};

// The table's order is the order describe tells the kinds in, and it matches Kind; a null several
// means each notice of that kind is told as its own sentence.
const KindWords kindWords[] = {
    {FolderNotice::Kind::folderNotWritable, "The data folder cannot be written: changes will not be kept", nullptr},
    {FolderNotice::Kind::locksUnsupported,
     "It cannot be told whether another copy runs on the data folder %: its file system does not support locks",
     nullptr},
    {FolderNotice::Kind::notWritable, " cannot be written: changes will not be kept",
     "These files cannot be written: changes will not be kept:"},
    {FolderNotice::Kind::leftInPlace, " could not be read: it is left as it is, and its changes will not be kept",
     "These files could not be read: they are left as they are, and their changes will not be kept:"},
    {FolderNotice::Kind::builtInUsed, " could not be read: it is left as it is, and the built-in arrangements are used",
     "These files could not be read: they are left as they are, and the built-in arrangements are used:"},
    {FolderNotice::Kind::keptAside,
     " could not be read: it is left as it is, and before it is next written it is kept as ",
     "These files could not be read: each is left as it is, and before it is next written it is kept with "
     "\".unreadable\" added to its name:"}};

const KindWords& wordsOf (FolderNotice::Kind kind)
{
    for (const auto& w : kindWords)
        if (w.kind == kind)
            return w;
    // A kind missing from the table falls back to the first entry's words.
    return kindWords[0];
}

/** The usual name of a file kept aside. */
juce::String usualAsideName (const juce::String& name)
{
    return name + ".unreadable";
}
} // namespace

FolderNotice FolderNotice::folderNotWritable()
{
    return {Kind::folderNotWritable, {}, {}};
}

FolderNotice FolderNotice::locksUnsupported (const juce::String& folderPath)
{
    return {Kind::locksUnsupported, folderPath, {}};
}

FolderNotice FolderNotice::notWritable (const juce::String& fileName)
{
    return {Kind::notWritable, fileName, {}};
}

FolderNotice FolderNotice::leftInPlace (const juce::String& fileName)
{
    return {Kind::leftInPlace, fileName, {}};
}

FolderNotice FolderNotice::builtInUsed (const juce::String& fileName)
{
    return {Kind::builtInUsed, fileName, {}};
}

FolderNotice FolderNotice::keptAside (const juce::String& fileName, const juce::String& asideName)
{
    return {Kind::keptAside, fileName, asideName};
}

juce::String FolderNotice::text() const
{
    const auto& words = wordsOf (kind);
    switch (kind)
    {
    case Kind::folderNotWritable:
        return words.one;
    case Kind::locksUnsupported:
        // The quoted folder path replaces the "%" in the sentence.
        return juce::String (words.one).replace ("%", quoted (name));
    case Kind::keptAside:
        return quoted (name) + words.one + quoted (asideName);
    case Kind::notWritable:
    case Kind::leftInPlace:
    case Kind::builtInUsed:
        break;
    }
    // Example: notWritable("a.x") gives "a.x" in quotes followed by " cannot be written: changes
    // will not be kept".
    return quoted (name) + words.one;
}

juce::String FolderNotice::describe (const std::vector<FolderNotice>& notices)
{
    // Each kind yields zero or more blocks; with no notices the result is an empty string.
    juce::StringArray blocks;
    for (const auto& words : kindWords)
    {
        std::vector<const FolderNotice*> ofKind;
        for (const auto& n : notices)
            if (n.kind == words.kind && std::none_of (ofKind.begin(), ofKind.end(), [&n] (auto* o) { return *o == n; }))
                ofKind.push_back (&n);
        if (ofKind.empty())
            continue;
        // A lone notice, or a kind without a list sentence (folderNotWritable, locksUnsupported),
        // gives one block per notice, so two different folders under locksUnsupported are told in
        // separate blocks.
        if (ofKind.size() == 1 || words.several == nullptr)
        {
            for (const auto* n : ofKind)
                blocks.add (n->text());
            continue;
        }
        // The files in the order of their names, whatever order they were found in.
        std::sort (ofKind.begin(), ofKind.end(),
                   [] (auto* a, auto* b) { return a->name.compareNatural (b->name) < 0; });
        juce::StringArray lines (words.several);
        for (const auto* n : ofKind)
        {
            // For keptAside("a", "a.old") and keptAside("b", "b.unreadable") the lines read "a"
            // (kept as "a.old") and then "b", since only b's aside name is the usual one.
            const bool usual = n->kind != Kind::keptAside || n->asideName == usualAsideName (n->name);
            lines.add (usual ? quoted (n->name) : quoted (n->name) + " (kept as " + quoted (n->asideName) + ")");
        }
        blocks.add (lines.joinIntoString ("\n"));
    }
    // An empty line between kinds.
    return blocks.joinIntoString ("\n\n");
}

bool FolderNotice::operator== (const FolderNotice& other) const noexcept
{
    return kind == other.kind && name == other.name && asideName == other.asideName;
}

std::ostream& operator<< (std::ostream& out, const FolderNotice& notice)
{
    return out << notice.text();
}
