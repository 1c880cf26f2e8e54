/*
 * Builds the program strip for one MIDI channel: a mixer row, then either an organ panel of
 * drawbars and switches or a grid, followed by the controllers that the channel's program assigns.
 * Controls come from the fixed pool in controls. They are placed from the parallel x, y, w and h
 * arrays and bound to parameter table rows. Their value changes go to the processor, and parameter
 * changes come back through parameterChanged. A program select change reaches rebuild through a
 * debounce timer, and the cached background is redrawn only when the layout key changes. The
 * program panel covers the strip while it shows; its list's words go to the PrgSelListener
 * listeners, and its buttons filter the list or type into the display.
 */
#include "selectors/PrgSelClass.h"

#include "link/ChannelProgramParser.h"
#include "link/QuessaAudioProcessor.h"
#include "link/ScreenCodes.h"
#include "model/ObjProgramBankClass.h"
#include "model/ObjProgramEditClass.h"
#include "model/ProgramImage.h"
#include "model/ProgramTexts.h"
#include "selectors/KeypadEntry.h"
#include "selectors/ProgPanel.h"
#include "selectors/ProgramSlotCategory.h"
#include "skins/SkinImages.h"

namespace
{
// The fixed mixer controls 0 to 6: name, strip setting, style and layout rectangle, for the
// standard layout and for the organ layout.
struct PrgSelMixerCell
{
    const char* name;
    // A strip setting, which ParameterTable::stripRow turns into a parameter row of the shown
    // channel.
    int setting;
    int style;
    // Layout rectangle in selector coordinates; buildMixerRows copies it into the x, y, w and h
    // arrays.
    juce::Rectangle<int> bounds;
};

struct PrgSelMixerRow
{
    // Both layouts fill the same seven controls but in a different order: control 4 is Aux 1 Send
    // in the standard layout and Aux 2 FX in the organ layout.
    PrgSelMixerCell standard, organ;
};

// Style codes passed to QelCont::setup; prgSelSwitch is also the value stored in
// controllerStyleTable.
constexpr int prgSelValueBox = 0, prgSelKnob = 3, prgSelFader = 4, prgSelSwitch = 13, prgSelDrawbar = 77;

// clang-format off
const PrgSelMixerRow prgSelMixerRows[] = {
    {{"Level",      ParameterTable::level,     prgSelFader,    {320, 10, 50, 186}}, {"Level",      ParameterTable::level,     prgSelFader,    {10, 200, 50, 180}}},
    {{"Pan",        ParameterTable::pan,       prgSelKnob,     {390, 115, 60, 80}}, {"Pan",        ParameterTable::pan,       prgSelKnob,     {5, 400, 60, 80}}},
    {{"Insert",     ParameterTable::insertChain, prgSelValueBox, {480, 10, 140, 36}}, {"Insert",   ParameterTable::insertChain, prgSelValueBox, {90, 200, 140, 36}}},
    {{"Aux 1 FX",   ParameterTable::aux1Chain, prgSelValueBox, {480, 65, 140, 36}}, {"Aux 1 FX",   ParameterTable::aux1Chain, prgSelValueBox, {90, 260, 140, 36}}},
    {{"Aux 1 Send", ParameterTable::aux1Level, prgSelKnob,     {520, 115, 60, 80}}, {"Aux 2 FX",   ParameterTable::aux2Chain, prgSelValueBox, {90, 320, 140, 36}}},
    {{"Aux 2 FX",   ParameterTable::aux2Chain, prgSelValueBox, {650, 65, 140, 36}}, {"Aux 1 Send", ParameterTable::aux1Level, prgSelKnob,     {90, 400, 60, 80}}},
    {{"Aux 2 Send", ParameterTable::aux2Level, prgSelKnob,     {690, 115, 60, 80}}, {"Aux 2 Send", ParameterTable::aux2Level, prgSelKnob,     {170, 400, 60, 80}}},
};
// Seven rows, so the mixer controls always take indices 0 to 6.
constexpr int prgSelMixerCount = (int) std::size (prgSelMixerRows);

// The drawbars: controller, footage and handle, in drawbar order.
struct PrgSelDrawbar
{
    // MIDI controller number, which ParameterTable::controllerRow turns into a row of the shown
    // channel.
    int controller;
    const char* footage;
    SkinId handle;
};

// Nine drawbars; buildOrganRows places drawbar k at x = 360 + 66k, so the last one (k = 8) sits at
// x 888.
const PrgSelDrawbar prgSelDrawbars[] = {
    {19, "16'",    SkinId::drawbarBrown}, {20, "5 1/3'", SkinId::drawbarBrown}, {21, "8'",     SkinId::drawbarWhite},
    {22, "4'",     SkinId::drawbarWhite}, {23, "2 2/3'", SkinId::drawbarBlack}, {4,  "2'",     SkinId::drawbarWhite},
    {5,  "1 3/5'", SkinId::drawbarBlack}, {6,  "1 1/3'", SkinId::drawbarBlack}, {7,  "1'",     SkinId::drawbarWhite},
};

// The organ switches: controller and name, one above each drawbar.
struct PrgSelOrganSwitch
{
    int controller;
    const char* name;
};

// Nine entries, one per drawbar; buildOrganRows loops over prgSelDrawbarCount for both tables and
// needs the counts to match.
const PrgSelOrganSwitch prgSelOrganSwitches[] = {
    {80, "Brake"}, {81, "On/Off"}, {82, "Chor/Vib"}, {83, "Depth"}, {85, "On/Off"},
    {86, "Loud/Soft"}, {87, "Decay F/S"}, {89, "Pitch H/L"}, {90, "Key Click"},
};
// clang-format on

constexpr int prgSelDrawbarCount = (int)std::size (prgSelDrawbars);
constexpr int prgSelDrawbarX = 360, prgSelDrawbarPitch = 66, prgSelDrawbarY = 212;
constexpr int prgSelDrawbarWidth = 35, prgSelDrawbarHeight = 178;
constexpr int prgSelSwitchY = 130, prgSelSwitchWidth = 52, prgSelSwitchHeight = 34;

// Controllers shown as two-state switches; every other one is a knob.
constexpr int prgSelSwitchControllers[] = {29, 64, 66, 80, 81, 82, 83, 85, 86, 87, 89, 90};
// Controllers that the organ panel serves itself: never an extra control on it.
constexpr int prgSelOrganPanelControllers[] = {12, 13, 22, 23, 24, 25, 26, 27, 28, 80, 81, 82, 83, 85, 86, 87, 89, 90};
// The order in which the assignment types are shown.
constexpr int prgSelTypeOrder[] = {1, 4, 2, 3};

// Cell size of assigned controllers on the organ layout; in either layout, addAssignedControllers
// lowers a switch's height to prgSelSwitchRowHeight.
constexpr int prgSelAssignedWidth = 74, prgSelAssignedHeight = 80, prgSelSwitchRowHeight = 50;
// Standard grid: cells 88 wide starting at x 10, with rows 90 apart starting at y 230.
constexpr int prgSelGridWidth = 88, prgSelGridHeight = 80, prgSelGridRowPitch = 90, prgSelGridTop = 230;
constexpr int prgSelGridLeft = 10;

constexpr juce::uint32 prgSelOrganFill = 0xff131313, prgSelOrganInk = 0xff2cadd3, prgSelStandardFill = 0xff202328;
constexpr int prgSelPictureTop = 12, prgSelOrganPictureWidth = 976, prgSelOrganPictureHeight = 221;
// drawBackground stretches this 10-pixel column of the organ picture over any width beyond the
// picture.
constexpr int prgSelStretchColumn = 956, prgSelStretchWidth = 10;

// Event kinds read by controlEvent: kinds 1, 6 and 7 carry a new value, and kinds 2 and 3 show and
// clear the name label.
constexpr int prgSelDragKind = 1, prgSelEnterKind = 2, prgSelExitKind = 3, prgSelToggleKind = 6, prgSelClickKind = 7;
// Controller controls run from 0 to this value, and assignedControllers accepts only controller
// numbers from 1 to this value.
constexpr int prgSelControllerMax = 127;

const juce::Point<int> prgSelLcdHome{10, 10};
// Where close parks the selector, off screen.
const juce::Rectangle<int> prgSelParked{-3600, -3000, 50, 50};

// True only for a strip row whose setting is one of the three FX chain boxes; controller rows and
// negative rows are never chain cells.
bool prgSelIsChainCell (int row)
{
    if (row < 0 || row >= ParameterTable::firstControllerRow)
        return false;
    // Strip rows repeat for each channel, so the remainder gives the setting whatever the channel.
    const int setting = row % ParameterTable::stripRowsPerChannel;
    return setting == ParameterTable::insertChain || setting == ParameterTable::aux1Chain ||
           setting == ParameterTable::aux2Chain;
}

void prgSelLight (QelBut* button, bool lit)
{
    if (button == nullptr)
        return;
    button->lit = lit;
    button->repaint();
}
} // namespace

