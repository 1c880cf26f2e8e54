#pragma once

#include <juce_core/juce_core.h>

/** The folder, inside the user's application-data directory, that holds every file the
    application keeps: "Quessa VX 7". Neither tested nor created. */
juce::File applicationFolder();

/** A file of the application's folder by name. */
juce::File applicationFolderFile (const juce::String& fileName);

// The user's bank files, one builder per file. None of them tests or creates the file.
juce::File programDataFilePath();   // "VX7_Program Data.dat"     (138)
juce::File multiDataFilePath();     // "VX7_Multi Data.dat"       (155)
juce::File fxChainDataFilePath();   // "VX7_FX Chain Data.dat"    (156)
juce::File multiInfoDataFilePath(); // "VX7_Multi Info Data.dat"  (160)
juce::File keyMapDataFilePath();    // "VX7_KeyMap_Data.dat"      (133)
juce::File patIntDataFilePath();    // "VX7_Pat_Int_Data.dat"     (103)
juce::File patShiftDataFilePath();  // "VX7_Pat_Shift_Data.dat"   (163)
juce::File patVelDataFilePath();    // "VX7_Pat_Vel_Data.dat"     (164)
juce::File songDataFilePath();      // "VX7_Song_Data.dat"        (112)
juce::File algDataFilePath();       // "VX7_Alg Data.dat"         (149)
juce::File arpDataFilePath();       // "VX7_Arp_Data.dat"         (168)
