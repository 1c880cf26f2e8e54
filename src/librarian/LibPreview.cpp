/*
 * Draws a library entry's arrangement as a title over sixteen channel rows. channelsOf turns an
 * arrangement record into per-channel rows: each takes its number text, name and category bytes
 * from the program bank slot the channel plays. showArrangement stores those rows with a title,
 * clears `empty` and repaints. paint then draws, for each channel, an outline, a category icon cut
 * from the icon sheet, the channel label, the number and the name.
 */
#include "librarian/LibPreview.h"

#include "librarian/ArrangementPrograms.h"
#include "model/ObjProgramBankClass.h"
#include "model/ProgramImage.h"
#include "skins/SkinImages.h"
#include "widgets/CategoryCells.h"
#include "widgets/WidgetPaint.h"

namespace
{
const juce::Colour background (0xff373535);
const juce::Colour titleText (0xffeeeeee);
const juce::Colour rowOutline (0xff7b7f94);
const juce::Colour labelText (0xffeeeeee);
const juce::Colour numberTextColour (0xddeeeeee);
const juce::Colour nameText (0xffeeeeee);

constexpr float fontSize = 16.0f;
constexpr int titleX = 12, titleY = 2, titleHeight = 30;
// Outlines and icons start three pixels lower than the text rows, which start at firstTextY.
constexpr int firstRowY = 33; // the outline and icon of channel i at firstRowY + rowPitch * i
constexpr int firstTextY = 30;
constexpr int rowPitch = 30;
constexpr int outlineHeight = 26;

// Text columns: x, width (all rows rowPitch high).
constexpr int labelX = 6, labelWidth = 20;
constexpr int numberX = 96, numberWidth = 240;
constexpr int nameX = 138, nameWidth = 300;

// Category icon: a cell of the sheet drawn at half size.
constexpr int iconCellWidth = 100, iconCellHeight = 50;
// The icon is drawn at half the sheet cell's size: a 100 by 50 cell becomes 50 by 25.
constexpr int iconX = 36, iconWidth = 50, iconHeight = 25;

constexpr int numberDigits = 4;

/** A program record's category bytes count only in records of at least this size. */
constexpr int smallestCategorisedRecord = 50;
} // namespace

LibPreview::LibPreview()
{
    categoryIcons = skinImage (SkinId::categoryIcons);
    // The labels "1." to "16." are built once here.
    for (int i = 0; i < numChannels; ++i)
        channelLabels[(size_t)i] = juce::String (i + 1) + ".";
    // Clicks pass through the preview to whatever lies beneath it.
    setInterceptsMouseClicks (false, false);
}

juce::String LibPreview::numberText (int program)
{
    // paddedLeft only pads up to four characters: 7 gives "0007", while 12345 stays "12345".
    return juce::String (program).paddedLeft ('0', numberDigits);
}

void LibPreview::showArrangement (const juce::String& titleIn, const std::array<Channel, numChannels>& channelsIn)
{
    title = titleIn;
    channels = channelsIn;
    empty = false;
    repaint();
}

void LibPreview::paint (juce::Graphics& g)
{
    g.fillAll (background);
    // Stays blank until the first showArrangement.
    if (empty)
        return;
    const int w = getWidth();
    g.setFont (WidgetPaint::arial (fontSize));
    g.setColour (titleText);
    g.drawText (title, titleX, titleY, w, titleHeight, juce::Justification::centredLeft, true);

    for (int i = 0; i < numChannels; ++i)
    {
        const auto& ch = channels[(size_t)i];
        const int y = firstRowY + rowPitch * i;
        g.setColour (rowOutline);
        g.drawRect (0, y - 1, w, outlineHeight, 1);
        // The cell is a position in the sheet's grid, scaled by the cell size to find the source
        // rectangle. Cell (2, 1), for example, reads from x 200, y 50.
        const auto cell = CategoryCells::listIconCell (ch.category, ch.variant);
        WidgetPaint::drawImagePart (g, categoryIcons, iconX, y, iconWidth, iconHeight, cell.x * iconCellWidth,
                                    cell.y * iconCellHeight, iconCellWidth, iconCellHeight);

        const int textY = firstTextY + rowPitch * i;
        g.setColour (labelText);
        g.drawText (channelLabels[(size_t)i], labelX, textY, labelWidth, rowPitch, juce::Justification::centredRight,
                    true);
        g.setColour (numberTextColour);
        g.drawText (ch.number, numberX, textY, numberWidth, rowPitch, juce::Justification::centredLeft, true);
        g.setColour (nameText);
        g.drawText (ch.name, nameX, textY, nameWidth, rowPitch, juce::Justification::centredLeft, true);
    }
}

std::array<LibPreview::Channel, LibPreview::numChannels> LibPreview::channelsOf (const juce::uint8* record,
                                                                                 ObjProgramBankClass& programs)
{
    std::array<Channel, numChannels> result;
    for (int i = 0; i < numChannels; ++i)
    {
        // With no record, every channel shows program 0.
        const int number = record != nullptr ? ArrangementPrograms::program (record, i) : 0;
        auto& ch = result[(size_t)i];
        ch.number = numberText (number);
        ch.name = programs.getProgramName (number);
        // Both the name above and the category bytes below are looked up by the same program
        // number.
        const auto program = programs.bankData.getRecord (number);
        if (program.getSize() >= (size_t)smallestCategorisedRecord)
        {
            ch.category = static_cast<const juce::uint8*> (program.getData())[ProgramImage::categoryByte];
            ch.variant = static_cast<const juce::uint8*> (program.getData())[ProgramImage::secondCategoryByte];
        }
    }
    return result;
}
