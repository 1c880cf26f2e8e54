/*
 * Builds the 16-channel mixer page and relays its control changes. The constructor loads the
 * shared frame images once, renders one page image (frame, texture, shade, strip outlines,
 * gradient) and hands each strip the clip of that image under it as its background. Strip controls
 * report to controlEvent, which shows the value, sets the parameter through the processor and, for
 * FX chain boxes, posts a word for the main screen; words queued by header slots are moved into
 * the page's queue in changeListenerCallback. showProgram reads the channel program's category
 * bytes under its store lock and then refreshes the strip's other controls from the parameter
 * table.
 */
#include "performance/ChMixerComp.h"

#include "link/FeelAndLook.h"
#include "link/MidiCntrState.h"
#include "link/ParameterTable.h"
#include "link/QuessaAudioProcessor.h"
#include "model/ProgramTexts.h"
#include "performance/MixButt.h"
#include "performance/Mixer_Channel.h"
#include "skins/SkinImages.h"
#include "widgets/QelCont.h"
#include "widgets/WidgetPaint.h"

namespace
{
using P = ParameterTable;

/** The frame set's images, by their slot in the painting resources. */
constexpr SkinId frameSkins[ChMixerComp::frameImageCount] = {
    SkinId::mixerEdgeTop,           SkinId::mixerEdgeBottom,
    SkinId::mixerEdgeLeft,          SkinId::mixerEdgeRight,
    SkinId::mixerCornerTopLeft,     SkinId::mixerCornerTopRight,
    SkinId::mixerCornerBottomRight, SkinId::mixerCornerBottomLeft,
    SkinId::mixerTexture,           SkinId::mixerShade};

// Thickness of each frame edge and the size of each corner image.
constexpr int frameSize = 7;
// The texture is drawn in 5 bands of 114 rows from y 5, covering 5 to 575.
constexpr int textureLeft = 5, textureTop = 5, textureWidth = 974, textureRows = 114, textureCopies = 5;
// The last band fills 575 to 677, inside the bottom frame that starts at 675.
constexpr int lastTextureRows = 102;
constexpr float shadeOpacity = (float)0x44 / 255.0f;
constexpr juce::uint32 gradientFrom = 0x1ac3c3c3, gradientTo = 0x68030403;
const juce::Rectangle<int> gradientArea{0, 0, 976, 626};

constexpr juce::uint32 templateLineColour = 0xff5b5b5b, templateTextColour = 0xffbbbbbb;
const juce::Rectangle<int> templateBoxes[] = {{0, 0, 58, 56}, {0, 78, 58, 108}, {0, 185, 58, 108}, {0, 292, 58, 83}};

/** The number of digits of a program number's text. */
constexpr int programDigits = 4;
/** Where the category and sub-category bytes sit in a program image. */
constexpr int categoryByte = 30, subCategoryByte = 31;

/** The strip controls whose events also tell the main screen (the FX chain boxes). */
bool isFxChainBox (int k)
{
    // k is a control index within a strip, compared with the table's strip sub-ids.
    return k == P::insertChain || k == P::aux1Chain || k == P::aux2Chain;
}

/** A copy of the image, without its alpha channel when every pixel is opaque: drawn, it is then
    copied rather than blended, with the same pixels. */
juce::Image copyWithoutAlphaWhenOpaque (const juce::Image& image)
{
    // Images not in ARGB have no alpha to test and are copied as they are.
    if (image.getFormat() != juce::Image::ARGB)
        return image.createCopy();
    {
        // Scoped so that the read-only bitmap access is released before the image is converted.
        const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
        for (int y = 0; y < data.height; ++y)
        {
            const auto* pixel = reinterpret_cast<const juce::PixelARGB*> (data.getLinePointer (y));
            for (int x = 0; x < data.width; ++x)
                if (pixel[x].getAlpha() != 255)
                    return image.createCopy();
        }
    }
    return image.convertedToFormat (juce::Image::RGB);
}
} // namespace

