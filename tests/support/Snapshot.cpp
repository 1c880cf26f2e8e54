/*
 * Renders components into images and writes them as PNG files in the build folder's test-images
 * directory. checkSnapshot combines both steps and reports a wrong size or a failed save as a
 * non-fatal failure tagged with the name.
 */
#include "support/Snapshot.h"

#include <gtest/gtest.h>

#ifndef VX7_BINARY_DIR
// Without a build-folder definition, the images go into the current working directory.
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
    // The old file is deleted first because FileOutputStream appends to an existing file.
    file.deleteFile();
    juce::FileOutputStream out (file);
    // If the stream could not open, the file is returned anyway, and checkSnapshot then finds it
    // missing.
    if (out.openedOk())
    {
        juce::PNGImageFormat png;
        png.writeImageToStream (image, out);
    }
    return file;
}

void checkSnapshot (juce::Component& component, int w, int h, const juce::String& name)
{
    const auto image = snapshotOf (component);
    EXPECT_EQ (image.getWidth(), w) << name;
    EXPECT_EQ (image.getHeight(), h) << name;
    EXPECT_TRUE (saveTestImage (image, name).existsAsFile()) << name;
}
