/*
 * Builds a name-entry panel with a centred prompt label, a one-line text editor and three library
 * buttons, and relays which button was pressed. open fills in the prompt, the text and the button
 * captions for one question, shows each button whose caption is not empty, then lays the panel out
 * again. resized centres the shown buttons in one row. A press on any button calls every listener
 * with the request id saved by the last open and the button's fixed id; the owner then reads the
 * entered text from the editor.
 */
#include "widgets/TextInputCont.h"

#include "widgets/WidgetPaint.h"

namespace
{
// One fixed button: its id, which listeners receive on a press, and the caption it keeps until
// open replaces it.
struct ButtonRow
{
    int id;
    const char* caption;
};

// first (left), second (right), third (middle, only when shown)
constexpr ButtonRow buttonRows[] = {{1202, "Cancel"}, {1201, "OK"}, {1200, "NO"}};

// Buttons are 100 wide at a 120 pitch, so two span 220 and three span 340, which resized centres.
constexpr int buttonTop = 116;
constexpr int buttonWidth = 100;
constexpr int buttonHeight = 34;
constexpr int buttonPitch = 120;
} // namespace

TextInputCont::TextInputCont()
{
    // The third button starts hidden, so only Cancel and OK show until the first open. The ids
    // never change, even when open changes the captions.
    for (int i = 0; i < buttonCount; ++i)
    {
        buttons[i] = std::make_unique<LibBut> (buttonRows[i].caption, buttonRows[i].id);
        buttons[i]->addListener (this);
        addChildComponent (*buttons[i]);
        buttons[i]->setVisible (i != thirdButton);
    }

    prompt.setFont (WidgetPaint::arial (27.0f));
    prompt.setJustificationType (juce::Justification::centred);
    prompt.setEditable (false);
    prompt.setColour (juce::Label::textColourId, juce::Colours::white);
    prompt.setColour (juce::Label::backgroundWhenEditingColourId, juce::Colours::transparentBlack);
    addAndMakeVisible (prompt);

    editor.setMultiLine (false);
    editor.setFont (WidgetPaint::arial (16.0f));
    editor.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff2a2a2a));
    editor.setColour (juce::TextEditor::textColourId, juce::Colours::white);
    editor.setColour (juce::TextEditor::outlineColourId, juce::Colour (0xff3c4148));
    editor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (0xff39a4ff));
    editor.setColour (juce::TextEditor::highlightColourId, juce::Colour (0x6639a4ff));
    editor.setColour (juce::CaretComponent::caretColourId, juce::Colours::white);
    editor.setIndents (6, 4);
    addAndMakeVisible (editor);

    setSize (600, 400);
}

TextInputCont::~TextInputCont()
{
    // Each button is unhooked before its unique pointer frees it.
    for (auto& b : buttons)
        b->removeListener (this);
}

void TextInputCont::addListener (textmsgListener* listener)
{
    listeners.add (listener);
}

void TextInputCont::removeListener (textmsgListener* listener)
{
    listeners.remove (listener);
}

void TextInputCont::open (const juce::String& promptText, const juce::String& text, const juce::String& button1,
                          const juce::String& button2, const juce::String& button3, int requestIdIn)
{
    prompt.setText (promptText, juce::dontSendNotification);
    editor.setText (text, false);
    requestId = requestIdIn;
    const juce::String* captions[buttonCount] = {&button1, &button2, &button3};
    for (int i = 0; i < buttonCount; ++i)
    {
        buttons[i]->text = *captions[i];
        buttons[i]->setVisible (captions[i]->isNotEmpty());
        buttons[i]->repaint();
    }
    // Called directly because changing a button's visibility does not resize the panel, and the
    // row's left edge depends on whether the third button is shown.
    resized();
}

void TextInputCont::libButtonClicked (LibBut* source, int buttonId)
{
    // The source button is not passed on, so listeners tell buttons apart only by id, e.g. 1201
    // for the one built as OK.
    listeners.call ([this, buttonId] (textmsgListener& l) { l.textInputDone (requestId, buttonId); });
}

void TextInputCont::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void TextInputCont::resized()
{
    const int W = getWidth();
    prompt.setBounds (20, 24, W - 40, 30);
    editor.setBounds ((W - 280) / 2, 64, 280, 24);
    const bool three = buttons[thirdButton]->isVisible();
    // At the default width of 600, two buttons start at 190 and 310; three start at 130, 250 and
    // 370.
    const int left = three ? (W - 340) / 2 : (W - 220) / 2;
    // left to right: first, third (when shown), second
    const ButtonSlot order[] = {firstButton, thirdButton, secondButton};
    int x = left;
    for (auto slot : order)
    {
        if (slot == thirdButton && ! three)
            continue;
        buttons[slot]->setBounds (x, buttonTop, buttonWidth, buttonHeight);
        x += buttonPitch;
    }
}
