/*
 * Builds the paths of the application's files under the folder "Quessa VX 7" in the user's
 * application-data directory. Each bank-file builder passes a fixed name to applicationFolderFile.
 * Nothing here checks or creates a file or a folder.
 */
#include "model/BankFilePaths.h"

juce::File applicationFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Quessa VX 7");
}

juce::File applicationFolderFile (const juce::String& fileName)
{
    // The folder and the name are joined into one child path. This gives the same folder as
    // applicationFolder without calling it.
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
        .getChildFile ("Quessa VX 7/" + fileName);
}

juce::File programDataFilePath()
{
    return applicationFolderFile ("VX7_Program Data.dat");
}
juce::File multiDataFilePath()
{
    return applicationFolderFile ("VX7_Multi Data.dat");
}
juce::File fxChainDataFilePath()
{
    return applicationFolderFile ("VX7_FX Chain Data.dat");
}
juce::File multiInfoDataFilePath()
{
    return applicationFolderFile ("VX7_Multi Info Data.dat");
}
juce::File keyMapDataFilePath()
{
    return applicationFolderFile ("VX7_KeyMap_Data.dat");
}
juce::File patIntDataFilePath()
{
    return applicationFolderFile ("VX7_Pat_Int_Data.dat");
}
juce::File patShiftDataFilePath()
{
    return applicationFolderFile ("VX7_Pat_Shift_Data.dat");
}
juce::File patVelDataFilePath()
{
    return applicationFolderFile ("VX7_Pat_Vel_Data.dat");
}
juce::File songDataFilePath()
{
    return applicationFolderFile ("VX7_Song_Data.dat");
}
juce::File algDataFilePath()
{
    return applicationFolderFile ("VX7_Alg Data.dat");
}
juce::File arpDataFilePath()
{
    return applicationFolderFile ("VX7_Arp_Data.dat");
}
