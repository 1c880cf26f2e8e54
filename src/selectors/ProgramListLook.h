#pragma once

class QelGridBase;

/** The look of the selectors' lists: a 290-pixel row of number and name (two columns shown,
    the name nameColumnWidth wide), 58-pixel rows, no row fill and the lists' grey and white
    text colours. */
void applySelectorListLook (QelGridBase& list, int nameColumnWidth);

/** The look of the program lists of the program selector and the program panel: the
    selectors' look with a 232-pixel name. */
void applyProgramListLook (QelGridBase& list);
