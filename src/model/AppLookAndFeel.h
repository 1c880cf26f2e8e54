#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The application's default look: the framework's V4 look with "Arial" resolved to a
    metric-compatible installed face (Liberation Sans), so that text widths and cut-offs
    measure as the layouts expect on every machine. Popup looks derive from it. */
class AppLookAndFeel : public juce::LookAndFeel_V4
{
public:
    AppLookAndFeel();

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;

    /** The face "Arial" resolves to here, with the font's bold and italic kept. */
    static juce::Typeface::Ptr resolveTypeface (const juce::Font& font);
};
