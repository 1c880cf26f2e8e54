#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The display in the style of an instrument's LCD: an object's number, name, up to three
    short texts and, for programs, a picture of the category. Layouts: -1 compact (216 x 48),
    0 program, 1 multi, 2 FX chain (a 212 x 104 face centred in the component).

    A press or release sets `stateCode` (501 number area, 502 name line, 503 upper band right
    of the number, 506 release, 507 any press while `embedded`) and notifies the change
    listeners at once, so the owner reads every code, a press followed by its release included. */
class LCD_Comp : public juce::Component, public juce::ChangeBroadcaster
{
public:
    LCD_Comp (int layout, int width, int height);
    ~LCD_Comp() override;

    void setContent (int number, int category, int variant, const juce::String& name, const juce::String& text1,
                     const juce::String& text2, const juce::String& text3);
    void setNumber (int number);
    void setSignedValue (int value);

    /** The label of the program layout: long category name and variant name. */
    juce::String label() const;

    /** The cell (column, row) of the face sheet the program layout draws. */
    juce::Point<int> faceCell() const;

    /** The text standing in the number's place ("" for no number). */
    juce::String shownNumber() const { return showSignedValue ? signedText : numberText; }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    int layout;
    int number = 0;
    juce::String numberText;
    int signedValue = 0;
    juce::String signedText;
    bool showSignedValue = false;
    int category = 0;
    int variant = 0;
    juce::String name;
    juce::String text1, text2, text3;
    int stateCode = 0;
    bool embedded = false;
    int homeX = 0, homeY = 0;
    int faceX = 0, faceY = 0;
    /** The x, from the face's left, of the box (x, 2, 130, 14) the FX chain layout draws the
        second text in. */
    int secondTextX = 0;
    int width, height;
    juce::String fontName{"Arial"};
    juce::Image image;

private:
    void setCode (int code);
    void paintBand (juce::Graphics&) const;
    void paintNameAndNumber (juce::Graphics&, int x, int y) const;
    void paintCompact (juce::Graphics&) const;
    void paintProgram (juce::Graphics&) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LCD_Comp)
};
