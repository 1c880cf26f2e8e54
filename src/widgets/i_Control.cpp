/*
 * Builds and runs the value entry panel: a list and a slider over the same values, a keypad and a
 * mode button, all placed from the right end of the layout width. openFor fills the list from the
 * object store's value texts for a control. After that, list events, slider moves and keypad keys
 * all end in applyValue, which sets the target and refreshes the value label. switchMode shows
 * either the list or the slider, and sliderFollowsList keeps the two in step.
 */
#include "widgets/i_Control.h"

#include "link/MidiCntrState.h"
#include "widgets/ContainerClass.h"
#include "widgets/TavCont.h"
#include "widgets/iScrollClass.h"
#include "widgets/i_Grid.h"

namespace
{
constexpr int keyClear = 99;
constexpr int keyMinus = -1;
constexpr int keyEnter = 100;
constexpr int keyDec = 200;
constexpr int keyInc = 201;
constexpr int modeId = 200; // the mode button shares its id with DEC

// One keypad button, which resized places at (layout width + x, y) with size w by h; with a layout
// width of 1024, key 1 sits at (774, 550). keypad holds these buttons in the order of keys[], and
// resized pairs keypad[i] with keys[i].
struct Key
{
    const char* text;
    int id;
    float fontHeight;
    int x; // offset from the layout width X
    int y, w, h;
};

// clang-format off
constexpr Key keys[] = {
    { "1", 1, 12.0f, -250, 550, 40, 40 },  { "2", 2, 12.0f, -202, 550, 40, 40 },  { "3", 3, 12.0f, -154, 550, 40, 40 },
    { "4", 4, 12.0f, -250, 598, 40, 40 },  { "5", 5, 12.0f, -202, 598, 40, 40 },  { "6", 6, 12.0f, -154, 598, 40, 40 },
    { "7", 7, 12.0f, -250, 646, 40, 40 },  { "8", 8, 12.0f, -202, 646, 40, 40 },  { "9", 9, 12.0f, -154, 646, 40, 40 },
    { "-", keyMinus, 12.0f, -250, 694, 40, 40 }, { "0", 0, 12.0f, -202, 694, 40, 40 }, { "C", keyClear, 12.0f, -154, 694, 40, 40 },
    { "DEC", keyDec, 15.0f, -86, 646, 40, 40 },
    { "INC", keyInc, 15.0f, -86, 598, 40, 40 },
    { "ENTER", keyEnter, 12.0f, -96, 694, 60, 40 },
};
// clang-format on
constexpr Key modeKey{"SLIDER", modeId, 13.0f, -96, 558, 60, 25};

constexpr int buttonStyle = 140;
constexpr int buttonBoxHeight = 20;

std::unique_ptr<juce::Label> makeLabel()
{
    auto label = std::make_unique<juce::Label>();
    label->setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    label->setJustificationType (juce::Justification::centred);
    label->setColour (juce::Label::textColourId, juce::Colour (0xffdadada));
    label->setEditable (false, false, false);
    return label;
}

// Counts the decimal digits of the magnitude: 128 gives 3 and -5 gives 1.
int decimalDigits (int n)
{
    return juce::String (std::abs (n)).length();
}
} // namespace

i_Control::i_Control (MidiCntrState* s) : state (s)
{
    background = std::make_unique<ContainerClass>();
    background->fillBackground = true;
    background->fillColour = juce::Colour (0xff222222);
    addAndMakeVisible (*background);

    // Placed for a 1024 layout here, and placed again by resized at the real layout width. It is
    // added hidden because the panel starts in list mode.
    slider = std::make_unique<iScrollClass>();
    slider->place (1024 - 180);
    slider->maximum = 1300;
    addChildComponent (*slider);

    nameLabel = makeLabel();
    valueLabel = makeLabel();
    entryLabel = makeLabel();
    addAndMakeVisible (*nameLabel);
    addAndMakeVisible (*valueLabel);
    addAndMakeVisible (*entryLabel);

    list = std::make_unique<i_Grid>();
    list->entryCount = 128;
    addAndMakeVisible (*list);

    for (auto& key : keys)
    {
        auto* b = keypad.add (new QelBut (key.text, key.id, buttonStyle, false, buttonBoxHeight, key.fontHeight));
        b->addListener (this);
        addAndMakeVisible (b);
    }
    modeButton =
        std::make_unique<QelBut> (modeKey.text, modeKey.id, buttonStyle, false, buttonBoxHeight, modeKey.fontHeight);
    modeButton->addListener (this);
    addAndMakeVisible (*modeButton);

    list->addChangeListener (this);
    slider->addChangeListener (this);
}