// All maxControls controls are made once here as hidden children; the build methods only set them
// up, place them and show them.
PrgSelClass::PrgSelClass (QuessaAudioProcessor* p) : processor (p), state (p->state)
{
    addAndMakeVisible (lcd);
    lcd.setTopLeftPosition (prgSelLcdHome);
    lcd.addChangeListener (this);

    nameLabel.fontName = "Arial";
    nameLabel.fontHeight = 12.0f;
    nameLabel.textColour = juce::Colour (0xffe6c86c);
    nameLabel.justification = juce::Justification::centred;
    nameLabel.setBounds (50, 176, 200, 14);
    nameLabel.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (nameLabel);

    for (int i = 0; i < maxControls; ++i)
    {
        auto control = std::make_unique<QelCont> (processor);
        control->addListener (this);
        // Only controls from index firstDrawbar on report hover.
        control->reportHover = i >= firstDrawbar;
        addChildComponent (*control);
        controls[(size_t)i] = std::move (control);
    }

    // Every controller number defaults to a knob and the listed ones become switches;
    // addAssignedControllers reads the style from this table.
    controllerStyleTable.fill ((juce::uint8)prgSelKnob);
    for (const int n : prgSelSwitchControllers)
        controllerStyleTable[(size_t)n] = (juce::uint8)prgSelSwitch;

    // The program panel starts hidden and parked, and the selector listens to all its buttons and
    // to its list.
    panel = std::make_unique<ProgPanel> (&state);
    addChildComponent (*panel);
    panel->setBounds (ProgPanel::parkedBounds);
    for (auto* group : {&panel->bankButtons, &panel->categoryButtons, &panel->keypad})
        for (auto* b : *group)
            b->addListener (this);
    panel->exitButton.addListener (this);
    panel->list.addChangeListener (this);
}

