#pragma once

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>

/** The shared panel painting of the pages, selectors and dialogs: the palette of panel
    colours, textured or flat panel fills with an optional bevel, the image frame set and
    captioned boxes. Owned by the state object and never shown; message thread only. */
class FeelAndLook : public juce::Component
{
public:
    /** Sets the palette and decodes the three panel textures. */
    FeelAndLook();
    ~FeelAndLook() override;

    // The palette: the colours callers pass to fillPanel.
    const juce::Colour screenColour{0xff10181e};  // whole-screen and row backgrounds
    const juce::Colour boxColour{0xff2a2a2a};     // framed boxes
    const juce::Colour pageColour{0xff202328};    // editor pages (textured)
    const juce::Colour captionColour{0xff141414}; // captioned boxes, group boxes
    const juce::Colour editorColour{0xff191919};  // setup editor and arpeggiator backgrounds

    /** Fills (x, y, w, h): with the colour's texture at half size when the colour is one
        of the three texture colours, flat otherwise; then, when asked, the one-pixel
        bevel (black bottom and right, then 0xff575c63 top and left). An empty
        rectangle fills nothing. */
    void fillPanel (juce::Graphics& g, int x, int y, int w, int h, juce::Colour colour, bool bevel);

    /** Draws the frame set around (x, y, w, h): the band lies 2 to 6 pixels outside the
        rectangle and the corners reach 4 pixels into it. Decodes the set on first use. */
    void drawFrame (juce::Graphics& g, int x, int y, int w, int h);

    /** A captioned box 210 pixels high: captionColour, the text in white "Arial" 13 bold
        centred in the top 18 pixels, and light strips down both sides. */
    void drawCaption (juce::Graphics& g, int x, int y, int width, const juce::String& text);

    /** The texture of a texture colour, or an invalid image for any other colour. */
    juce::Image textureFor (juce::Colour colour) const;

    /** The frame set: corners (top left, top right, bottom right, bottom left), then the
        left, right, top and bottom edges. */
    enum FramePiece
    {
        topLeft,
        topRight,
        bottomRight,
        bottomLeft,
        leftEdge,
        rightEdge,
        topEdge,
        bottomEdge,
        framePieceCount
    };

    static constexpr int textureCount = 3;
    static constexpr int mixerImageCount = 14;

    std::array<juce::Image, textureCount> textures;
    std::array<juce::Image, framePieceCount> frameImages;
    bool frameImagesLoaded = false;

    /** Filled and drawn by the 16-channel mixer on first use; kept and released here. */
    std::array<juce::Image, mixerImageCount> mixerImages;
    bool mixerImagesLoaded = false;

private:
    /** The texture of a texture colour scaled to half its size (made on first use). */
    juce::Image halfSizeTexture (juce::Colour colour);

    std::array<juce::Image, textureCount> halfTextures;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FeelAndLook)
};

/** Fills an opaque black w x h box centred on an innerW x innerH object whose top-left
    corner is (x, y): at (x - (w - innerW) / 2, y - (h - innerH) / 2), halves rounded
    toward zero. */
void drawBackingBox (juce::Graphics& g, int x, int y, int w, int h, int innerW, int innerH);
