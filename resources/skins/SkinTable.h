#pragma once

// The built-in widget images: one row per image with its pixel size and, for strips
// and sheets, the cell grid. The generator draws each image at exactly this size,
// the widgets read their images by id, and the tests check every embedded image
// against this table.

enum class SkinId
{
    pushBody,        // push button body (style 6)
    pushCap,         // push button end cap (style 6)
    pushBodyPressed, // pressed body (style 6)
    pushCapPressed,  // pressed end cap (style 6)
    markerOff,       // marker lamp, off (grey)
    markerOn,        // marker lamp, on (pale blue)
    panelFrame,      // frame of the panel button (style 23)
    panelFaceUnlit,  // unlit face, grey accents
    panelFaceRed,    // lit face, variant 0
    panelFaceBlue,   // lit face, variant 1
    panelFaceCyan,   // lit face, variant 2
    dropDownDark,    // drop-down body (style 24)
    dropDownLight,   // drop-down body (style 25)
    bigKnob,         // endless jog knob disc
    wheelStrip,      // pitch and modulation wheel, 35 frames
    scrollLeft,      // horizontal scroll bar: left arrow
    scrollRight,     // horizontal scroll bar: right arrow
    scrollThumbH,    // horizontal scroll bar: thumb
    scrollUp,        // vertical scroll bar: up arrow
    scrollDown,      // vertical scroll bar: down arrow
    scrollThumbV,    // vertical scroll bar: thumb
    meterColumn,     // level meter column, top row first
    keyStripLarge,   // key-range strip, 49 pixels per octave
    keyStripSmall,   // key-range strip, 35 pixels per octave
    libBody,         // library button body
    libCap,          // library button end cap
    libBodyLit,      // library button body, lit
    libCapLit,       // library button end cap, lit
    listBackground,  // plain object list: background, stretched over the list
    listRow,         // program and multi list: row background (opaque)
    listRowSelected, // program and multi list: selected row background
    categoryIcons,   // category icons, 21 columns by 5 rows of 100 x 50
    multiBadge,      // badge of every multi row
    listThumb,       // object list: scroll thumb
    lcdSheet,        // object display faces, 21 columns by 5 rows of 424 x 208
    lcdCompact,      // compact object display face
    texturePage,     // panel texture of colour 0xff202328 (tileable)
    textureDeep,     // panel texture of colour 0xff191a1e (tileable)
    textureSlate,    // panel texture of colour 0xff424450 (tileable)
    frameTopLeft,    // frame set: corners, edges of a framed area
    frameTopRight,
    frameBottomRight,
    frameBottomLeft,
    frameEdgeLeft,
    frameEdgeRight,
    frameEdgeTop,
    frameEdgeBottom,
    switchFrame,     // two-image switch: frame with its right-hand cap
    switchOff,       // two-image switch: body when off
    switchOn,        // two-image switch: body when on
    knobStrip,       // shared knob, 64 positions of 108 x 108
    knobBack,        // shared knob background
    indicatorStrip,  // fader thumb in three states, state 0 at column 200
    valueBoxBody,    // value box body, rounded left end (value control styles 0 and 8)
    valueBoxEnd,     // value box right end
    valueBoxOverlay, // value box glass overlay, stretched across the box
    faderTrack,      // long fader track (value control style 10)
    faderThumb,      // long fader thumb: cap in the top rows, its shadow below
    drawbarBrown,    // organ drawbars: stem with footage rungs and a pull handle
    drawbarWhite,
    drawbarBlack,
    lampOff,          // indicator lamp, off
    lampOn,           // indicator lamp, on
    lampPressedOff,   // indicator lamp, pressed while off
    lampPressedOn,    // indicator lamp, pressed while on
    lampPressed,      // indicator lamp, pressed (three-image indicator)
    labelPlate,       // label plate of the value control (style 202)
    textPlate,        // text plate of the value control (style 203)
    textPlatePressed, // text plate while pressed
    paramBoxLeft,     // parameter cell value box: left end
    paramBoxBody,     // parameter cell value box: body, stretched
    paramBoxRight,    // parameter cell value box: right end
    paramDropBody,    // parameter cell drop-down value box body
    paramPlate,       // parameter cell two-state plate ("MAIN"/"SEC.", "PRE"/"POST")
    footerStrip,      // main screen: strip behind the footer (rows 48-67 are drawn, stretched)
    windowTools,      // window tools: close, minimise and full screen buttons
    windowToolsLit,   // window tools highlighted, with their symbols
    libraryThumb,     // library entry list: scroll thumb, its shadow on the right
    layerKeyStrip,    // program editor layer rows: keyboard strip, 28 pixels per octave
    layerNameBox,     // program editor layer rows: name box
    setupDropBody,    // setup editor drop-down value box (program, FX chain)
    pianoWhiteUp,     // keyboard panel: white key at rest
    pianoWhiteDown,   // keyboard panel: white key pressed
    pianoBlackUp,     // keyboard panel: black key at rest
    pianoBlackDown,   // keyboard panel: black key pressed
    miniKeyboard,     // keyboard panel octave control: 128 notes, 25 pixels per octave
    keyboardStrip,    // keyboard panel: drag strip, tiled at two scales
    keyboardTexture,  // keyboard panel: left panel texture
    channelStrip,     // CONTROLS page: channel strip background
    smallKnobStrip,   // channel strip: small knob, 64 positions of 25 x 25
    stripThumb,       // channel strip: wheel thumb
    drawbarRail,      // organ editor: the metal rail the drawbars slide out from, stretched
    aboutPicture,     // about panel: the picture, 4:3, drawn at half size (1024 x 768)