PrgSelClass::~PrgSelClass()
{
    // Stopping the timer first keeps a pending rebuild from running during destruction.
    stopTimer();
    panel->list.removeChangeListener (this);
    panel->exitButton.removeListener (this);
    for (auto* group : {&panel->bankButtons, &panel->categoryButtons, &panel->keypad})
        for (auto* b : *group)
            b->removeListener (this);
    for (auto& control : controls)
        control->removeListener (this);
    lcd.removeChangeListener (this);
}

void PrgSelClass::addListener (PrgSelListener* listener)
{
    listeners.add (listener);
}

void PrgSelClass::removeListener (PrgSelListener* listener)
{
    listeners.remove (listener);
}

//==============================================================================
void PrgSelClass::open (int newChannel, int newProgram, int newWidth, int newHeight)
{
    // The channel is set before rebuild runs, so rebuild's channel check passes for the new
    // channel.
    channel = newChannel;
    shown = true;
    toFront (false);
    // Clearing and then setting always-on-top applies it again after toFront.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    storeScreenCode (state, screenCode);
    width = newWidth;
    // Covers the main screen below y 152; for a height of 800 the selector is 648 high.
    setBounds (0, 152, newWidth, newHeight - 152);
    setVisible (true);
    // A panel that was open stays open when the selector opens again.
    if (panelShown)
        panel->showFor (channel, lcd);
    rebuild (newChannel, newProgram);
}

