#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/** The vocabularies and unit curves in which the instrument's parameter values are shown:
    controller names, names of modes and sources, note names, and the curves that turn a
    raw parameter step into milliseconds, cents, hertz, key rates, ratios and decibels.

    Every formatter is a function of one value and needs no object; the object store, the
    CONTROLS page and the drawbar page each hold one ParDes all the same. Values that a list
    or curve does not cover give the empty text unless the list names another rule. */
class ParDes : public juce::Component
{
public:
    ParDes();
    ~ParDes() override;

    /** "C-1" for 0, "C4" for 60, "G9" for 127: name by v mod 12, then the octave v / 12 - 1.
        Negative values give the empty text. */
    static juce::String noteName (int v);
    /** The same names with one blank between name and octave ("C 4"). */
    static juce::String spacedNoteName (int v);

    // Unit curves.
    static juce::String keyRateText (int v);   // "1.0 Key/s" .. "3000.0 Key/s"
    static juce::String centsText (int v);     // detune, " ct"
    static juce::String shortTimeText (int v); // "0 mS" .. "230 mS"
    static juce::String longTimeText (int v);  // "0 mS" .. "3000 mS"
    static juce::String secondsText (int v);   // "0.010" .. "5.05", no unit
    static juce::String frequencyText (int v); // equal-tempered note frequency, " Hz"
    static juce::String ratioText (int v);     // compression ratio, ":1"
    static juce::String levelText (int v);     // half-decibel level, " dB"

    // Name lists.
    static juce::String destinationName (int v);
    static juce::String sourceName (int v);
    static juce::String muteStateName (int v);
    static juce::String routingName (int v);
    static juce::String bankModeName (int v);
    static juce::String splitCurveName (int v);
    static juce::String curveName (int v);
    static juce::String riffSourceName (int v);
    static juce::String startModeName (int v);
    static juce::String inputName (int v);
    static juce::String shortInputName (int v);
    static juce::String arpZoneName (int v);

    /** The arpeggiator and riff setting texts of display types 500 to 599. Display types
        this table does not name give the number. */
    static juce::String arpSettingText (int t, int v);

    /** The name of a per-channel mixer or effect setting; "Index " and the number for any
        number without a name. */
    static juce::String mixerSettingName (int setting);

    /** A new look for a popup menu (black background, white text, grey highlight), owned by
        the caller, which hands it to the menu it shows and keeps it while the menu is up.
        It resolves "Arial" like the application's own look. */
    static std::unique_ptr<juce::LookAndFeel_V2> createPopupLookAndFeel();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParDes)
};
