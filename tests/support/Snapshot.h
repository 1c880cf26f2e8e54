#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Renders a component (and its children) into an ARGB image without a display. */
juce::Image snapshotOf (juce::Component& component);

/** Writes an image as PNG into the build folder's "test-images" (created), returns the file. */
juce::File saveTestImage (const juce::Image& image, const juce::String& name);

/** The folder test artefacts (screenshots, contact sheets) are written to. */
juce::File testImageFolder();