void PrgSelClass::close()
{
    // Only hides and parks the selector; the controls, the background and the panel state stay for
    // the next open.
    shown = false;
    setVisible (false);
    setBounds (prgSelParked);
}

//==============================================================================
bool PrgSelClass::isOrganPanelController (int controller)
{
    for (const int n : prgSelOrganPanelControllers)
        if (n == controller)
            return true;
    return false;
}

// Reads the names under the store lock, then orders the controllers by assignment type 1, 4, 2, 3,
// keeping the parser's order within each type. An out-of-range channel, or a channel without a
// program or virtual parameters, gives an empty list.
std::vector<int> PrgSelClass::assignedControllers (MidiCntrState& s, int forChannel)
{
    std::vector<ChannelProgramParser::ControllerName> named;
    {
        const juce::ScopedLock sl (s.objectStore.storeLock);
        if (forChannel < 0 || forChannel >= 16)
            return {};
        auto* edit = s.objectStore.channelPrograms[forChannel];
        if (edit == nullptr || edit->virtualParameters == nullptr)
            return {};
        named = ChannelProgramParser::controllerNames (*edit->virtualParameters);
    }

    // A number outside 1..127 would address a row of another channel or a global row.
    std::vector<int> result;
    for (const int type : prgSelTypeOrder)
        for (const auto& c : named)
            if (c.type == type && c.controller >= 1 && c.controller <= prgSelControllerMax)
                result.push_back (c.controller);
    return result;
}

void PrgSelClass::rebuild (int forChannel, int newProgram)
{
    // A program for any channel other than the shown one is ignored.
    if (forChannel != channel)
        return;

    auto* bank = state.objectStore.programBank.get();
    // Without a bank the category bytes are the defaults and the names are empty.
    const auto bytes = bank != nullptr ? ProgramSlotCategory::of (bank->bankData, newProgram) : ProgramSlotCategory{};
    bool organ = false;
    if (bank != nullptr)
    {
        const juce::ScopedLock sl (bank->bankData.storeLock);
        organ = ProgramImage (bank->bankData.slotImage (newProgram)).isOrgan();
    }
    lcd.setContent (newProgram, bytes.category, bytes.variant, bank != nullptr ? bank->getProgramName (newProgram) : "",
                    categoryShortName (bytes.category), "Ch. " + juce::String (forChannel + 1),
                    bank != nullptr ? bank->getProgramTypeName (newProgram) : "");

    channel = forChannel;
    program = newProgram;

    if (organ)
    {
        // The layout key names the background: one key for the organ, otherwise the program's
        // category. drawBackground runs again only when the key changes.
        layoutKey = organLayoutKey;
        buildOrganRows();
    }
    else
    {
        layoutKey = bytes.category;
        buildStandardRows();
    }

    // The build steps only set ranges, so every built control is filled here with its current
    // value from the parameter table.
    for (int i = 0; i < controlCount; ++i)
    {
        auto& control = *controls[(size_t)i];
        showRowValue (control, control.controlId, state.parameterTable.value (control.controlId));
    }

    // With the panel hidden, the display goes back to its home corner.
    if (! panelShown)
        lcd.setTopLeftPosition (prgSelLcdHome);
    repaint();
}

