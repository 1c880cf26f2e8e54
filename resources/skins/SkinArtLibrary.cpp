// The images of the library screens, in the look of the other list images: the entry list's
// scroll thumb is a 24-pixel grip on the left of its picture, with a soft shadow falling to the
// right into the picture's remaining width.

#include "skins/SkinDrawing.h"

namespace skinart
{
namespace
{

constexpr float gripWidth = 24.0f;

void paintLibraryThumb (Graphics& g, int w, int h)
{
    const auto grip = Rectangle<float> (1.0f, 1.0f, gripWidth, (float)h - 3.0f);
    // shadow: the grip's outline shifted right and down, fading out
    for (int i = 1; i <= 5; ++i)
    {
        g.setColour (Colour (0x00000000).withAlpha (0.12f));
        g.fillRoundedRectangle (grip.translated ((float)i * 1.5f, (float)i * 0.4f), 5.0f);
    }
    g.setColour (Colour (0xff0b0d10));
    g.fillRoundedRectangle (grip, 5.0f);
    g.setGradientFill (
        ColourGradient (Colour (0xff6a727c), grip.getX(), 0.0f, Colour (0xff3d434a), grip.getRight(), 0.0f, false));
    g.fillRoundedRectangle (grip.reduced (1.0f), 4.0f);
    g.setColour (Colour (0x38ffffff));
    g.drawRoundedRectangle (grip.reduced (1.5f), 4.0f, 1.0f);
    // three grip lines across the middle
    const float mid = grip.getCentreY();
    for (int i = -1; i <= 1; ++i)
    {
        g.setColour (Colour (0xff1c2024));
        g.fillRect (Rectangle<float> (grip.getX() + 6.0f, mid + (float)i * 5.0f, gripWidth - 12.0f, 1.0f));
        g.setColour (Colour (0xffb3bcc6));
        g.fillRect (Rectangle<float> (grip.getX() + 6.0f, mid + (float)i * 5.0f - 1.0f, gripWidth - 12.0f, 1.0f));
    }
    juce::ignoreUnused (w);
}
} // namespace

bool drawLibrarySkin (juce::Image& image, const SkinSpec& spec)
{
    if (spec.id != SkinId::libraryThumb)
        return false;
    Graphics g (image);
    paintLibraryThumb (g, spec.width, spec.height);
    return true;
}
} // namespace skinart
