/*
 * Runs the MIDI port panel: it builds the status label and four buttons from a table, and keeps
 * input and output name lists that each start with "NONE". A press inside the menu column is
 * matched to a row code, which opens a popup of port names. The chosen list index goes into the
 * selection for that code, the panel repaints, and listeners get the code and index. Each button
 * reports its own code with value 0, and paint draws the two port boxes from the stored selections
 * and lamp values.
 */
#include "widgets/MIDI_Setup.h"

#include "link/PopupValueMenuPresenter.h"
#include "model/ParDes.h"
#include "widgets/WidgetPaint.h"

namespace
{
// Heads both name lists, so index 0 always means no port and a list needs at least two entries
// before its menu can open.
const char* const noPortName = "NONE";

// The two port boxes with their lamps and the rows of the panel that open a menu.
struct PortBox
{
    int captionBaseline;
    const char* caption;
    juce::Rectangle<int> box;
    juce::Rectangle<int> lamp;
};
const PortBox inputBox{214, "MIDI In Port", {234, 220, 550, 40}, {744, 230, 32, 16}};
const PortBox outputBox{304, "MIDI Out Port", {234, 310, 550, 40}, {744, 320, 32, 16}};

struct MenuRow
{
    int top, bottom; // a press strictly between them opens the menu
    int code;
};
// The bounds are exclusive: at x 300, y 230 opens the input menu, while y 260 falls in no row and
// opens nothing.
constexpr MenuRow menuRows[] = {
    {220, 260, MIDI_Setup::inputChosen},
    {400, 440, MIDI_Setup::thirdChosen},
    {310, 350, MIDI_Setup::outputChosen},
};
// Both edges are inclusive and are tested before any row, so a press at x 234 is ignored whatever
// its height.
constexpr int menuLeft = 235, menuRight = 783;

struct ButtonRow
{
    const char* text;
    int id;
    juce::Rectangle<int> bounds;
    bool visible;
};
// Entry i is paired with the i-th pointer in the constructor's button array (OK, POLL, RECEIVE,
// TRANSMIT), so reordering this table changes which member gets which text, id and bounds.
const ButtonRow buttonRows[] = {
    {"OK", 1111, {684, 480, 100, 36}, true},
    {"POLL", 999, {534, 480, 100, 36}, false},
    {"RECEIVE DATA", 999, {234, 480, 140, 36}, true},
    {"TRANSMIT DATA", 999, {394, 480, 140, 36}, true},
};

const juce::Colour shade (0x66000000);
const juce::Colour panelFill (0xdd15222a);
const juce::Colour panelOutline (0xdd457089);
const juce::Colour captionColour (0xfff3f3f3);
const juce::Colour boxFill (0xff282626);
const juce::Colour boxOutline (0xfffbffff);
const juce::Colour lampDark (0xff432d24);

void paintPortBox (juce::Graphics& g, const PortBox& port, const juce::String& name, bool lit)
{
    g.setFont (WidgetPaint::arial (18.0f));
    g.setColour (captionColour);
    g.drawSingleLineText (port.caption, port.box.getX(), port.captionBaseline);

    g.setColour (boxFill);
    g.fillRect (port.box);
    g.setColour (boxOutline);
    g.drawRect (port.box, 1);
    g.setColour (juce::Colours::white);
    g.drawText (name, port.box.withX (port.box.getX() + 10), juce::Justification::centredLeft, true);

    // A lit lamp is red with a dark outline; an unlit one is dark with a black outline.
    g.setColour (lit ? juce::Colour (0xffff0000) : lampDark);
    g.fillRect (port.lamp);
    g.setColour (lit ? lampDark : juce::Colours::black);
    g.drawRoundedRectangle (port.lamp.toFloat(), 4.0f, 1.0f);
}
} // namespace

