/*
 * Maps pointer x to notes, and notes to x, on a scaled miniature keyboard image, and shades
 * everything outside the 24-semitone window that starts at noteValue. A press or drag sets
 * noteValue and octave and repaints; only the release sends the change message.
 */
#include "performance/OctaveKeyClass.h"

#include "skins/SkinImages.h"

namespace
{
// The x offset of each semitone within one 25-pixel octave, at scale 1.
constexpr int noteOffset[12] = {0, 4, 6, 9, 10, 11, 14, 16, 20, 22, 23, 26};
constexpr int whiteStep[7] = {0, 1, 2, 2, 3, 4, 5};
} // namespace

OctaveKeyClass::OctaveKeyClass() : image (skinImage (SkinId::miniKeyboard))
{
}

OctaveKeyClass::~OctaveKeyClass() = default;

int OctaveKeyClass::noteAt (int x) const
{
    if (x < 0 || x > getWidth())
        return -1;
    // At scale 1, x = 100 gives w ≈ 20.99 white-key units, so o = 2 and r = 6. whiteStep then adds
    // 5, making w ≈ 25.99, and the note is 25 + 10 = 35.
    double w = ((double)x / scale - 25.0 * scale) / 3.573;
    const int o = (int)(w / 7.0);
    const int r = (int)(w - 7.0 * o);
    if (r >= 0 && r < 7)
        w += whiteStep[r];
    return juce::jlimit (0, 127, (int)w + 5 * o);
}

int OctaveKeyClass::noteX (int n) const
{
    return (int)(scale * (float)(25 * (n / 12) + noteOffset[n % 12]));
}

void OctaveKeyClass::mouseDown (const juce::MouseEvent& e)
{
    const int note = noteAt (e.x);
    if (note < 0)
        return;
    noteValue = note;
    // Multiplying by 43 and shifting right by 9 divides by about 11.9. For example, note 60 gives
    // 2580 >> 9 = 5.
    octave = note * 43 >> 9;
    repaint();
}

void OctaveKeyClass::mouseUp (const juce::MouseEvent&)
{
    sendChangeMessage();
}

void OctaveKeyClass::paint (juce::Graphics& g)
{
    g.drawImage (image, 0, 0, (int)(269.0f * scale), (int)(18.0f * scale), 0, 0, image.getWidth(), image.getHeight());
    g.setColour (juce::Colour (0x66000000));
    const int h = getHeight();
    // Two fills shade the keyboard: one left of noteValue and one from noteValue + 24 to the right
    // edge.
    g.fillRect (0, 0, noteX (noteValue), h);
    const int right = noteX (noteValue + 24);
    g.fillRect (right, 0, (int)(270.0f * scale), h);
}
