// The artwork of the built-in widget images: a dark stage-instrument look over the
// panel palette (screen 0xff10181e, boxes 0xff2a2a2a, pages 0xff202328), with blue
// as the accent of lit and active parts. Most images are drawn at twice the size at
// which the widgets show them. Each family of images has its own source (buttons,
// lists and displays, knobs/faders/wheels, frames and textures, the application's
// chrome); this file hands every table row to the family that draws it.

#include "skins/SkinArt.h"

#include "skins/SkinDrawing.h"

juce::Image renderSkin (SkinId id)
{
    const auto& spec = skinSpec (id);
    juce::Image image (skinIsOpaque (id) ? juce::Image::RGB : juce::Image::ARGB, spec.width, spec.height, true,
                       juce::SoftwareImageType());
    using Family = bool (*) (juce::Image&, const SkinSpec&);
    const Family families[] = {
        skinart::drawButtonSkin,          skinart::drawListAndDisplaySkin, skinart::drawKnobFaderWheelSkin,
        skinart::drawFrameAndTextureSkin, skinart::drawShellSkin,          skinart::drawLibrarySkin,
        skinart::drawProgramEditorSkin,   skinart::drawSetupEditorSkin,    skinart::drawPerformanceSkin,
        skinart::drawMixerSkin,           skinart::drawProgramStripSkin};
    for (auto family : families)
        if (family (image, spec))
            break;
    return image;
}