i_Control::~i_Control()
{
    list->removeChangeListener (this);
    slider->removeChangeListener (this);
    for (auto* b : keypad)
        b->removeListener (this);
    modeButton->removeListener (this);
}

int i_Control::layoutWidth() const
{
    return juce::jmax (getWidth(), 1024);
}

void i_Control::openFor (TavCont* control)
{
    isOpen = true;
    setVisible (true);
    target = control;
    // A null control still opens the panel, but leaves the list, slider and labels as they were.
    if (control == nullptr)
        return;

    // Object-name types (2000 and above) list their values with the next type, the list form
    // of the names; the value label keeps the control's own type.
    const int listType = control->valueTextId >= 2000 ? control->valueTextId + 1 : control->valueTextId;
    // Only values with a non-empty text are listed, so values and texts stay parallel and a row
    // index is not a value: a range 0..5 with texts for 1 and 3 gives values {1, 3}.
    juce::Array<int> values;
    juce::StringArray texts;
    for (int v = control->minimum; v <= control->maximum; ++v)
    {
        const auto text = state->objectStore.getValueText (listType, v);
        if (text.isNotEmpty())
        {
            values.add (v);
            texts.add (text);
        }
    }
    // Cleared first because selectRow below ignores a value that is not in the list, which then
    // leaves no row selected and the list at its top.
    list->selectedRow = -1;
    list->firstRow = 0;
    list->values = values;
    list->texts = texts;
    list->entryCount = values.size();
    list->selectRow (values.indexOf (control->value), false);
    list->repaint();

    // An empty list gives a maximum of -1. The clamp to [0, max(0, maximum)] then puts the slider
    // at 0, as it also does when no row is selected (-1).
    slider->maximum = list->entryCount - 1;
    slider->position = juce::jlimit (0, juce::jmax (0, slider->maximum), list->selectedRow);
    slider->repaint();

    nameLabel->setText (control->name, juce::dontSendNotification);
    valueLabel->setText (state->objectStore.getValueText (control->valueTextId, control->value),
                         juce::dontSendNotification);
}

void i_Control::closePanel()
{
    setBounds (-500, -500, 50, 50);
    isOpen = false;
    setVisible (false);
}

void i_Control::applyValue (int value)
{
    if (target == nullptr)
        return;
    // The label is read back from the target's value after setValue, not from the value passed in.
    target->setValue (value, true, true);
    valueLabel->setText (state->objectStore.getValueText (target->valueTextId, target->value),
                         juce::dontSendNotification);
}

void i_Control::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == list.get())
    {
        // applied in order; the queue is taken first so a close cannot cut it short
        const auto words = list->events.drain();
        bool close = false;
        for (auto word : words)
        {
            // Every word drained is applied, whatever its kind. A double click among them closes
            // the panel only after all of them have been applied.
            const auto e = ControlEvent::unpack (word);
            applyValue (e.value);
            close = close || e.kind == i_Grid::doubleClickedKind;
        }
        if (close)
            closePanel();
    }
    else if (source == slider.get())
    {
        // The slider position is a row index mapped to its value: with values {1, 3, 7}, position
        // 2 sets 7. An index outside the list sets 0.
        const int p = slider->position;
        applyValue (juce::isPositiveAndBelow (p, list->values.size()) ? list->values[p] : 0);
    }
}

void i_Control::buttonClicked (QelBut* source, int)
{
    // The mode button and DEC share an id: the sending button decides.
    if (source == modeButton.get())
    {
        switchMode();
        return;
    }
    for (auto* b : keypad)
        if (b == source)
        {
            handleKey (b->buttonId);
            return;
        }
}

int i_Control::typedNumber() const
{
    return entryLabel->getText().getIntValue();
}

void i_Control::typeDigit (int digit)
{
    // Longest entry allowed: the digits of entryCount plus one, plus one more for a minus sign.
    // With 128 entries that is 4 characters, or 5 when negative. It is worked out before the text
    // may be cleared.
    const int limit = decimalDigits (list->entryCount) + 1 + (typedNumber() < 0 ? 1 : 0);
    // A typed 0, or an empty entry, is replaced rather than extended, so leading zeros never build
    // up.
    if (typedNumber() == 0)
        entryLabel->setText ({}, juce::dontSendNotification);
    const auto text = entryLabel->getText();
    if (text.length() < limit)
        entryLabel->setText (text + juce::String (digit), juce::dontSendNotification);
}

void i_Control::sliderFollowsList()
{
    const int p = juce::jlimit (0, juce::jmax (0, slider->maximum), list->selectedRow);
    if (p != slider->position)
    {
        slider->position = p;
        slider->repaint();
    }
}

