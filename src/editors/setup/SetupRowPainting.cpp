/*
 * Reads single values of the edited multi for setup rows, and paints a row's panel, name and cell
 * captions and a page title. The two readers take the store lock and return 0 when there is no
 * state or no multi; the zone reader also returns 0 for a zone outside the multi's zones.
 * paintSetupRow fills the panel and draws the row name, then takes the caption colour and font
 * from the first cell, so that paintCellCaptions draws every shown caption in that one style.
 */
#include "editors/setup/SetupRowPainting.h"

#include "link/MidiCntrState.h"
#include "model/ImageBytes.h"
#include "widgets/TavCont.h"

int readZoneTableValue (MidiCntrState* state, int zone, int group, int index)
{
    if (state == nullptr || state->objectStore.editMulti == nullptr)
        return 0;
    auto& multi = *state->objectStore.editMulti;
    const juce::ScopedLock sl (multi.getStoreLock());
    if (zone < 0 || zone >= multi.zones.size())
        return 0;
    return multi.zones[zone]->getParameter (group, index);
}

// The index goes straight to ImageBytes over the multi's part5Entries, read under the store lock;
// there is no zone here, as the entries are one block of the multi.
int readKeyVelocity (MidiCntrState* state, int index)
{
    if (state == nullptr || state->objectStore.editMulti == nullptr)
        return 0;
    auto& multi = *state->objectStore.editMulti;
    const juce::ScopedLock sl (multi.getStoreLock());
    return ImageBytes (multi.part5Entries).s8 (index);
}

// The panel is filled through feelAndLook when the state has one, otherwise with a flat colour; a
// row without cells gets its name but no captions, as the caption style is read from cells[0].
void paintSetupRow (juce::Graphics& g, MidiCntrState* state, juce::Component& row, const juce::String& name,
                    int xOffset, float textScale, int captionGap, const std::function<bool (int)>& captionShown,
                    juce::Colour panel, const juce::OwnedArray<TavCont>& cells)
{
    if (state != nullptr && state->feelAndLook != nullptr)
        state->feelAndLook->fillPanel (g, 0, 0, row.getWidth(), row.getHeight(), panel, false);
    else
        g.fillAll (panel);

    g.setColour (juce::Colour (0xffeeeeee));
    g.setFont (juce::Font ("Arial", 12.0f * textScale, juce::Font::bold));
    g.drawText (name, juce::Rectangle<int> (xOffset + 20, 34, 200, 12), juce::Justification::centredLeft, true);

    if (cells.isEmpty())
        return;
    const auto& first = *cells[0];
    g.setColour (first.nameColour);
    g.setFont (juce::Font ("Arial", first.nameFontHeight * textScale, juce::Font::plain));
    paintCellCaptions (g, cells, captionGap, captionShown);
}

void paintSetupPageTitle (juce::Graphics& g, const juce::String& title, float textScale)
{
    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f * textScale, juce::Font::bold));
    g.drawText (title, juce::Rectangle<int> (44, 16, 90, 14), juce::Justification::centredLeft, true);
}

// Each shown caption is a 200 by 12 box centred on its cell and captionGap pixels above the cell's
// top: a cell at x 100, width 60, y 80 with gap 14 has centre 130 and gets the box x 30..230, y
// 66..78. The caller sets colour and font.
void paintCellCaptions (juce::Graphics& g, const juce::OwnedArray<TavCont>& cells, int captionGap,
                        const std::function<bool (int)>& captionShown)
{
    for (int i = 0; i < cells.size(); ++i)
    {
        if (! captionShown (i))
            continue;
        const auto& c = *cells[i];
        const int centre = c.getX() + c.getWidth() / 2;
        g.drawText (c.name, juce::Rectangle<int> (centre - 100, c.getY() - captionGap, 200, 12),
                    juce::Justification::centred, true);
    }
}