    // The mixer: the slot and label backgrounds, then the frame set of its page image.
    mixerSlot,  // program slot background
    mixerLabel, // category label background
    mixerEdgeTop,
    mixerEdgeBottom,
    mixerEdgeLeft,
    mixerEdgeRight,
    mixerCornerTopLeft,
    mixerCornerTopRight,
    mixerCornerBottomRight,
    mixerCornerBottomLeft,
    mixerTexture, // brushed panel texture, stacked down the page
    mixerShade,   // shade stretched over the whole page

    // The channel program strip: the organ panel behind the drawbars and organ switches, and
    // the layered-program panel whose band row divides the strip.
    programStripOrganPanel,
    programStripLayerPanel,
    aboutPictureShown, // about panel: the picture at the size it is drawn (1024 x 768)
    count
};

struct SkinSpec
{
    SkinId id;
    const char* name;
    int width;
    int height;
    int frames;     // cells side by side (1 for a single image)
    int frameLeft;  // column of the first cell
    int frameWidth; // width of one cell
    int framePitch; // distance from one cell to the next
};

inline constexpr SkinSpec skinTable[] = {
    {SkinId::pushBody, "push_body", 200, 40, 1, 0, 200, 200},
    {SkinId::pushCap, "push_cap", 10, 40, 1, 0, 10, 10},
    {SkinId::pushBodyPressed, "push_body_pressed", 200, 40, 1, 0, 200, 200},
    {SkinId::pushCapPressed, "push_cap_pressed", 10, 40, 1, 0, 10, 10},
    {SkinId::markerOff, "marker_off", 19, 12, 1, 0, 19, 19},
    {SkinId::markerOn, "marker_on", 19, 12, 1, 0, 19, 19},
    {SkinId::panelFrame, "panel_frame", 200, 50, 1, 0, 200, 200},
    {SkinId::panelFaceUnlit, "panel_face_unlit", 200, 50, 1, 0, 200, 200},
    {SkinId::panelFaceRed, "panel_face_red", 200, 50, 1, 0, 200, 200},
    {SkinId::panelFaceBlue, "panel_face_blue", 200, 50, 1, 0, 200, 200},
    {SkinId::panelFaceCyan, "panel_face_cyan", 200, 50, 1, 0, 200, 200},
    {SkinId::dropDownDark, "dropdown_dark", 200, 40, 1, 0, 200, 200},
    {SkinId::dropDownLight, "dropdown_light", 200, 40, 1, 0, 200, 200},
    {SkinId::bigKnob, "big_knob", 249, 249, 1, 0, 249, 249},
    {SkinId::wheelStrip, "wheel_strip", 2378, 260, 35, 1, 65, 68},
    {SkinId::scrollLeft, "scroll_left", 16, 16, 1, 0, 16, 16},
    {SkinId::scrollRight, "scroll_right", 16, 16, 1, 0, 16, 16},
    {SkinId::scrollThumbH, "scroll_thumb_h", 42, 16, 1, 0, 42, 42},
    {SkinId::scrollUp, "scroll_up", 16, 16, 1, 0, 16, 16},
    {SkinId::scrollDown, "scroll_down", 16, 16, 1, 0, 16, 16},
    {SkinId::scrollThumbV, "scroll_thumb_v", 16, 42, 1, 0, 16, 16},
    {SkinId::meterColumn, "meter_column", 3, 107, 1, 0, 3, 3},
    {SkinId::keyStripLarge, "key_strip_505", 505, 34, 1, 0, 505, 505},
    {SkinId::keyStripSmall, "key_strip_341", 341, 14, 1, 0, 341, 341},
    {SkinId::libBody, "lib_body", 200, 48, 1, 0, 200, 200},
    {SkinId::libCap, "lib_cap", 10, 48, 1, 0, 10, 10},
    {SkinId::libBodyLit, "lib_body_lit", 200, 48, 1, 0, 200, 200},
    {SkinId::libCapLit, "lib_cap_lit", 10, 48, 1, 0, 10, 10},
    {SkinId::listBackground, "list_background", 246, 360, 1, 0, 246, 246},
    {SkinId::listRow, "list_row", 290, 58, 1, 0, 290, 290},
    {SkinId::listRowSelected, "list_row_selected", 290, 58, 1, 0, 290, 290},
    {SkinId::categoryIcons, "category_icons", 2108, 252, 21, 0, 100, 100},
    {SkinId::multiBadge, "multi_badge", 49, 24, 1, 0, 49, 49},
    {SkinId::listThumb, "list_thumb", 25, 43, 1, 0, 25, 25},
    {SkinId::lcdSheet, "lcd_sheet", 8906, 1040, 21, 0, 424, 424},
    {SkinId::lcdCompact, "lcd_compact", 216, 48, 1, 0, 216, 216},
    {SkinId::texturePage, "texture_202328", 200, 200, 1, 0, 200, 200},
    {SkinId::textureDeep, "texture_191a1e", 200, 200, 1, 0, 200, 200},
    {SkinId::textureSlate, "texture_424450", 200, 200, 1, 0, 200, 200},
    {SkinId::frameTopLeft, "frame_top_left", 10, 10, 1, 0, 10, 10},
    {SkinId::frameTopRight, "frame_top_right", 10, 10, 1, 0, 10, 10},
    {SkinId::frameBottomRight, "frame_bottom_right", 10, 10, 1, 0, 10, 10},
    {SkinId::frameBottomLeft, "frame_bottom_left", 10, 10, 1, 0, 10, 10},
    {SkinId::frameEdgeLeft, "frame_left", 4, 425, 1, 0, 4, 4},
    {SkinId::frameEdgeRight, "frame_right", 4, 425, 1, 0, 4, 4},
    {SkinId::frameEdgeTop, "frame_top", 267, 4, 1, 0, 267, 267},
    {SkinId::frameEdgeBottom, "frame_bottom", 267, 4, 1, 0, 267, 267},
    {SkinId::switchFrame, "switch_frame", 200, 50, 1, 0, 200, 200},
    {SkinId::switchOff, "switch_off", 200, 50, 1, 0, 200, 200},
    {SkinId::switchOn, "switch_on", 200, 50, 1, 0, 200, 200},
    {SkinId::knobStrip, "knob_strip", 7133, 108, 64, 0, 108, 108},
    {SkinId::knobBack, "knob_back", 48, 48, 1, 0, 48, 48},
    {SkinId::indicatorStrip, "indicator_strip", 300, 128, 3, 0, 100, 100},
    {SkinId::valueBoxBody, "value_box_body", 200, 22, 1, 0, 200, 200},
    {SkinId::valueBoxEnd, "value_box_end", 14, 22, 1, 0, 14, 14},
    {SkinId::valueBoxOverlay, "value_box_overlay", 113, 17, 1, 0, 113, 113},
    {SkinId::faderTrack, "fader_track", 28, 154, 1, 0, 28, 28},
    {SkinId::faderThumb, "fader_thumb", 19, 41, 1, 0, 19, 19},
    {SkinId::drawbarBrown, "drawbar_brown", 32, 151, 1, 0, 32, 32},
    {SkinId::drawbarWhite, "drawbar_white", 32, 151, 1, 0, 32, 32},
    {SkinId::drawbarBlack, "drawbar_black", 32, 151, 1, 0, 32, 32},
    {SkinId::lampOff, "lamp_off", 17, 11, 1, 0, 17, 17},
    {SkinId::lampOn, "lamp_on", 17, 11, 1, 0, 17, 17},
    {SkinId::lampPressedOff, "lamp_pressed_off", 17, 11, 1, 0, 17, 17},
    {SkinId::lampPressedOn, "lamp_pressed_on", 17, 11, 1, 0, 17, 17},
    {SkinId::lampPressed, "lamp_pressed", 17, 11, 1, 0, 17, 17},
    {SkinId::labelPlate, "label_plate", 54, 13, 1, 0, 54, 54},
    {SkinId::textPlate, "text_plate", 34, 11, 1, 0, 34, 34},
    {SkinId::textPlatePressed, "text_plate_pressed", 34, 11, 1, 0, 34, 34},
    {SkinId::paramBoxLeft, "param_box_left", 10, 24, 1, 0, 10, 10},
    {SkinId::paramBoxBody, "param_box_body", 10, 24, 1, 0, 10, 10},
    {SkinId::paramBoxRight, "param_box_right", 10, 24, 1, 0, 10, 10},
    {SkinId::paramDropBody, "param_drop_body", 200, 22, 1, 0, 200, 200},
    {SkinId::paramPlate, "param_plate", 34, 11, 1, 0, 34, 34},
    {SkinId::footerStrip, "footer_strip", 10, 68, 1, 0, 10, 10},
    {SkinId::windowTools, "window_tools", 53, 17, 1, 0, 53, 53},
    {SkinId::windowToolsLit, "window_tools_lit", 53, 17, 1, 0, 53, 53},
    {SkinId::libraryThumb, "library_thumb", 36, 43, 1, 0, 36, 36},
    {SkinId::layerKeyStrip, "layer_key_strip", 301, 17, 1, 0, 301, 301},
    {SkinId::layerNameBox, "layer_name_box", 160, 38, 1, 0, 160, 160},
    {SkinId::setupDropBody, "setup_drop_body", 181, 22, 1, 0, 181, 181},
    {SkinId::pianoWhiteUp, "piano_white_up", 60, 390, 1, 0, 60, 60},
    {SkinId::pianoWhiteDown, "piano_white_down", 60, 390, 1, 0, 60, 60},
    {SkinId::pianoBlackUp, "piano_black_up", 39, 237, 1, 0, 39, 39},
    {SkinId::pianoBlackDown, "piano_black_down", 39, 237, 1, 0, 39, 39},
    {SkinId::miniKeyboard, "mini_keyboard", 269, 18, 1, 0, 269, 269},
    {SkinId::keyboardStrip, "keyboard_strip", 400, 30, 1, 0, 400, 400},
    {SkinId::keyboardTexture, "keyboard_texture", 1440, 78, 1, 0, 1440, 1440},
    {SkinId::channelStrip, "channel_strip", 240, 79, 1, 0, 240, 240},
    {SkinId::smallKnobStrip, "small_knob_strip", 1651, 25, 64, 0, 25, 25},
    {SkinId::stripThumb, "strip_thumb", 13, 17, 1, 0, 13, 13},
    {SkinId::drawbarRail, "drawbar_rail", 50, 7, 1, 0, 50, 50},
    {SkinId::aboutPicture, "about_picture", 2048, 1536, 1, 0, 2048, 2048},
    {SkinId::mixerSlot, "mixer_slot", 58, 70, 1, 0, 58, 58},
    {SkinId::mixerLabel, "mixer_label", 58, 18, 1, 0, 58, 58},
    {SkinId::mixerEdgeTop, "mixer_edge_top", 50, 7, 1, 0, 50, 50},
    {SkinId::mixerEdgeBottom, "mixer_edge_bottom", 50, 7, 1, 0, 50, 50},
    {SkinId::mixerEdgeLeft, "mixer_edge_left", 7, 50, 1, 0, 7, 7},
    {SkinId::mixerEdgeRight, "mixer_edge_right", 7, 50, 1, 0, 7, 7},
    {SkinId::mixerCornerTopLeft, "mixer_corner_top_left", 7, 7, 1, 0, 7, 7},
    {SkinId::mixerCornerTopRight, "mixer_corner_top_right", 7, 7, 1, 0, 7, 7},
    {SkinId::mixerCornerBottomRight, "mixer_corner_bottom_right", 7, 7, 1, 0, 7, 7},
    {SkinId::mixerCornerBottomLeft, "mixer_corner_bottom_left", 7, 7, 1, 0, 7, 7},
    {SkinId::mixerTexture, "mixer_texture", 1009, 114, 1, 0, 1009, 1009},
    {SkinId::mixerShade, "mixer_shade", 953, 253, 1, 0, 953, 953},
    {SkinId::programStripOrganPanel, "program_strip_organ_panel", 976, 221, 1, 0, 976, 976},
    {SkinId::programStripLayerPanel, "program_strip_layer_panel", 1006, 604, 1, 0, 1006, 1006},
    {SkinId::aboutPictureShown, "about_picture_shown", 1024, 768, 1, 0, 1024, 1024},
};

