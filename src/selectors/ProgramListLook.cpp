/*
 * Sets every layout and colour field of a selector list in one call, so that the program selector
 * and the program panel lists look alike.
 */
#include "selectors/ProgramListLook.h"

#include "widgets/QelGridBase.h"

void applySelectorListLook (QelGridBase& list, int nameColumnWidth)
{
    list.listWidth = 290;
    // The list starts with no row highlighted and is scrolled to its first row.
    list.highlightedRow = -1;
    list.topRow = 0;
    // Only the first two columns get a width.
    list.setColumnWidths ({40, nameColumnWidth, 0, 0});
    list.rowHeight = 58;
    list.numberFontSize = 14;
    list.nameFontSize = 15;
    list.infoFontSize = 11;
    list.rowColour = 0x00000000;
    list.selectedRowColour = 0x22606060;
    list.numberColour = 0xffaaaaaa;
    list.nameColour = 0xffcccccc;
    list.infoColour = 0xffbbbbbb;
    list.selectedNumberColour = 0xffeeeeee;
    list.selectedNameColour = 0xffffffff;
    list.selectedInfoColour = 0xffffffff;
}

void applyProgramListLook (QelGridBase& list)
{
    applySelectorListLook (list, 232);
}
