#pragma once

#include "widgets/CellEventRelay.h"
#include "widgets/ControlEventQueue.h"
#include "widgets/TavCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A setup page made of rows of cells (SetupCellRow or a class derived from it): the rows,
    the layout the editor gives the page, and the relay of the cells' value-list requests
    (kind 19) to the editor through `events`, with the row and cell in listRowIndex and
    listCellIndex. Message thread only. */
template <class Row>
class SetupRowList : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    /** The rectangle the editor gives the page. */
    void setLayout (juce::Rectangle<int> r) { layout = r; }

    /** The cell of the last value-list request, or nullptr. */
    TavCont* valueListCell() const
    {
        if (auto* row = rows[listRowIndex])
            return row->cells[listCellIndex];
        return nullptr;
    }

    ControlEventQueue events{*this};
    int listRowIndex = 0;
    int listCellIndex = 0;
    juce::OwnedArray<Row> rows;
    int rowCount = 0;
    float textScale = 1.0f;
    juce::Rectangle<int> layout{-55, 20, 840, 500};

protected:
    SetupRowList() = default;

    /** Finds the cell among the first rowCount rows that sent a change message and reads its
        words: a value-list request goes on to events and keeps the row and cell. True with
        the row and cell when the cell reported a change the page may act on; false for a
        relayed request and for any other source. */
    bool takeCellChange (const juce::ChangeBroadcaster* source, int& rowIndex, int& cellIndex)
    {
        for (int r = 0; r < rowCount; ++r)
        {
            auto& row = *rows[r];
            const int i = indexOfCell (row.cells, source);
            if (i < 0)
                continue;
            if (relayValueListRequest (row.cells[i]->events, events))
            {
                listRowIndex = r;
                listCellIndex = i;
                return false;
            }
            rowIndex = r;
            cellIndex = i;
            return true;
        }
        return false;
    }
};