void PrgSelClass::buildMixerRows (bool organ)
{
    // Hides every control and resets the count, so controls from the previous layout stay hidden.
    for (auto& control : controls)
        control->setVisible (false);
    controlCount = 0;

    const auto& table = state.parameterTable;
    for (int i = 0; i < prgSelMixerCount; ++i)
    {
        const auto& cell = organ ? prgSelMixerRows[i].organ : prgSelMixerRows[i].standard;
        // The row of this channel's setting; the cell's bounds go into the parallel arrays that
        // later steps and drawBackground read.
        const int row = ParameterTable::stripRow (channel, cell.setting);
        x[(size_t)i] = cell.bounds.getX();
        y[(size_t)i] = cell.bounds.getY();
        w[(size_t)i] = cell.bounds.getWidth();
        h[(size_t)i] = cell.bounds.getHeight();
        auto& control = *controls[(size_t)i];
        control.setup (row, cell.name, x[(size_t)i], y[(size_t)i], w[(size_t)i], h[(size_t)i], table.minimum (row),
                       table.maximum (row), cell.style);
        // The FX chain boxes only display: no drop-down arrow.
        control.dropDownArrow = ! prgSelIsChainCell (row);
        bindControl (i, row);
        // The standard layout has already drawn its background by this point; the organ layout
        // captures its background after drawing it.
        if (! organ)
            control.captureBackground (background);
        control.setVisible (true);
        controlCount = i + 1;
    }
}

void PrgSelClass::buildOrganRows()
{
    // Here the mixer rows come first and the background is drawn last, because the footage labels
    // and the brackets are drawn from the drawbar and switch positions.
    backgroundPicture = skinImage (SkinId::programStripOrganPanel);
    buildMixerRows (true);

    for (int k = 0; k < prgSelDrawbarCount; ++k)
    {
        const int i = firstDrawbar + k;
        const int row = ParameterTable::controllerRow (channel, prgSelDrawbars[k].controller);
        x[(size_t)i] = prgSelDrawbarX + prgSelDrawbarPitch * k;
        y[(size_t)i] = prgSelDrawbarY;
        w[(size_t)i] = prgSelDrawbarWidth;
        h[(size_t)i] = prgSelDrawbarHeight;
        auto& control = *controls[(size_t)i];
        control.setup (row, {}, x[(size_t)i], y[(size_t)i], w[(size_t)i], h[(size_t)i], 0, prgSelControllerMax,
                       prgSelDrawbar);
        control.image = skinImage (prgSelDrawbars[k].handle);
        bindControl (i, row);
        control.setVisible (true);
    }

    firstSwitch = firstOrganSwitch;
    for (int k = 0; k < prgSelDrawbarCount; ++k)
    {
        const int i = firstSwitch + k;
        const int row = ParameterTable::controllerRow (channel, prgSelOrganSwitches[k].controller);
        // Each switch sits 10 pixels left of its drawbar: switch 0 is at x 350, above the drawbar
        // at 360.
        x[(size_t)i] = x[(size_t)(firstDrawbar + k)] - 10;
        y[(size_t)i] = prgSelSwitchY;
        w[(size_t)i] = prgSelSwitchWidth;
        h[(size_t)i] = prgSelSwitchHeight;
        auto& control = *controls[(size_t)i];
        control.setup (row, prgSelOrganSwitches[k].name, x[(size_t)i], y[(size_t)i], w[(size_t)i], h[(size_t)i], 0,
                       prgSelControllerMax, prgSelSwitch);
        bindControl (i, row);
        control.setVisible (true);
    }
    // Assigned controllers are appended from index firstOrganAssigned on.
    controlCount = firstOrganAssigned;

    // The assigned controllers: six across the top, then three rows of seven at the foot.
    for (int k = 0; k < 6; ++k)
    {
        const int i = firstOrganAssigned + k;
        x[(size_t)i] = 372 + 92 * k;
        y[(size_t)i] = 36;
    }
    constexpr int footRows[] = {416, 502, 588};
    // The 19 foot cells fill rows of seven: cell 7 starts the second row at (312, 502), and cell
    // 18 is the fifth cell of the third row, at (680, 588).
    for (int k = 0; k < 19; ++k)
    {
        const int i = firstOrganAssigned + 6 + k;
        x[(size_t)i] = 312 + 92 * (k % 7);
        y[(size_t)i] = footRows[k / 7];
    }
    for (int i = firstOrganAssigned; i < maxControls; ++i)
    {
        w[(size_t)i] = prgSelAssignedWidth;
        h[(size_t)i] = prgSelAssignedHeight;
    }

    // Controllers that the organ panel already serves are left out.
    addAssignedControllers (true);

    if (layoutKey != drawnKey)
        drawBackground();
    // Each built control copies its part of the newly drawn background.
    for (int i = 0; i < controlCount; ++i)
        controls[(size_t)i]->captureBackground (background);
}