void i_Control::handleKey (int id)
{
    // Digits are tested first: keyMinus is -1 and the other keys are 99 and above, so none of them
    // falls in 0..9.
    if (id >= 0 && id <= 9)
    {
        typeDigit (id);
        return;
    }
    switch (id)
    {
    case keyClear:
        entryLabel->setText ({}, juce::dontSendNotification);
        break;
    case keyMinus:
    {
        const int n = typedNumber();
        // Toggles the sign: 5 becomes -5 and -5 becomes 5, while an empty entry becomes 0.
        entryLabel->setText (n <= 0 ? juce::String (-n) : "-" + juce::String (n), juce::dontSendNotification);
        break;
    }
    case keyEnter:
        if (entryLabel->getText().isNotEmpty())
        {
            // The typed number is a value, not a row, so it is looked up in values. An absent
            // value selects nothing, but the entry is still cleared. A found one is selected with
            // notify, and its chosen event comes back through changeListenerCallback to apply the
            // value.
            const int index = list->values.indexOf (typedNumber());
            if (index >= 0)
                list->selectRow (index, true);
            sliderFollowsList();
            entryLabel->setText ({}, juce::dontSendNotification);
        }
        break;
    case keyDec:
        // With no row selected (-1), DEC does nothing while INC below selects row 0. The slider
        // follows in either case.
        if (list->selectedRow > 0 && list->selectedRow <= list->entryCount)
            list->selectRow (list->selectedRow - 1, true);
        sliderFollowsList();
        break;
    case keyInc:
        if (list->selectedRow + 1 < list->entryCount)
            list->selectRow (list->selectedRow + 1, true);
        sliderFollowsList();
        break;
    default:
        break;
    }
}

void i_Control::switchMode()
{
    if (! sliderMode)
    {
        sliderMode = true;
        modeButton->text = "LIST";
        sliderFollowsList();
        slider->setVisible (true);
        list->setVisible (false);
    }
    else
    {
        sliderMode = false;
        modeButton->text = "SLIDER";
        slider->setVisible (false);
        list->setVisible (true);
        // Leaving slider mode copies the slider position into the list's selection and scroll
        // without notifying, because each slider move has already applied its value.
        const int p = slider->position;
        if (list->entryCount > 0 && ! list->values.isEmpty() && juce::isPositiveAndBelow (p, list->entryCount))
        {
            list->selectedRow = p;
            list->firstRow = list->firstRowShowing (p);
            list->repaint();
        }
    }
    modeButton->repaint();
}

void i_Control::mouseDown (const juce::MouseEvent& e)
{
    // Only presses on the panel itself arrive here. A press left of the column closes the panel,
    // for example x < 744 with a layout width of 1024.
    if (e.x < layoutWidth() - columnWidth)
        closePanel();
}

void i_Control::paint (juce::Graphics& g)
{
    if (! isOpen)
        return;
    const int x = layoutWidth();
    // Dims the whole screen, then draws the rounded column, 280 pixels wide, at the right end of
    // the layout.
    g.fillAll (juce::Colour (0x66000000));
    const auto column = juce::Rectangle<float> ((float)(x - columnWidth), 10.0f, (float)columnWidth, 748.0f);
    g.setColour (juce::Colour (0xff222222));
    g.fillRoundedRectangle (column, 10.0f);
    g.setColour (juce::Colour (0xdd457089));
    g.drawRoundedRectangle (column, 10.0f, 3.0f);
}

void i_Control::resized()
{
    // Everything is placed from the layout width. A panel wider than 1024 keeps the column at its
    // right edge, while a narrower one keeps the 1024 layout.
    const int x = layoutWidth();
    nameLabel->setBounds (x - 270, 15, 240, 20);
    valueLabel->setBounds (x - 270, 35, 240, 20);
    entryLabel->setBounds (x - 278, 35, 50, 20);
    list->layoutBounds = {x - 270, 60, 240, 480};
    list->setBounds (list->layoutBounds);
    slider->place (x - 180);
    background->setBounds (x - 272, 14, 248, 730);
    if (background->hasButton && background->button != nullptr)
    {
        background->button->setBounds (0, 0, 60, 20);
        background->button->setVisible (true);
    }
    for (int i = 0; i < keypad.size(); ++i)
        keypad[i]->setLayoutBounds (x + keys[i].x, keys[i].y, keys[i].w, keys[i].h);
    modeButton->setLayoutBounds (x + modeKey.x, modeKey.y, modeKey.w, modeKey.h);
}
