/*
 * Builds and paints the mixer's name plates of both kinds. The constructor picks the skin images
 * and the size by kind, setName splits a program name onto two lines, and paint draws the
 * background and then either the program slot (pressed frame, number, name lines, category icon)
 * or the centred category label. A press only marks the slot pressed and repaints. The release
 * clears that and posts a click word to the slot's queue, which its listener reads after the
 * change message.
 */
#include "performance/NameSlot.h"

#include "skins/SkinImages.h"
#include "widgets/CategoryCells.h"
#include "widgets/WidgetPaint.h"

namespace
{
/** A name this short fills line 1 alone. */
constexpr int longestOneLineName = 9;
/** A first word this long (or longer) ends line 1. */
constexpr int shortestFirstWord = 5;

// Each cell of the icon sheet is 100 x 50. paintProgramSlot draws it into the 50 x 25 iconArea, so
// the icon shows at half size.
constexpr int iconCellWidth = 100, iconCellHeight = 50;
const juce::Rectangle<int> iconArea{5, 42, 50, 25};
const juce::Rectangle<int> numberArea{6, 1, 60, 14};
// The two name lines are 13 pixels high but start 11 pixels apart, so they overlap by two pixels.
const juce::Rectangle<int> nameLineArea[2] = {{6, 16, 148, 13}, {6, 27, 148, 13}};
const juce::Rectangle<int> labelArea{0, 1, 58, 16};

// The pressed frame has dark top and left edges and lighter bottom and right edges.
constexpr juce::uint32 pressedTopLeft = 0xff000000, pressedBottomRight = 0xff777777;
} // namespace

NameSlot::NameSlot (int kindIn, int channelIn) : kind (kindIn), channel (channelIn)
{
    if (kind == programSlot)
    {
        background = skinImage (SkinId::mixerSlot);
        iconSheet = skinImage (SkinId::categoryIcons);
        setSize (width, slotHeight);
    }
    else
    {
        background = skinImage (SkinId::mixerLabel);
        setSize (width, labelHeight);
    }
    // Every slot starts with this name: 14 characters with the first blank at index 8, so it
    // splits into "Standard" and "Grand".
    setName ("Standard Grand");
}

NameSlot::~NameSlot() = default;

void NameSlot::setName (const juce::String& name)
{
    const int length = name.length();
    const int firstBlank = name.indexOfChar (' ');
    if (length <= longestOneLineName || firstBlank < 0)
    {
        nameLine1 = name;
        nameLine2 = {};
        return;
    }

    int split = firstBlank;
    // A short first word moves the split to the next blank. For example, "EP Mk II Tines" has its
    // first blank at 2 and the next at 5, giving "EP Mk" and "II Tines".
    if (firstBlank < shortestFirstWord)
    {
        const int nextBlank = name.indexOfChar (firstBlank + 1, ' ');
        // With no further blank the split stays at the short first word: "Ab Strings" gives "Ab"
        // and "Strings".
        if (nextBlank >= 0)
            split = nextBlank;
    }
    nameLine1 = name.substring (0, split);
    nameLine2 = name.substring (split + 1, length);
}

juce::Point<int> NameSlot::iconCell (int categoryIn, int subCategoryIn)
{
    return CategoryCells::listIconCell (categoryIn, subCategoryIn);
}

void NameSlot::mouseDown (const juce::MouseEvent&)
{
    pressed = true;
    repaint();
}

void NameSlot::mouseUp (const juce::MouseEvent&)
{
    pressed = false;
    repaint();
    // The word is posted on every release, even if the pointer has left the slot. Its second and
    // last fields are always 0.
    queue.post (ControlEvent{clickedKind, 0, programGroup, channel, 0});
}

void NameSlot::paint (juce::Graphics& g)
{
    g.drawImageAt (background, 0, 0);
    if (kind == programSlot)
        paintProgramSlot (g);
    else
        paintCategoryLabel (g);
}

void NameSlot::paintProgramSlot (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    // The one-pixel frame is drawn over the background only while the button is held.
    if (pressed)
    {
        g.setColour (juce::Colour (pressedTopLeft));
        g.fillRect (0, 0, w, 1);
        g.fillRect (0, 0, 1, h);
        g.setColour (juce::Colour (pressedBottomRight));
        g.fillRect (0, h - 1, w, 1);
        g.fillRect (w - 1, 0, 1, h);
    }

    g.setColour (numberColour);
    g.setFont (WidgetPaint::arial (10.0f));
    g.drawText (numberText, numberArea, juce::Justification::centredLeft, false);

    g.setColour (nameColour);
    g.setFont (WidgetPaint::arial (11.0f));
    // The name lines are drawn with ellipsis on overflow; the number text is not.
    g.drawText (nameLine1, nameLineArea[0], juce::Justification::centredLeft, true);
    g.drawText (nameLine2, nameLineArea[1], juce::Justification::centredLeft, true);

    // The cell's column and row, multiplied by the cell size, give the source origin. For example,
    // cell (2, 1) is read from (200, 50).
    const auto cell = iconCell (category, subCategory);
    WidgetPaint::drawImagePartCached (g, iconSheet, iconArea.getX(), iconArea.getY(), iconArea.getWidth(),
                                      iconArea.getHeight(), cell.x * iconCellWidth, cell.y * iconCellHeight,
                                      iconCellWidth, iconCellHeight);
}

void NameSlot::paintCategoryLabel (juce::Graphics& g)
{
    g.setColour (labelColour);
    g.setFont (WidgetPaint::arial (10.0f));
    g.drawText (labelText, labelArea, juce::Justification::centred, false);
}
