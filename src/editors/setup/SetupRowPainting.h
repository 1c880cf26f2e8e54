#pragma once

#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class TavCont;

/** The value of one field of a zone's controller or switch table in the multi being edited
    (group 37 or 39, index slot x 10 or slot x 100 + field); 0 without a multi or zone. */
int readZoneTableValue (MidiCntrState* state, int zone, int group, int index);

/** The signed byte at index of the multi's key velocity table; 0 beyond the table. */
int readKeyVelocity (MidiCntrState* state, int index);

/** The page's title at the top left, in bold light grey; leaves that colour and font set. */
void paintSetupPageTitle (juce::Graphics& g, const juce::String& title, float textScale);

/** The captions of the cells that captionShown admits in the current colour and font, each
    centred over its cell with its top captionGap pixels above the cell. */
void paintCellCaptions (juce::Graphics& g, const juce::OwnedArray<TavCont>& cells, int captionGap,
                        const std::function<bool (int)>& captionShown);

/** The panel (in the given colour, without bevel), the row name and the captions of the
    cells that captionShown admits, each centred over its cell with its top captionGap pixels
    above the cell. */
void paintSetupRow (juce::Graphics& g, MidiCntrState* state, juce::Component& row, const juce::String& name,
                    int xOffset, float textScale, int captionGap, const std::function<bool (int)>& captionShown,
                    juce::Colour panel, const juce::OwnedArray<TavCont>& cells);

/** The panel colour of the controller and switch rows. */
constexpr juce::uint32 setupRowPanelColour = 0xff202328;
