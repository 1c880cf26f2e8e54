#pragma once

#include "widgets/ControlEventQueue.h"
#include "widgets/QelBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

class LayerSumSm;
class LscrollClass;
class MidiCntrState;
class ObjProgramEditClass;
class QelGrid;

/** The layer copy page: overwrites one layer of the program on a channel with a layer of
    any program of the program bank. The user picks the source program in the list, sees its
    layers as small rows, and a click on a row copies that layer at once: into the channel's
    edit object and, as one object write, to the instrument. Any number of copies can be
    made while the page is open; each replaces the target layer again. EXIT (or the hidden
    CANCEL) asks the main screen to close the page, which deletes it. Message thread only. */
class Prg_Copy : public juce::Component,
                 public juce::ChangeListener,
                 public qelbutListener,
                 public juce::ChangeBroadcaster
{
public:
    static constexpr int exitButtonId = 1111;
    static constexpr int cancelButtonId = 1113;
    static constexpr int exitKind = 13;
    static constexpr int programListKind = 11;
    static constexpr int listWidth = 556, listHeight = 600;
    /** Sources with this many layers or more get the scroll bar. */
    static constexpr int scrolledLayerCount = 16;
    static constexpr int scrollMaximum = 600;
    static constexpr int buttonWidth = 60, buttonHeight = 36;

    Prg_Copy (MidiCntrState* state, int channel, int targetLayer);
    ~Prg_Copy() override;

    /** Lists every program of the bank with none chosen and covers the main screen down to
        24 pixels above its bottom, in front of its other children. */
    void open (int mainWidth, int mainHeight);

    /** The source name, ": layer ", the chosen row's number, ": " and that row's name. */
    juce::String sourceCaption() const;

    QelGrid& list() { return *programList; }
    LayerSumSm& layers() { return *layerList; }
    LscrollClass& scroller() { return *scrollBar; }
    juce::Label& status() { return *statusLabel; }
    QelBut& exitButton() { return *exitBut; }
    QelBut& cancelButton() { return *cancelBut; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (QelBut* source, int buttonId) override;

    MidiCntrState* state;
    int channel;
    int targetLayer;
    /** How the page was asked for: 0 from the IMPORT LAYER menu, 1 from a layer's own copy. */
    int mode = 0;
    bool isOpen = false;
    bool hasSource = false;
    int sourceProgram = -1;
    juce::String sourceName;
    std::unique_ptr<ObjProgramEditClass> sourceEdit;
    ControlEventQueue events{*this};

private:
    void chooseSource (int program);
    void fillRows (const juce::MemoryBlock& record);
    void placeRows (int offset);
    void copySelectedLayer();

    std::unique_ptr<QelBut> exitBut, cancelBut;
    std::unique_ptr<LayerSumSm> layerList;
    std::unique_ptr<QelGrid> programList;
    std::unique_ptr<juce::Label> statusLabel;
    std::unique_ptr<LscrollClass> scrollBar;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Prg_Copy)
};