void PrgSelClass::buildStandardRows()
{
    backgroundPicture = skinImage (SkinId::programStripLayerPanel);
    if (layoutKey != drawnKey)
        drawBackground();
    buildMixerRows (false);

    // Right edge of the grid: for a width of 1010, 990 / 90 = 11, and 11 * 88 + 9 = 977.
    const int rightEdge = (width - 20) / 90 * prgSelGridWidth + 9;
    int nextX = prgSelGridLeft, nextY = prgSelGridTop;
    for (int i = firstDrawbar; i < maxControls; ++i)
    {
        x[(size_t)i] = nextX;
        y[(size_t)i] = nextY;
        w[(size_t)i] = prgSelGridWidth;
        h[(size_t)i] = prgSelGridHeight;
        // With a right edge of 977, the cell at x 890 would reach 978, so it ends its row and the
        // next cell wraps to x 10, giving eleven cells per row.
        if (nextX + prgSelGridWidth > rightEdge)
        {
            nextX = prgSelGridLeft;
            nextY += prgSelGridRowPitch;
        }
        else
            nextX += prgSelGridWidth;
    }

    // Positions are set for every grid cell even when fewer controllers follow; only the
    // controllers added here are shown.
    addAssignedControllers (false);
}

void PrgSelClass::addAssignedControllers (bool skipOrganPanel)
{
    const auto& table = state.parameterTable;
    for (const int n : assignedControllers (state, channel))
    {
        if (skipOrganPanel && isOrganPanelController (n))
            continue;
        // Once all maxControls controls are in use, the remaining controllers are dropped.
        if (controlCount >= maxControls)
            return;

        const int i = controlCount;
        // The style is looked up by controller number, and a switch gets a shorter cell.
        const int style = controllerStyleTable[(size_t)n];
        if (style == prgSelSwitch)
            h[(size_t)i] = prgSelSwitchRowHeight;
        const int row = ParameterTable::controllerRow (channel, n);
        auto& control = *controls[(size_t)i];
        control.setup (row, table.nameCode (row), x[(size_t)i], y[(size_t)i], w[(size_t)i], h[(size_t)i], 0,
                       prgSelControllerMax, style);
        bindControl (i, row);
        control.captureBackground (background);
        control.setVisible (true);
        controlCount = i + 1;
    }
}

void PrgSelClass::bindControl (int index, int row)
{
    auto& control = *controls[(size_t)index];
    control.controlId = row;
    // The control takes the row's parameter class as its group and the shown channel as its
    // channel, so its events carry the row, the group and the channel.
    control.group = state.parameterTable.parameterClass (row);
    control.channel = channel;
}

