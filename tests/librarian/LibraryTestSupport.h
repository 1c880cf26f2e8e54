#pragma once

// Helpers of the librarian tests: library images, synthetic mouse input, a stand-in for the
// file dialogs, and a write that fails for want of room.

#include "librarian/LibraryEntry.h"
#include "librarian/LibraryFile.h"
#include "librarian/LibraryLengthField.h"
#include "model/FileMan.h"

#include <csignal>
#include <deque>
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>
#include <sys/resource.h>
#include <vector>

namespace libtest
{
/** Bytes of a block as a vector, for comparisons that print. */
inline std::vector<int> bytesOf (const juce::MemoryBlock& b, size_t from = 0, size_t count = (size_t)-1)
{
    std::vector<int> v;
    const auto* p = static_cast<const juce::uint8*> (b.getData());
    for (size_t i = from; i < b.getSize() && i - from < count; ++i)
        v.push_back (p[i]);
    return v;
}

/** A name as a user may type or paste it, with characters no name of the instrument can
    carry (accented letters, a Greek letter, a tab, a delete), and what is left of it in every
    name editor: the printable characters of the instrument's names. */
inline juce::String nameTypedWithForeignCharacters()
{
    return juce::String::fromUTF8 ("Gr\xc3\xa9nd \xce\xa9 ~!{}\t\x7f@9");
}
inline const char* const nameAsTheEditorsTakeIt = "Grnd  ~!{}@9";

inline juce::MemoryBlock block (std::initializer_list<int> bytes)
{
    juce::MemoryBlock b;
    for (int x : bytes)
    {
        const auto c = (juce::uint8)x;
        b.append (&c, 1);
    }
    return b;
}

/** A payload of n bytes, each (seed + i) mod 256. */
inline juce::MemoryBlock payload (int n, int seed)
{
    juce::MemoryBlock b ((size_t)n, false);
    for (int i = 0; i < n; ++i)
        static_cast<juce::uint8*> (b.getData())[i] = (juce::uint8) ((seed + i) & 0xff);
    return b;
}

inline juce::MemoryBlock imageOf (const std::vector<juce::MemoryBlock>& entries)
{
    return LibraryFile::write (entries);
}

inline juce::MouseEvent mouseAt (juce::Component& c, int x, int y, juce::ModifierKeys mods, bool dragged = false,
                                 juce::Point<float> downAt = {})
{
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (source, {(float)x, (float)y}, mods, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &c, &c, now, downAt, now,
                             1, dragged);
}

inline const juce::ModifierKeys leftButton{juce::ModifierKeys::leftButtonModifier};
inline const juce::ModifierKeys rightButton{juce::ModifierKeys::rightButtonModifier};

inline void press (juce::Component& c, int x, int y, juce::ModifierKeys mods = leftButton)
{
    c.mouseDown (mouseAt (c, x, y, mods, false, {(float)x, (float)y}));
}

inline void dragTo (juce::Component& c, int x, int y)
{
    c.mouseDrag (mouseAt (c, x, y, leftButton, true));
}

inline void release (juce::Component& c, int x, int y)
{
    c.mouseUp (mouseAt (c, x, y, leftButton));
}

inline void wheel (juce::Component& c, float deltaY)
{
    juce::MouseWheelDetails d{};
    d.deltaY = deltaY;
    c.mouseWheelMove (mouseAt (c, 1, 1, {}), d);
}

/** Answers the file dialogs while it lives: each dialog takes the next answer (a full path, or
    an empty text for a cancel) and is recorded as (direction, mode, default name). A dialog
    without an answer waiting fails the test and is cancelled. */
class FileDialogAnswers
{
public:
    struct Asked
    {
        int direction;
        int mode;
        juce::String defaultName;
    };

    FileDialogAnswers()
    {
        FileMan::setDialogStandIn (
            [this] (int direction, int mode, const juce::String& defaultName, juce::String& chosen)
            {
                asked.push_back ({direction, mode, defaultName});
                if (answers.empty())
                {
                    ADD_FAILURE() << "a file dialog nobody expected (direction " << direction << ")";
                    return false;
                }
                chosen = answers.front();
                answers.pop_front();
                return chosen.isNotEmpty();
            });
    }
    ~FileDialogAnswers() { FileMan::setDialogStandIn ({}); }

    void choose (const juce::File& f) { answers.push_back (f.getFullPathName()); }
    void cancel() { answers.push_back ({}); }
    bool allAnswered() const { return answers.empty(); }

    std::vector<Asked> asked;

private:
    std::deque<juce::String> answers;
};

/** Runs fn with the file-size limit set low, so any write of more than a few bytes fails as on
    a full disk. */
template <typename Fn> auto withFullDisk (Fn&& fn)
{
    auto oldHandler = std::signal (SIGXFSZ, SIG_IGN);
    rlimit oldLimit{};
    ::getrlimit (RLIMIT_FSIZE, &oldLimit);
    rlimit small = oldLimit;
    small.rlim_cur = 8;
    ::setrlimit (RLIMIT_FSIZE, &small);
    auto result = fn();
    ::setrlimit (RLIMIT_FSIZE, &oldLimit);
    std::signal (SIGXFSZ, oldHandler);
    return result;
}
} // namespace libtest
