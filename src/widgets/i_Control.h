#pragma once

#include "widgets/QelBut.h"
#include "widgets/TavCont.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class ContainerClass;
class MidiCntrState;
class i_Grid;
class iScrollClass;

/** The value entry panel: a dark column at the right edge of the main screen with the
    parameter's name and value, a list of every value (or a slider over the same list), a
    keypad for typing a value number, DEC, INC and ENTER. Every choice goes back at once to
    the control with TavCont::setValue (value, notify, send). A double click on a row chooses
    and closes; a click left of the column closes. Message thread only. */
class i_Control : public juce::Component,
                  public juce::ChangeListener,
                  public qelbutListener,
                  public juce::ChangeBroadcaster
{
public:
    static constexpr int columnWidth = 280;

    explicit i_Control (MidiCntrState* state);
    ~i_Control() override;

    /** Opens the panel on a control: marks it open and shows it, takes the control as the
        target, fills the list with the control's values that have a text, selects the
        control's value, sets the slider and the two labels. The opener has given the panel
        its bounds first. */
    void openFor (TavCont* control);
    /** Moves the panel away, clears isOpen and hides it. */
    void closePanel();

    void buttonClicked (QelBut* source, int id) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** X of the layout: the component's width, at least 1024. */
    int layoutWidth() const;

    bool isOpen = false;
    bool sliderMode = false;
    /** The control being set; cleared by the framework if the control goes away. */
    juce::Component::SafePointer<TavCont> target;

    std::unique_ptr<ContainerClass> background;
    std::unique_ptr<iScrollClass> slider;
    std::unique_ptr<juce::Label> nameLabel, valueLabel, entryLabel;
    std::unique_ptr<i_Grid> list;
    juce::OwnedArray<QelBut> keypad;
    std::unique_ptr<QelBut> modeButton;

private:
    void applyValue (int value);
    void handleKey (int id);
    void typeDigit (int digit);
    void sliderFollowsList();
    void switchMode();
    int typedNumber() const;

    MidiCntrState* state;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (i_Control)
};
