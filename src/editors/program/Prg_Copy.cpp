/*
 * Copies one layer from a bank program into a layer of the channel's program. Choosing a program
 * in the grid loads its record into a separate edit object and fills the small rows with its
 * layers. A click on a row then copies that layer at once into the channel's program and sends it
 * to the instrument as an object write. hasSource, sourceProgram and sourceName carry the choice
 * between these steps and the status caption.
 */
#include "editors/program/Prg_Copy.h"

#include "editors/program/ButtonLayerSm.h"
#include "editors/program/LayerSumSm.h"
#include "editors/program/ProgramImageCopy.h"
#include "link/MidiCntrState.h"
#include "model/ObjectMessage.h"
#include "model/ProgramImage.h"
#include "widgets/LscrollClass.h"
#include "widgets/QelGrid.h"

namespace
{
// Either of these grid event kinds chooses a source program.
constexpr int chosenKind = 7;
constexpr int selectedKind = 14;
/** A slot this short holds no program to show rows of. */
constexpr int smallestListedProgram = 50;
/** A slot this short (its name and nothing more) is not loaded as a source. */
constexpr int largestEmptySlot = 20;
} // namespace

Prg_Copy::Prg_Copy (MidiCntrState* s, int ch, int layer) : state (s), channel (ch), targetLayer (layer)
{
    // The chosen source is loaded into this object, apart from the channel's own program.
    sourceEdit = std::make_unique<ObjProgramEditClass> (state->objectStore.storeLock);

    exitBut = std::make_unique<QelBut> ("EXIT", exitButtonId, 7, false, 20, 12.0f);
    cancelBut = std::make_unique<QelBut> ("CANCEL", cancelButtonId, 7, false, 20, 12.0f);
    // Both buttons start hidden; EXIT is shown at the end of the constructor, and CANCEL stays
    // hidden here.
    for (auto* b : {exitBut.get(), cancelBut.get()})
    {
        b->setLayoutBounds (0, 0, buttonWidth, buttonHeight);
        addChildComponent (b);
        b->addListener (this);
    }

    layerList = std::make_unique<LayerSumSm> (state);
    layerList->setSize (listWidth, listHeight);
    placeRows (0);
    // The layer list and the status label stay hidden until the first source is chosen.
    addChildComponent (*layerList);
    layerList->addChangeListener (this);

    auto* bank = state->objectStore.programBank != nullptr ? &state->objectStore.programBank->bankData : nullptr;
    programList = std::make_unique<QelGrid> (bank, 0);
    programList->setColumnWidths ({50, 180, 0, 0});
    programList->objectKind = programListKind;
    programList->channel = channel;
    addAndMakeVisible (*programList);
    programList->addChangeListener (this);

    statusLabel = std::make_unique<juce::Label>();
    statusLabel->setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    statusLabel->setColour (juce::Label::textColourId, juce::Colour (0xffdcdcdc));
    statusLabel->setJustificationType (juce::Justification::centredLeft);
    statusLabel->setEditable (false);
    addChildComponent (*statusLabel);

    scrollBar = std::make_unique<LscrollClass>();
    scrollBar->setBoundsAndStyle (0, 0, 36, listHeight, 0, false);
    scrollBar->maximum = 1300;
    addChildComponent (*scrollBar);
    scrollBar->addChangeListener (this);

    exitBut->setVisible (true);
    setBufferedToImage (true);
}

Prg_Copy::~Prg_Copy()
{
    scrollBar->removeChangeListener (this);
    programList->removeChangeListener (this);
    layerList->removeChangeListener (this);
    for (auto* b : {exitBut.get(), cancelBut.get()})
        b->removeListener (this);
}

void Prg_Copy::open (int mainWidth, int mainHeight)
{
    programList->fillFromBank (4, 0);
    isOpen = true;
    setAlwaysOnTop (false);
    // Clearing the flag first makes every open set it anew, not only the first open.
    setAlwaysOnTop (true);
    setVisible (true);
    // The page covers the main area except its bottom 24 pixels.
    setBounds (0, 0, mainWidth, mainHeight - 24);
}

juce::String Prg_Copy::sourceCaption() const
{
    const int row = layerList->selectedRow;
    // Row 2 gives "<source>: layer 3: <layer name>"; before any click, row 0 is used.
    return sourceName + ": layer " + juce::String (row + 1) + ": " + layerList->rows[row]->layerName;
}

void Prg_Copy::placeRows (int offset)
{
    // Rows move inside the list by the raw offset, 40 pixels per row, with no snapping.
    for (int k = 0; k < LayerSumSm::rowCount; ++k)
        layerList->row (k).setBounds (0, LayerSumSm::rowPitch * k - offset, ButtonLayerSm::rowWidth,
                                      ButtonLayerSm::rowHeight);
}

void Prg_Copy::chooseSource (int program)
{
    if (! hasSource)
    {
        layerList->setVisible (true);
        statusLabel->setVisible (true);
        hasSource = true;
        repaint();
    }

    // Without a bank the record is empty, so nothing is loaded and no rows are shown.
    const auto record = state->objectStore.programBank != nullptr
                            ? state->objectStore.programBank->bankData.getRecord (program)
                            : juce::MemoryBlock();
    // A record of 20 bytes or less is not loaded, so the edit object, the bar and the row offset
    // stay as they were.
    if (record.getSize() > (size_t)largestEmptySlot)
    {
        sourceEdit->loadProgram (record);
        const int layers = ProgramImage (ImageBytes (record)).layerCount();
        const bool scrolled = layers >= scrolledLayerCount;
        // The bar appears only from scrolledLayerCount layers on; its maximum reaches the last
        // shown row and is never below scrollMaximum.
        if (scrolled)
        {
            // Far enough for the last row to come into view.
            const int rowsEnd = LayerSumSm::rowPitch * juce::jmin (layers, LayerSumSm::rowCount) -
                                (LayerSumSm::rowPitch - ButtonLayerSm::rowHeight);
            scrollBar->maximum = juce::jmax (scrollMaximum, rowsEnd - listHeight);
        }
        scrollBar->setVisible (scrolled);
        // Every new source starts at its first row, also where the bar is hidden.
        scrollBar->scrollBy (-scrollBar->position);
        placeRows (0);
    }

    sourceProgram = program;
    sourceName = sourceEdit->getName().trim();
    fillRows (record);
    layerList->repaint();
    statusLabel->setText (sourceCaption(), juce::dontSendNotification);
}