//==============================================================================
void PrgSelClass::drawBackground()
{
    // The size is at least 1 by 1, so an unsized selector still gets a valid image.
    const int bw = juce::jmax (1, getWidth()), bh = juce::jmax (1, getHeight());
    background = juce::Image (juce::Image::ARGB, bw, bh, true);
    juce::Graphics g (background);

    if (layoutKey == organLayoutKey)
    {
        g.fillAll (juce::Colour (prgSelOrganFill));
        // The picture's left 100 columns fill x 0 to 100, and the whole picture follows from x
        // 100.
        g.drawImage (backgroundPicture, 0, prgSelPictureTop, 100, prgSelOrganPictureHeight, 0, 0, 100,
                     prgSelOrganPictureHeight);
        g.drawImageAt (backgroundPicture, 100, prgSelPictureTop);

        const juce::Colour ink (prgSelOrganInk);
        g.setColour (ink);
        g.setFont (juce::Font ("Arial", 13.0f, juce::Font::plain));
        const int barTop = y[(size_t)firstDrawbar];
        for (int k = 0; k < prgSelDrawbarCount; ++k)
        {
            const int i = firstDrawbar + k;
            // Each footage label sits below its drawbar, 178 pixels under the drawbar's top, which
            // is the drawbar's height.
            g.drawText (prgSelDrawbars[k].footage, x[(size_t)i] - 2, barTop + 178, w[(size_t)i], 12,
                        juce::Justification::centred, false);
        }

        // A bracket over the switches first..last with its caption.
        const auto bracket = [&] (int first, int last, int tickTop, int lineLength, const juce::String& caption)
        {
            // The bracket spans the centres of the first and last switch; its ends rise from
            // tickTop above the drawbar top to 16 above it, with stubs lineLength long on the
            // joining line.
            const int left = x[(size_t)first] + w[(size_t)first] / 2;
            const int right = x[(size_t)last] + w[(size_t)last] / 2;
            const int lineY = barTop - 16;
            g.drawVerticalLine (left, (float)(barTop - tickTop), (float)lineY);
            g.drawVerticalLine (right, (float)(barTop - tickTop), (float)lineY);
            g.drawHorizontalLine (lineY, (float)left, (float)(left + lineLength));
            g.drawHorizontalLine (lineY, (float)(right - lineLength), (float)right);
            g.drawText (caption, left, barTop - 24, right - left, 12, juce::Justification::centred, false);
        };
        // Switches 1 to 3 and 4 to 7 of the organ switch table.
        bracket (firstSwitch + 1, firstSwitch + 3, 30, 16, "Chorus / Vibrato");
        bracket (firstSwitch + 4, firstSwitch + 7, 26, 54, "Percussion");

        // A selector wider than the picture gets the stretched column beyond it.
        if (getWidth() > prgSelOrganPictureWidth)
            g.drawImage (backgroundPicture, prgSelOrganPictureWidth + 100, prgSelPictureTop,
                         getWidth() - prgSelOrganPictureWidth, prgSelOrganPictureHeight, prgSelStretchColumn, 0,
                         prgSelStretchWidth, prgSelOrganPictureHeight);
    }
    else
    {
        // Standard layout: a plain panel, with a 20-pixel band from the picture stretched across
        // it at y 198.
        state.feelAndLook->fillPanel (g, 0, 0, bw, bh, juce::Colour (prgSelStandardFill), false);
        g.drawImage (backgroundPicture, 0, 198, bw, 20, 0, 142, 100, 24);
    }
    // Stores the key that was drawn, so later builds with the same key skip the redraw.
    drawnKey = layoutKey;
}

void PrgSelClass::paint (juce::Graphics& g)
{
    // Nothing is painted while the panel covers the selector or before a background exists.
    if (shown && ! panelShown && background.isValid())
        g.drawImageAt (background, 0, 0);
}

void PrgSelClass::resized()
{
    // A new size needs a new background image, so the key is reset to force the redraw.
    drawnKey = -1;
    drawBackground();
    if (panelShown && panel->shown)
        panel->setBounds (getLocalBounds());
}

//==============================================================================
void PrgSelClass::showRowValue (QelCont& control, int row, int value)
{
    // The text comes from the object store, chosen by the row's display type.
    control.setValueAndText (value, state.objectStore.getValueText (state.parameterTable.displayType (row), value));
}

void PrgSelClass::parameterChanged (int row, int value)
{
    const auto& table = state.parameterTable;
    // Rows of other channels are ignored.
    if (table.channel (row) != channel)
        return;
    // A program select row schedules a rebuild with the new program instead of rebuilding at once.
    if (table.sendKind (row) == ParameterTable::programSelect)
        scheduleRebuild (channel, value);
    for (int i = 0; i < controlCount; ++i)
        if (controls[(size_t)i]->controlId == row)
            showRowValue (*controls[(size_t)i], row, value);
}