MIDI_Setup::MIDI_Setup() : statusLine (std::make_unique<QelLabel>())
{
    statusLine->text = "------";
    statusLine->fontName = "Arial";
    statusLine->fontHeight = 24.0f;
    statusLine->textColour = juce::Colours::white;
    statusLine->justification = juce::Justification::centred;
    statusLine->setBounds (214, 130, 600, 40);
    addAndMakeVisible (*statusLine);

    // Pointers to the members let one loop create each button in place from its table row.
    std::unique_ptr<QelBut>* buttons[] = {&okButton, &pollButton, &receiveButton, &transmitButton};
    for (size_t i = 0; i < std::size (buttonRows); ++i)
    {
        const auto& row = buttonRows[i];
        auto& button = *buttons[i];
        button = std::make_unique<QelBut> (row.text, row.id, 140, false, 20, 18.0f);
        button->setLayoutBounds (row.bounds.getX(), row.bounds.getY(), row.bounds.getWidth(), row.bounds.getHeight());
        button->addListener (this);
        // Added hidden and then shown per row, so POLL stays invisible.
        addChildComponent (*button);
        button->setVisible (row.visible);
    }

    // Before any updatePortLists, paint can still look up index 0 of either list.
    inputNames.add (noPortName);
    outputNames.add (noPortName);
}

MIDI_Setup::~MIDI_Setup()
{
    for (auto* button : {okButton.get(), pollButton.get(), receiveButton.get(), transmitButton.get()})
        button->removeListener (this);
}

void MIDI_Setup::addListener (MIDI_SetupListener* listener)
{
    listeners.add (listener);
}

void MIDI_Setup::removeListener (MIDI_SetupListener* listener)
{
    listeners.remove (listener);
}

void MIDI_Setup::report (int code, int value)
{
    listeners.call ([code, value] (MIDI_SetupListener& l) { l.midiSetupEvent (code, value); });
}

void MIDI_Setup::updatePortLists (const juce::StringArray& inputs, const juce::StringArray& outputs)
{
    // Only the lists are rebuilt; the stored selection indexes are left as they are.
    inputNames.clear();
    inputNames.add (noPortName);
    inputNames.addArray (inputs);
    outputNames.clear();
    outputNames.add (noPortName);
    outputNames.addArray (outputs);
}

void MIDI_Setup::showPortMenu (int code)
{
    if (code != inputChosen && code != thirdChosen && code != outputChosen)
        return;
    // The third choice offers the input names.
    const auto& names = code == outputChosen ? outputNames : inputNames;
    if (names.size() < 2)
        return;

    juce::PopupMenu menu;
    for (int i = 0; i < names.size(); ++i)
        menu.addItem (i + 1, names[i]);

    // Items are numbered from 1 because an id of 0 means the menu was dismissed; choosing the
    // second name returns 2, which is index 1.
    const int id = presentStyledMenu (menu, menuPresenter);

    if (id < 1 || id > names.size())
        return; // dismissed
    const int index = id - 1;
    (code == inputChosen ? selectedInput : code == thirdChosen ? thirdSelection : selectedOutput) = index;
    repaint();
    // The reported value is the index into the list, where 0 is "NONE".
    report (code, index);
}

void MIDI_Setup::mouseDown (const juce::MouseEvent& e)
{
    const int x = e.getPosition().x, y = e.getPosition().y;
    if (x < menuLeft || x > menuRight)
        return;
    for (const auto& row : menuRows)
        if (y > row.top && y < row.bottom)
        {
            showPortMenu (row.code);
            return;
        }
}

void MIDI_Setup::buttonClicked (QelBut* source, int)
{
    const std::pair<QelBut*, int> codes[] = {
        {okButton.get(), okPressed},
        {pollButton.get(), pollPressed},
        {receiveButton.get(), receivePressed},
        {transmitButton.get(), transmitPressed},
    };
    // A source that matches none of the four buttons reports nothing.
    for (const auto& [button, code] : codes)
        if (button == source)
        {
            report (code, 0);
            return;
        }
}

void MIDI_Setup::paint (juce::Graphics& g)
{
    g.fillAll (shade);

    const auto panel = juce::Rectangle<float> (214.0f, 120.0f, 600.0f, 425.0f);
    g.setColour (panelFill);
    g.fillRoundedRectangle (panel, 10.0f);
    g.setColour (panelOutline);
    g.drawRoundedRectangle (panel, 10.0f, 3.0f);

    // A lamp lights only when its value is exactly 1.
    paintPortBox (g, inputBox, inputNames[selectedInput], inputLamp == 1);
    paintPortBox (g, outputBox, outputNames[selectedOutput], outputLamp == 1);
}
