#pragma once

#include "widgets/ControlEventQueue.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <vector>

/** The entry list of an arrangement library: holds the entries of one library file in memory,
    draws them as numbered rows with a scroll bar, keeps the selection and the modified flag,
    and reads and writes the file.

    Each press on a row, popup-menu press and double click queues a ControlEvent word and sends
    a change message; the owner empties `events` on each change message. Everything runs on the
    message thread. */
class QelFile : public juce::Component, public juce::Timer, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    // Event kinds of the queued words.
    static constexpr int kindRowPressed = 7; // value: the selected entry
    static constexpr int kindDoubleClick = 13;
    static constexpr int kindPopupOnName = 91; // popup-menu press left of popupNameEdge
    static constexpr int kindPopupOther = 88;  // popup-menu press from popupNameEdge on
    static constexpr int popupNameEdge = 180;

    // Geometry.
    static constexpr int rowHeight = 34;
    static constexpr int initialRowWidth = 242;
    static constexpr int thumbWidth = 36;
    static constexpr int thumbHeight = 43;
    /** Presses from this far left of the row's right edge on belong to the scroll bar. */
    static constexpr int scrollZoneWidth = 30;
    static constexpr int repeatIntervalMs = 200;

    /** A list whose file is the given one; it is not read here. */
    explicit QelFile (const juce::File& file);
    ~QelFile() override;

    //==============================================================================
    /** Appends an entry made of the name (its first 256 characters) and the payload; sets the
        modified flag. The selection is unchanged. */
    void addEntry (const juce::String& name, const juce::MemoryBlock& payload);
    /** Deletes the selected entry (when there is one), sets the modified flag and resets the
        view. */
    void removeSelected();
    /** Deletes every entry, sets the modified flag and resets the view. */
    void removeAll();
    /** Writes a new name into the selected entry's header (entries of at least 300 bytes);
        sets the modified flag. False, with nothing changed, without such an entry. */
    bool renameSelected (const juce::String& name);
    /** Clears the selection, scrolls to the top and rebuilds the display order 0..n-1. */
    void resetView();

    /** Replaces the entries by those of a library image and sets the modified flag; an image
        that holds no entries changes nothing. Callers reset the view after it. */
    void parseLibraryData (const juce::MemoryBlock& image);
    /** Reads a library file: false, with nothing changed, for a path that names nothing or a
        folder. Otherwise the list holds the file's entries (none for an empty or unreadable
        file, nor for a device, a pipe or a file larger than LibraryFile::largestFile, none of
        which is read), is unmodified and its view reset. The list's own file stays as it is. */
    bool loadFile (const juce::File& path);
    /** Writes the entries as a library file in one step (the old file stays whole when the
        write fails). An empty list is written only when it is modified (cleared, or its last
        entry deleted), so an empty list never overwrites a library it did not clear. True when
        the file holds the list (or nothing was to be written): the modified flag is cleared
        then, and kept on failure. */
    bool saveFile (const juce::File& path);
    /** What a load of a chosen library file did. */
    enum class LoadOutcome
    {
        loaded,     // the list holds the file's entries
        cancelled,  // no file chosen
        refused,    // not an ordinary file, too large or unreadable: nothing changed
        notALibrary // not a well-formed library, or one without entries: nothing changed
    };
    /** Loads a library file the user chose: when it is a well-formed library with entries,
        they replace the list's (unmodified, view reset), and are saved to the list's own file
        like any other entries; the list's own file stays as it is. Anything else changes
        nothing. */
    LoadOutcome loadChosenFile (const juce::File& chosen);
    /** Asks for a library file to open and loads it (loadChosenFile); chosen, when given, gets
        the file chosen. */
    LoadOutcome browseAndLoad (juce::File* chosen = nullptr);
    /** Asks for a file (default name "Untitled") and saves the list to it; the list's own file
        stays as it is. False when the user cancelled or the write failed. */
    bool saveAs();

    //==============================================================================
    const std::vector<juce::MemoryBlock>& getEntries() const noexcept { return entries; }
    int getNumEntries() const noexcept { return (int)entries.size(); }
    int getNumRows() const noexcept { return numRows; }
    int getSelectedRow() const noexcept { return selectedRow; }
    /** The entry of the selected row, -1 for none. */
    int getSelectedEntry() const noexcept { return selectedEntry; }
    /** Whether the selected entry is one of the items (the entries here). */
    bool hasSelectedEntry() const noexcept;
    bool isModified() const noexcept { return modified; }
    void setModified (bool isModified) noexcept { modified = isModified; }
    /** The file the list belongs to: given at construction, never changed. */
    const juce::File& getFile() const noexcept { return file; }

    int getRowWidth() const noexcept { return rowWidth; }
    void setRowWidth (int width);
    int getFirstVisibleRow() const noexcept { return firstVisibleRow; }
    int getScrollPosition() const noexcept { return scrollPosition; }
    /** Rows that fit (whole rows of the list's height), no more than there are. */
    int getVisibleRows() const noexcept;
    /** Scrolls to position s (clamped to 0..rows - visible rows). */
    void scrollTo (int s);

    /** Queued words, drained by the owner. */
    ControlEventQueue events{*this};

    //==============================================================================
    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void timerCallback() override;
    /** The list listens to nothing of its own. */
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

protected:
    /** The items the rows show (one row each after a reset): the entries here. */
    virtual int getNumItems() const noexcept { return (int)entries.size(); }
    /** The name a row shows for an item. */
    virtual juce::String getItemName (int item) const;

private:
    void paintRow (juce::Graphics& g, int row, int y);
    void queueWord (int kind, int value);
    int maxScroll() const noexcept;

    std::vector<juce::MemoryBlock> entries;
    std::vector<int> displayOrder;
    int numRows = 0;
    int selectedRow = -1;
    int selectedEntry = -1;
    int firstVisibleRow = 0;
    int scrollPosition = 0;
    bool modified = false;
    const juce::File file;

    juce::Point<int> pressPosition;
    int pressedColumn = 0;
    int repeatDirection = 0; // -1 up, +1 down
    bool thumbDrag = false;
    bool rowDrag = false;

    int rowWidth = initialRowWidth;
    juce::Image thumb;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QelFile)
};