void PrgSelClass::scheduleRebuild (int forChannel, int newProgram)
{
    if (forChannel != channel)
        return;
    pendingChannel = forChannel;
    pendingProgram = newProgram;
    // Restarting the timer merges a burst of program changes into one rebuild, after
    // rebuildDelayMs, with the latest values.
    stopTimer();
    timerRunning = true;
    startTimer (rebuildDelayMs);
}

void PrgSelClass::timerCallback()
{
    stopTimer();
    timerRunning = false;
    rebuild (pendingChannel, pendingProgram);
}

void PrgSelClass::controlEvent (QelCont*, ControlEvent event)
{
    const int row = event.controlId;
    // The chain boxes only display, so their events are dropped.
    if (prgSelIsChainCell (row))
        return;

    switch (event.kind)
    {
    case prgSelDragKind:
    case prgSelToggleKind:
    case prgSelClickKind:
        // The local controls follow only for the shown channel, but the processor gets every
        // change.
        if (event.channel == channel)
            parameterChanged (row, event.value);
        processor->setParameterValue (row, event.value);
        return;
    case prgSelEnterKind:
    {
        const auto name = state.parameterTable.nameCode (row);
        // A row without a name shows MIDI and the row's sub id.
        nameLabel.text = name.isNotEmpty() ? name : "MIDI " + juce::String (state.parameterTable.subId (row));
        nameLabel.repaint();
        return;
    }
    case prgSelExitKind:
        nameLabel.text = {};
        nameLabel.repaint();
        return;
    default:
        return;
    }
}

//==============================================================================
void PrgSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &lcd)
    {
        // A change from the display hides the selector.
        setVisible (false);
        return;
    }
    if (source == &panel->list)
    {
        // Each queued word of the panel's list goes to every listener, in queue order.
        for (const auto word : panel->list.events.drain())
        {
            const auto event = ControlEvent::unpack (word);
            listeners.call ([event] (PrgSelListener& l) { l.programSelectorEvent (event); });
        }
    }
}

void PrgSelClass::buttonClicked (QelBut* source, int)
{
    auto& p = *panel;
    if (const int i = p.bankButtons.indexOf (source); i >= 0)
    {
        // Choosing a bank also unlights the lit category, so only one filter button is lit at a
        // time.
        prgSelLight (p.categoryButtons[p.litCategory], false);
        prgSelLight (p.bankButtons[p.litBank], false);
        p.litBank = i;
        prgSelLight (source, true);
        if (source->buttonId == ProgPanel::allBankId)
            p.list.fillFromBank (ProgPanel::allMode, 0);
        else
            p.list.fillFromBank (ProgPanel::rangeMode, source->buttonId);
        return;
    }
    if (const int i = p.categoryButtons.indexOf (source); i >= 0)
    {
        prgSelLight (p.bankButtons[p.litBank], false);
        prgSelLight (p.categoryButtons[p.litCategory], false);
        p.litCategory = i;
        prgSelLight (source, true);
        // Category button ids start at firstCategoryId, so the list gets the category index
        // counted from 0.
        p.list.fillFromBank (ProgPanel::categoryMode, source->buttonId - ProgPanel::firstCategoryId);
        return;
    }
    if (p.keypad.contains (source))
    {
        // ENTER first refills the list with every program, then selects the typed number.
        KeypadEntry::press (source->buttonId, lcd, &p.list, [&p] { p.list.fillFromBank (ProgPanel::allMode, 0); });
        return;
    }
    if (source == &p.exitButton)
        exitPanel();
}

void PrgSelClass::exitPanel()
{
    // Returns the display to its home corner and parks the panel; the repaint brings back the
    // strip's background.
    panelShown = false;
    panel->shown = false;
    lcd.setTopLeftPosition (prgSelLcdHome);
    panel->setVisible (false);
    panel->setBounds (ProgPanel::parkedBounds);
    repaint();
}