// Images drawn without an alpha channel.
inline constexpr SkinId opaqueSkins[] = {SkinId::listRow, SkinId::footerStrip, SkinId::aboutPicture};

constexpr bool skinIsOpaque (SkinId id)
{
    for (auto opaque : opaqueSkins)
        if (opaque == id)
            return true;
    return false;
}

// Cell grid of the two sheets of the object lists and displays: columns by rows.
inline constexpr int sheetColumns = 21;
inline constexpr int sheetRows = 5;

inline constexpr int skinCount = static_cast<int> (SkinId::count);
static_assert (sizeof (skinTable) / sizeof (skinTable[0]) == static_cast<decltype (sizeof (int))> (SkinId::count),
               "every image has one row");

constexpr bool skinTableInOrder()
{
    for (int i = 0; i < skinCount; ++i)
        if (static_cast<int> (skinTable[i].id) != i)
            return false;
    return true;
}
static_assert (skinTableInOrder(), "rows are in id order");

inline constexpr const SkinSpec& skinSpec (SkinId id)
{
    return skinTable[static_cast<int> (id)];
}

// Key geometry of the two key-range strips: left edge of each key inside its octave.
struct KeyStripGeometry
{
    int stripWidth;
    int stripHeight;
    int octavePixels;
    int keyLeft[12];
};

inline constexpr KeyStripGeometry keyStripLarge{505, 34, 49, {0, 5, 8, 12, 15, 19, 22, 29, 33, 36, 41, 43}};
inline constexpr KeyStripGeometry keyStripSmall{341, 14, 35, {0, 4, 5, 9, 10, 15, 19, 20, 24, 25, 29, 30}};

// The window tools' strips: three tools of 16 x 17 (close, minimise, full screen) whose
// left edges stand at these columns, in the images and on screen alike.
inline constexpr int windowToolLeft[3] = {0, 18, 34};
inline constexpr int windowToolWidth = 16;

// The footer strip: the band of rows drawn behind the main screen's footer.
inline constexpr int footerBandTop = 48;
inline constexpr int footerBandHeight = 20;
