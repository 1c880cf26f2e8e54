#pragma once

#include "widgets/ControlEventQueue.h"
#include "widgets/QelBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

class ArpDataBlock;
class LscrollClass;
class MidiCntrState;
class SeqArp_Cont;
class TavCont;
class ZoneKeyClass;

/** Where a control of the arpeggiator page takes its value in an ArpDataBlock. */
enum class ArpSource
{
    none,
    unsignedByte,
    signedByte,
    mode,     // -1 when bit 7 is set
    tempo,    // the tempo word: 19 below 2000, else word / 100
    fraction, // the tempo word mod 100
};

/** One control of the arpeggiator page: caption, style, bounds in the two contexts, range,
    start value, value text, parameter number and its byte in the ArpDataBlock. */
struct ArpControlSpec
{
    const char* label;
    int style;
    int x, y, w, h;                     // program context
    int setupX, setupY, setupW, setupH; // setup context
    int minimum, maximum, startValue;
    int displayType;
    int parameter;
    ArpSource source;
    int byte;
};

/** The panel of the arpeggiator page: 25 parameter controls from one table, the preset
    drop-down (which never sends), EXIT, the key-range strip, the step sequencer and its scroll
    bar. It edits the arpeggiator named by MidiCntrState::arpContext and arpTarget when it is
    built: the program on a channel (context 1) or a zone of the multi being edited (13).
    Every control sends the user's change itself; value-list requests are passed on through
    the panel's queue. The layout follows the arpeggiator's mode: off, classic or step
    sequencer. Message thread only. */
class Arp_Cont : public juce::Component,
                 public juce::ChangeListener,
                 public qelbutListener,
                 public juce::ChangeBroadcaster,
                 public juce::Timer
{
public:
    enum Control
    {
        unused,
        beats,
        duration,
        durationMode,
        durationPattern,
        keyZoneHigh,
        keyZoneLow,
        latch,
        limitOption,
        mode,
        numberSteps,
        playOrder,
        amount,
        shiftLimit,
        shiftMode,
        shiftPattern,
        state_,
        tempo,
        fraction,
        velocity,
        fixedVelocity,
        velocityPattern,
        arpPreset,
        syncType,
        syncTo,
        controlCount
    };

    /** Bounds that keep a control hidden in its context. */
    static constexpr int hiddenBounds = -10000;
    static const ArpControlSpec controlSpecs[controlCount];

    static constexpr int presetButtonId = 93;
    static constexpr int exitButtonId = 1111;
    static constexpr int controlGroup = 470;
    static constexpr int valueListKind = 19;
    static constexpr int warningMs = 2000;

    explicit Arp_Cont (MidiCntrState* state);
    ~Arp_Cont() override;

    /** Builds and binds every child for the context the state names now. */
    void buildControls();
    /** Asks the instrument for the arpeggiator's data (nothing for an unknown context). */
    void requestArpData();
    /** Shows an ArpDataBlock (4 header bytes first). */
    void loadArpData (const juce::MemoryBlock& block);
    /** The value a control's table row reads from the data, before its range is applied. */
    static int sourceValue (const ArpControlSpec& spec, const ArpDataBlock& data);

    void showOffLayout();
    void showClassicLayout();
    void showStepLayout();
    /** Shows the step scroll bar when the steps do not fit, with the range they need. */
    void updateStepScrollBar();

    bool isSetupContext() const { return setupContext; }
    TavCont& control (int index) { return *controls[index]; }

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (QelBut* source, int buttonId) override;
    void timerCallback() override;

    MidiCntrState* state;
    juce::OwnedArray<TavCont> controls;
    std::unique_ptr<TavCont> presetButton;
    std::unique_ptr<QelBut> exitButton;
    std::unique_ptr<ZoneKeyClass> keyStrip;
    std::unique_ptr<SeqArp_Cont> stepContainer;
    std::unique_ptr<LscrollClass> stepScrollBar;
    std::unique_ptr<juce::Label> warningLabel;
    ControlEventQueue events{*this};
    int valueListControl = 0;
    int visibleSteps = 16;
    float fontScale = 1.0f;

private:
    void reactTo (int index);
    void copyKeysToStrip();
    void showKeyStrip (bool show);
    void showControls (std::initializer_list<int> indexes, bool show);
    void repaintKeyLabels();
    void showModeWarning();
    void applyShiftMode (bool touchPlayOrder);
    void applyVelocityMode();
    void applyDurationMode();

    bool setupContext = false;
    bool built = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Arp_Cont)
};
