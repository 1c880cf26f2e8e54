#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Renders a component (and its children) into an ARGB image without a display. */
juce::Image snapshotOf (juce::Component& component);

/** Writes an image as PNG into the build folder's "test-images" (created), returns the file. */
juce::File saveTestImage (const juce::Image& image, const juce::String& name);

/** Renders the component, expects a w x h image and saves it as name (saveTestImage); a
    mismatch or a failed save fails the running test. */
void checkSnapshot (juce::Component& component, int w, int h, const juce::String& name);

/** The folder test artefacts (screenshots, contact sheets) are written to. */
juce::File testImageFolder();
