#pragma once

class QelGrid_Prg;

/** The look of the program lists of the program selector and the program panel: a 290-pixel
    row of number and name (two columns shown), 58-pixel rows, no row fill and the lists'
    grey and white text colours. */
void applyProgramListLook (QelGrid_Prg& list);