ChMixerComp::ChMixerComp (QuessaAudioProcessor* p) : processor (p)
{
    auto& look = *processor->state.feelAndLook;
    // The frame images live in the shared FeelAndLook, so only the first page built loads them;
    // each page still renders its own page image.
    if (! look.mixerImagesLoaded)
        loadFrameImages (look);
    pageImage = renderPageImage (look);
    // The page's fill covers it whole: the main screen paints nothing beneath it.
    setOpaque (true);

    header = std::make_unique<MixButt> (processor);
    addAndMakeVisible (*header);

    for (int j = 0; j < channelCount; ++j)
    {
        // Strip j takes the page region at x = 61 x j, y 88, so strip 15 starts at x 915; the clip
        // is taken before the strip exists because its constructor receives it.
        const auto background = copyWithoutAlphaWhenOpaque (pageImage.getClippedImage (
            {stripPitch * j, stripTop, Mixer_Channel::stripWidth, Mixer_Channel::stripHeight}));
        auto strip = std::make_unique<Mixer_Channel> (processor, j, background);
        addAndMakeVisible (*strip);
        // Each header slot's change messages are relayed by changeListenerCallback; the destructor
        // removes these listeners.
        header->slots[(size_t)j]->addChangeListener (this);
        strips[(size_t)j] = std::move (strip);
    }

    // Every strip is taken to expose at least this many controls, since each one is indexed up to
    // it below.
    boundControlCount = Mixer_Channel::boundControlCount; // as strip 0 has them
    const auto& table = processor->state.parameterTable;
    for (auto& strip : strips)
        for (int k = 0; k < boundControlCount; ++k)
        {
            auto& control = *strip->controls[(size_t)k];
            control.addListener (this);
            control.controlId = k;
            control.channel = strip->channel;
            // The control's group is the parameter class of its own strip row, so a value event
            // can be matched to its row.
            control.group = table.parameterClass (P::stripRow (strip->channel, k));
            control.setVisible (true);
        }

    // Keeps the current position and sets the page size.
    setBounds (getX(), getY(), pageWidth, pageHeight);
}

ChMixerComp::~ChMixerComp()
{
    for (auto& strip : strips)
        for (auto& control : strip->controls)
            control->removeListener (this);
    for (auto& slot : header->slots)
        slot->removeChangeListener (this);
}

void ChMixerComp::loadFrameImages (FeelAndLook& look)
{
    for (int i = 0; i < frameImageCount; ++i)
        look.mixerImages[(size_t)i] = skinImage (frameSkins[i]);
    look.mixerImagesLoaded = true;
}

juce::Image ChMixerComp::renderStripTemplate()
{
    // A cleared (transparent) image, so only the outline, boxes and labels cover the page under
    // each strip.
    juce::Image image (juce::Image::ARGB, Mixer_Channel::stripWidth, Mixer_Channel::stripHeight, true);
    juce::Graphics g (image);
    g.setColour (juce::Colour (templateLineColour));
    // The half-pixel inset and one-pixel shrink keep the 1-pixel line inside the image.
    g.drawRoundedRectangle (0.5f, 0.5f, (float)Mixer_Channel::stripWidth - 1.0f,
                            (float)Mixer_Channel::stripHeight - 1.0f, 4.0f, 1.0f);
    for (const auto& box : templateBoxes)
        g.drawRect (box, 1);
    g.setColour (juce::Colour (templateTextColour));
    g.setFont (WidgetPaint::arial (11.0f));
    g.drawText ("Output", 12, 26, 34, 16, juce::Justification::centred, false);
    g.drawText ("Alloc.", 2, 61, 34, 16, juce::Justification::centred, false);
    return image;
}

