#pragma once

/** Gives a whole-window test its X display, before anything opens one. CTest hands such a test
    one of the displays of the resource "displays" (scripts/ctest-displays.sh lists them in
    VX7_TEST_DISPLAYS, the ids d0, d1 ... in that order): DISPLAY is set to it, for the test and
    the applications it starts. Run by CTest without them (no resource spec), the whole-window
    tests take turns on the one display there is, through the lock file that VX7_DISPLAY_LOCK
    names, held until the process ends. Other test binaries are left as they are. */
void takeTestDisplay();
