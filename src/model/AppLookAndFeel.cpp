/*
 * Sends font lookups for Arial, and for the framework's default sans-serif name, to Liberation
 * Sans, with the style chosen from the font's bold and italic flags. Every other font goes to the
 * system lookup unchanged.
 */
#include "model/AppLookAndFeel.h"

namespace
{
const char* const kArialStandIn = "Liberation Sans";

bool isArialFamily (const juce::String& name)
{
    // The default sans-serif name is matched too, so a font left at the framework default also
    // measures like Arial.
    return name.equalsIgnoreCase ("Arial") || name == juce::Font::getDefaultSansSerifFontName();
}
} // namespace

AppLookAndFeel::AppLookAndFeel() = default;

juce::Typeface::Ptr AppLookAndFeel::resolveTypeface (const juce::Font& font)
{
    if (isArialFamily (font.getTypefaceName()))
    {
        juce::Font mapped (font);
        mapped.setTypefaceName (kArialStandIn);
        if (font.isBold() && font.isItalic())
            mapped.setTypefaceStyle ("Bold Italic");
        else if (font.isBold())
            mapped.setTypefaceStyle ("Bold");
        else if (font.isItalic())
            mapped.setTypefaceStyle ("Italic");
        else
            mapped.setTypefaceStyle ("Regular");
        return juce::Typeface::createSystemTypefaceFor (mapped);
    }
    return juce::Typeface::createSystemTypefaceFor (font);
}

juce::Typeface::Ptr AppLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    return resolveTypeface (font);
}
