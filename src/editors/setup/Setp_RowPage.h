#pragma once

#include "editors/setup/Multi_Key.h"
#include "editors/setup/Multi_Slider.h"
#include "editors/setup/Multi_Switch.h"
#include "editors/setup/SetupRowList.h"

#include <juce_gui_basics/juce_gui_basics.h>

class LscrollClass;
class MidiCntrState;
class TavCont;

/** One row of a controller page: its caption and its entry in the zone's table. */
struct SetupRowEntry
{
    const char* caption;
    int slot;
};

/** How a controller page fills its background. */
enum class SetupPagePaint
{
    bevelled, ///< the page panel with bevel
    edged,    ///< the page panel without bevel and one-pixel edges
    flat,     ///< plain dark fill
};

/** One line of the table of controller pages: the rows, where they stand, the scroll bar
    and the background. */
struct SetupRowPageSpec
{
    int pageId;
    const SetupRowEntry* rows;
    int rowCount;
    int x0, y0, width, rowHeight; ///< row i at (x0, y0 + rowHeight i, width, rowHeight)
    int shownRows;                ///< rows from this index are built hidden and never shown
    bool scrolls;
    int barX, barY, barW, barH, barMaximum, barWheelStep;
    int scrollFactor; ///< pixels the rows move per step of the bar
    SetupPagePaint paint;
};

/** The table line of a controller page by its page id (2, 3, 4, 8, 9, 12, 13, 14 or 17). */
const SetupRowPageSpec& setupRowPageSpec (int pageId);

/** The offset the rows snap to when the bar is released at position p: the nearest whole
    number of units of p (exactly one half rounds down) times the row height. */
int snappedRowOffset (int position, int unit, int rowHeight);

/** A controller page of the setup editor: rows of one row class stacked as the page's table
    line says, optionally scrolled. The page only routes its cells' events: the cells send
    their own changes, a Mode change re-requests the zone, a Velocity of per-key values asks
    for the key velocity table, and a value-list request (kind 19) goes to the editor through
    `events` with the row and cell in listRowIndex and listCellIndex. Message thread only. */
template <class Row> class Setp_RowPage : public SetupRowList<Row>
{
public:
    Setp_RowPage (MidiCntrState* state, int pageId);
    ~Setp_RowPage() override;

    /** Keeps the zone, indexes the multi's zones and loads every row for the zone. */
    void loadZone (int zone);
    /** Keeps the zone of an arrived key velocity table and refreshes the rows' Vel cells
        (switch and key rows; nothing on controller rows). */
    void refreshKeyCells (int zone);
    /** Puts the rows at the rectangles of the table (offset 0); while scrolling the rows
        are as wide as the layout less 60. */
    void placeRows();

    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    using SetupRowList<Row>::rows;
    using SetupRowList<Row>::rowCount;
    using SetupRowList<Row>::layout;

    MidiCntrState* state;
    const SetupRowPageSpec& spec;
    int zone = 0;
    std::unique_ptr<LscrollClass> scrollBar;
    int scrollOffset = 0;

private:
    void scrolled();
    void cellChanged (Row& row, int cellIndex);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_RowPage)
};

extern template class Setp_RowPage<Multi_Slider>;
extern template class Setp_RowPage<Multi_Switch>;
extern template class Setp_RowPage<Multi_Key>;