void Prg_Copy::fillRows (const juce::MemoryBlock& record)
{
    int shown = 0;
    // Under 50 bytes, no rows are filled and all 32 are hidden. Otherwise layer k is cut from
    // firstLayerByte + layerSize x k for up to 32 layers, and the rows past the last layer are
    // hidden.
    if (record.getSize() >= (size_t)smallestListedProgram)
    {
        shown = juce::jlimit (0, (int)LayerSumSm::rowCount, ProgramImage (ImageBytes (record)).layerCount());
        for (int k = 0; k < shown; ++k)
            layerList->row (k).loadLayer (sliceBytes (
                record, ProgramImage::firstLayerByte + ProgramImage::layerSize * k, ProgramImage::layerSize));
    }
    for (int k = shown; k < LayerSumSm::rowCount; ++k)
        layerList->row (k).setVisible (false);
}

void Prg_Copy::copySelectedLayer()
{
    const int row = layerList->selectedRow;
    // Nothing is copied without a row and a source program.
    if (row < 0 || sourceProgram < 0)
        return;
    const auto bytes = copyProgramLayer (sourceEdit.get(), row);
    if (bytes.isEmpty())
        return;
    // The channel's program is updated before the same bytes are written to the instrument.
    if (auto* target = state->objectStore.channelPrograms[channel])
        target->setLayerData (bytes, targetLayer);

    juce::MemoryBlock message;
    // The sysex goes out only when the message can be built.
    if (MR2Class::buildObjectWrite (ObjectMessage::Header::programObject, channel, ObjectMessage::programLayerPart,
                                    targetLayer, bytes, ObjectMessage::dataFormat, message))
        state->sendSysex (message);
    statusLabel->setText (sourceCaption() + " - Copied.", juce::dontSendNotification);
}

void Prg_Copy::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == programList.get())
    {
        for (auto word : programList->events.drain())
        {
            const auto e = ControlEvent::unpack (word);
            // The program number is the low 16 bits of the event value; when several words arrive,
            // the last choice stands.
            if (e.kind == chosenKind || e.kind == selectedKind)
                chooseSource (e.value & 0xffff);
        }
    }
    else if (source == scrollBar.get())
        placeRows (scrollBar->position);
    else if (source == layerList.get())
    {
        // A click on a row updates the caption and copies straight away.
        statusLabel->setText (sourceCaption(), juce::dontSendNotification);
        copySelectedLayer();
    }
}

void Prg_Copy::buttonClicked (QelBut* source, int buttonId)
{
    // Both buttons post the same exit event, with every other field 0.
    if ((source == exitBut.get() && buttonId == exitButtonId) ||
        (source == cancelBut.get() && buttonId == cancelButtonId))
        events.post (ControlEvent::pack (exitKind, 0, 0, 0, 0));
}

void Prg_Copy::paint (juce::Graphics& g)
{
    if (! isOpen)
        return;
    auto* look = state->feelAndLook.get();
    if (look != nullptr)
        look->fillPanel (g, 0, 0, getWidth(), getHeight(), juce::Colour (0xff2a2a2a), true);
    else
        g.fillAll (juce::Colour (0xff2a2a2a));

    if (hasSource && look != nullptr)
    {
        // The frame is drawn 4 pixels outside the list, and only once there is a source and a
        // look.
        const auto frame = layerList->getBounds().expanded (4);
        look->drawFrame (g, frame.getX(), frame.getY(), frame.getWidth(), frame.getHeight());
    }

    juce::String target;
    if (auto* program = state->objectStore.channelPrograms[channel])
        target = program->getName().trim();
    g.setColour (juce::Colour (0xffeeeeee));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    g.drawText ("Copy to " + target + " Layer " + juce::String (targetLayer + 1) + " From:",
                juce::Rectangle<int> (programList->getX() + 10, programList->getY() - 30, 400, 14),
                juce::Justification::centredLeft, true);
}

void Prg_Copy::resized()
{
    const int h = getHeight();
    // The grid's height is whole 34-pixel rows that fit in h - 60: h = 600 gives 15 rows, 510
    // pixels, and very small heights give 0.
    programList->setBounds (20, 40, 274, juce::jmax (0, (h - 60) / 34) * 34);
    // The list sits 40 pixels right of the grid, the bar 16 right of the list and EXIT 40 right of
    // the bar, all level with the list's top.
    layerList->setTopLeftPosition (programList->getWidth() + 40, 40);
    scrollBar->setBoundsAndStyle (layerList->getRight() + 16, layerList->getY(), 36, layerList->getHeight(), 0, false);
    exitBut->setLayoutBounds (scrollBar->getRight() + 40, layerList->getY(), buttonWidth, buttonHeight);
    statusLabel->setBounds (layerList->getX() + 30, 10, 500, 24);
}
