#include "support/Snapshot.h"

#ifndef VX7_BINARY_DIR
#define VX7_BINARY_DIR "."
#endif

juce::Image snapshotOf (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
}

juce::File testImageFolder()
{
    auto dir = juce::File (VX7_BINARY_DIR).getChildFile ("test-images");
    dir.createDirectory();
    return dir;
}

juce::File saveTestImage (const juce::Image& image, const juce::String& name)
{
    auto file = testImageFolder().getChildFile (name.endsWith (".png") ? name : name + ".png");
    file.deleteFile();
    juce::FileOutputStream out (file);
    if (out.openedOk())
    {
        juce::PNGImageFormat png;
        png.writeImageToStream (image, out);
    }
    return file;
}