juce::Image ChMixerComp::renderPageImage (FeelAndLook& look) const
{
    const auto& frame = look.mixerImages;
    const auto frameImage = [&frame] (FrameImage i) -> const juce::Image& { return frame[(size_t)i]; };
    const auto stretch = [] (juce::Graphics& g, const juce::Image& image, int x, int y, int w, int h)
    {
        // A missing skin image leaves its area unpainted.
        if (image.isValid())
            g.drawImage (image, x, y, w, h, 0, 0, image.getWidth(), image.getHeight());
    };

    juce::Image image (juce::Image::ARGB, imageWidth, imageHeight, true);
    juce::Graphics g (image);

    // The frame along the edges, the corners over it.
    stretch (g, frameImage (edgeTop), 0, 0, imageWidth, frameSize);
    stretch (g, frameImage (edgeBottom), 0, imageHeight - frameSize, imageWidth, frameSize);
    stretch (g, frameImage (edgeLeft), 0, 0, frameSize, imageHeight);
    stretch (g, frameImage (edgeRight), imageWidth - frameSize, 0, frameSize, imageHeight);
    // Corners are drawn after the edges so they cover where edges meet.
    g.drawImageAt (frameImage (cornerTopLeft), 0, 0);
    g.drawImageAt (frameImage (cornerTopRight), imageWidth - frameSize, 0);
    g.drawImageAt (frameImage (cornerBottomRight), imageWidth - frameSize, imageHeight - frameSize);
    g.drawImageAt (frameImage (cornerBottomLeft), 0, imageHeight - frameSize);

    // The texture stacked down the page, the last copy cut short.
    const auto& tex = frameImage (texture);
    if (tex.isValid())
    {
        for (int k = 0; k < textureCopies; ++k)
            g.drawImage (tex, textureLeft, textureTop + textureRows * k, textureWidth, textureRows, 0, 0, textureWidth,
                         textureRows);
        g.drawImage (tex, textureLeft, textureTop + textureRows * textureCopies, textureWidth, lastTextureRows, 0, 0,
                     textureWidth, lastTextureRows);
    }

    // The shade is stretched over the whole page at reduced opacity; opacity is reset so the
    // outlines and gradient draw at full strength.
    g.setOpacity (shadeOpacity);
    stretch (g, frameImage (shade), 0, 0, imageWidth, imageHeight);
    g.setOpacity (1.0f);

    const auto stripTemplate = renderStripTemplate();
    // The template is rendered once and drawn at each strip's slot, the same places the
    // constructor clips backgrounds from.
    for (int i = 0; i < channelCount; ++i)
        g.drawImageAt (stripTemplate, stripPitch * i, stripTop);

    g.setGradientFill (juce::ColourGradient (juce::Colour (gradientFrom), 40.0f, 232.0f, juce::Colour (gradientTo),
                                             1168.0f, 616.0f, false));
    // The gradient is drawn last, over the texture and outlines within gradientArea.
    g.fillRect (gradientArea);
    return image;
}

void ChMixerComp::setPageBounds (int x, int y, int width, int height)
{
    // On a 1000-pixel page the strips start at (1000 - 974) / 2 = 13; below 973 they start at 0.
    stripOffset = width < 973 ? 0 : (width - 974) / 2;
    setBounds (x, y, width, height);
    // The header moves with the strips so each slot stays above its strip.
    header->setBounds (stripOffset, 0, width, MixButt::bandHeight);
    for (int i = 0; i < channelCount; ++i)
        strips[(size_t)i]->setBounds (stripOffset + stripPitch * i, stripTop, Mixer_Channel::stripWidth,
                                      Mixer_Channel::stripHeight);
}

Vu_Meter& ChMixerComp::meter (int channel) const
{
    return *strips[(size_t)channel]->meter;
}

juce::String ChMixerComp::programNumberText (int program)
{
    // Pads only: 42 gives 0042, while 12345 keeps all five digits.
    return juce::String (program).paddedLeft ('0', programDigits);
}

void ChMixerComp::showControlValue (int row, int value)
{
    auto& s = processor->state;
    const auto& table = s.parameterTable;
    // Rows of other classes, channels outside 0..15 and sub-ids without a bound control are
    // ignored.
    if (table.parameterClass (row) != P::stripClass)
        return;
    const int c = table.channel (row), k = table.subId (row);
    if (c < 0 || c >= channelCount || k < 0 || k >= boundControlCount)
        return;

    // The shown text comes from the row's display type, so the same value can read differently on
    // different controls.
    const auto text = s.objectStore.getValueText (table.displayType (row), value);
    strips[(size_t)c]->controls[(size_t)k]->setValueAndText (value, text);
}

