#pragma once

#include <iosfwd>
#include <juce_core/juce_core.h>
#include <vector>

/** What the data folder gave that the user is told of: a file of it (or the folder itself) and
    what becomes of it for the rest of the run. The notices of a moment are told together, those
    of one kind in one sentence followed by their files, a quoted name a line. */
struct FolderNotice
{
    /** The kinds, in the order in which they are told. */
    enum class Kind
    {
        folderNotWritable, ///< nothing can be written in the folder: no change is kept in this run
        locksUnsupported,  ///< the folder takes no locks: whether another copy runs on it cannot be told
        notWritable,       ///< a file that cannot be written: its changes are not kept
        leftInPlace,       ///< a file that could not be read and is not written: its changes are not kept
        builtInUsed,       ///< a file that could not be read and is never written: the built-in arrangements stand in
        keptAside          ///< a file that could not be read: kept as asideName before its name is next written
    };

    Kind kind = Kind::folderNotWritable;
    juce::String name;      ///< the file's name; the folder's full path for locksUnsupported
    juce::String asideName; ///< keptAside: the name the file is kept under

    static FolderNotice folderNotWritable();
    static FolderNotice locksUnsupported (const juce::String& folderPath);
    static FolderNotice notWritable (const juce::String& fileName);
    static FolderNotice leftInPlace (const juce::String& fileName);
    static FolderNotice builtInUsed (const juce::String& fileName);
    static FolderNotice keptAside (const juce::String& fileName, const juce::String& asideName);

    /** The notice told on its own: one sentence. */
    juce::String text() const;

    /** Notices told together, kind by kind in the order of Kind, with an empty line between
        kinds: the sentence of a notice alone of its kind; for several of a kind, one sentence
        for all of them, then their files in the order of their names, a quoted name a line
        (with the name it is kept under, where that is not the usual one). Lines are separated
        by '\n'; a notice given twice is told once. */
    static juce::String describe (const std::vector<FolderNotice>& notices);

    bool operator== (const FolderNotice& other) const noexcept;
    bool operator!= (const FolderNotice& other) const noexcept { return ! operator== (other); }
};

using FolderNotices = std::vector<FolderNotice>;

/** The notice's text, for test output. */
std::ostream& operator<< (std::ostream& out, const FolderNotice& notice);