void ChMixerComp::showProgram (int row, int program)
{
    auto& s = processor->state;
    const auto& table = s.parameterTable;
    const int c = table.channel (row);
    if (table.parameterClass (row) != P::stripClass || c < 0 || c >= channelCount)
        return;

    int category = 0, subCategory = 0;
    juce::String name;
    if (auto* edit = s.objectStore.channelPrograms[c])
    {
        {
            // The lock covers only the byte reads; getName below is called after it is released.
            const juce::ScopedLock sl (edit->getStoreLock());
            const auto* bytes = static_cast<const juce::uint8*> (edit->image.getData());
            const auto size = edit->image.getSize();
            // An image too short to hold a byte reads category 0 for it.
            category = size > (size_t)categoryByte ? bytes[categoryByte] : 0;
            subCategory = size > (size_t)subCategoryByte ? bytes[subCategoryByte] : 0;
        }
        name = edit->getName();
    }

    auto& slot = *header->slots[(size_t)c];
    slot.numberText = programNumberText (program);
    slot.category = category;
    slot.subCategory = subCategory;
    slot.setName (name);
    slot.repaint();

    auto& label = *strips[(size_t)c]->categoryLabel;
    // The category byte is reinterpreted as signed for the short name: a byte of 200 passes -56.
    label.labelText = categoryShortName ((int)(juce::int8)category);
    label.repaint();

    // Every control but the program one is redrawn from the table's current value for its row.
    for (int k = 0; k < boundControlCount; ++k)
        if (k != P::program)
        {
            const int r = P::stripRow (c, k);
            showControlValue (r, table.value (r));
        }
}

void ChMixerComp::refresh (int row, int value)
{
    // The sub-id alone chooses the path: the program row shows a whole program, other bound
    // controls one value.
    const int k = processor->state.parameterTable.subId (row);
    if (k == P::program)
        showProgram (row, value);
    else if (k >= 0 && k < boundControlCount)
        showControlValue (row, value);
}

void ChMixerComp::controlEvent (QelCont* source, ControlEvent event)
{
    int i = -1, j = -1;
    // Finds which strip and control sent the event; the outer loop stops once a match is found.
    for (int c = 0; c < channelCount && i < 0; ++c)
        for (int k = 0; k < boundControlCount; ++k)
            if (strips[(size_t)c]->controls[(size_t)k].get() == source)
            {
                i = c;
                j = k;
                break;
            }
    // Events from controls not on this page are ignored.
    if (i < 0)
        return;

    const int row = P::stripRowsPerChannel * event.channel + event.controlId;
    // Only kinds 1, 6 and 7 carry a value to show and set; other kinds from an FX chain box still
    // reach the post below.
    if (event.kind == 1 || event.kind == 6 || event.kind == 7)
    {
        refresh (row, event.value);
        // The control is updated before the processor is told, so the page shows the value even if
        // setting it triggers further updates.
        processor->setParameterValue (row, event.value);
    }

    if (isFxChainBox (j))
        queue.post (ControlEvent{slotWordKind, 0, j, i, 0});
}

void ChMixerComp::applyControlEvent (ControlEvent event, bool apply)
{
    // Kind 6 is not applied here, unlike in controlEvent.
    if ((event.kind != 1 && event.kind != 7) || ! apply)
        return;
    const int row = P::stripRowsPerChannel * event.channel + event.controlId;
    refresh (row, event.value);
    processor->setParameterValue (row, event.value);
}

void ChMixerComp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (auto& slot : header->slots)
        if (slot.get() == source)
        {
            // Moves the slot's queued words, in order, into the page queue the main screen drains.
            for (auto word : slot->queue.drain())
                queue.post (word);
            return;
        }
}

void ChMixerComp::paint (juce::Graphics& g)
{
    auto& look = *processor->state.feelAndLook;
    // Fills the whole page with the screen colour, as the component is declared opaque; the strips
    // paint their own backgrounds.
    look.fillPanel (g, 0, 0, getWidth(), getHeight(), look.screenColour, false);
}
