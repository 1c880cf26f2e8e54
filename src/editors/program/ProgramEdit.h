#pragma once

#include "widgets/ControlEventQueue.h"
#include "widgets/QelBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

class Edit_Arp;
class LCD_Comp;
class LayerSumCont;
class MidiCntrState;
class Pad_Edit;
class ProgComm_CommonCont;
class ProgComm_FXCont;
class QuessaAudioProcessor;
class TavCont;

/** The editor of the layered program that one MIDI channel plays (screen 115): an LCD with
    the program's number, name, category and channel, the INFO, ARP, WRITE, IMPORT LAYER and
    PADS buttons, the common and FX pages, the layer summaries and EXIT. The pages' cells send
    their own edits; the editor asks the instrument for the program's parts, reloads its pages
    when the channel's program object reports a part, relays its pages' value-list requests
    and tells the main screen what its buttons ask for, in ControlEvent words in `events`
    followed by its change message. ARP and PADS lay their page over the whole editor. An
    organ program is not opened here. Message thread only. */
class ProgramEdit : public juce::Component,
                    public qelbutListener,
                    public juce::ChangeListener,
                    public juce::ChangeBroadcaster
{
public:
    static constexpr int screenCode = 115;
    /** The object kind of a program: the group of the editor's own words. */
    static constexpr int programGroup = 11;
    static constexpr int organMarkByte = 157;
    static constexpr int organMark = 120;
    static constexpr int layerCountByte = 60;
    static constexpr int categoryByte = 30;
    static constexpr int variantByte = 31;
    static constexpr int pageWidth = 944;
    /** Park position of a closed editor. */
    static constexpr int parkedX = -4000, parkedY = -3000;

    /** The words of the editor's queue. */
    enum WordKind
    {
        exitKind = 13,
        infoKind = 16,
        valueListKind = 19,
        writeKind = 20,
        importLayerKind = 22
    };

    /** The buttons, in the order of `buttons`. */
    enum Button
    {
        exitButton,
        infoButton,
        arpButton,
        writeButton,
        importLayerButton,
        padsButton,
        buttonCount
    };

    struct ButtonSpec
    {
        const char* text;
        int id;
        int wordKind; // queued on a click; 0: the editor acts itself
    };
    static const ButtonSpec buttonSpecs[buttonCount];

    explicit ProgramEdit (QuessaAudioProcessor* processor);
    ~ProgramEdit() override;

    /** Shows the editor for the channel (0..15) within bounds (x, y, width, height; missing
        entries 0), sets screen 115 and asks for the program's parts 0 and 4. A channel that
        plays an organ program is refused: nothing changes. Returns whether it opened. When
        it opens on another channel than the pads page edits, the pads page is closed. */
    bool openForChannel (int channel, const juce::Array<int>& bounds);
    /** Closes the editor: its arpeggiator and pads pages are deleted, it hides and is parked
        at (-4000, -3000, 50, 50). */
    void close();

    /** Reloads the LCD, the layer rows and the pages from the channel's program and asks for
        its part 0 again, when the channel is the editor's. */
    void refreshLayers (int channel);

    /** The program number of the editor's words: the channel's Program row, 1 below 2. */
    int programNumber() const;
    /** The items of the IMPORT LAYER menu, "Copy to Layer n" with id n for each layer. */
    juce::PopupMenu importLayerMenu() const;
    /** The user picked item n of the IMPORT LAYER menu (0: dismissed, queues nothing). */
    void importLayerChosen (int item);

    QelBut& button (int index) { return *buttons[index]; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (QelBut* source, int buttonId) override;

    QuessaAudioProcessor* processor;
    MidiCntrState* state;
    int channel = 0;
    bool isOpen = false;
    /** The cell whose value list was asked for last; null once that cell is gone. */
    juce::Component::SafePointer<TavCont> listCell;
    std::unique_ptr<LCD_Comp> lcd;
    std::unique_ptr<LayerSumCont> layerSummaries;
    ControlEventQueue events{*this};
    std::unique_ptr<ProgComm_FXCont> fxPage;
    juce::OwnedArray<QelBut> buttons;
    std::unique_ptr<Pad_Edit> padsPage;
    std::unique_ptr<ProgComm_CommonCont> commonPage;
    std::unique_ptr<Edit_Arp> arpPage;
    /** The bounds of the last opening. */
    juce::Rectangle<int> savedBounds;

private:
    void queueWord (int kind, int controlId);
    void openArpPage();
    void openPadsPage();
    void closeArpPage();
    void closePadsPage();
    /** The editor's EXIT shows while neither the ARP nor the PADS page is open. */
    void showOwnExit();
    void placeSubPages();
    /** Takes a sub-page off the editor; it is deleted once the callback under way returned. */
    void retire (std::unique_ptr<juce::Component> page);
    void handleChangeCodes (int channelOfSource);
    bool relayValueList (juce::ChangeBroadcaster* source);
    void sendProgramRequest (bool (*build) (juce::MemoryBlock&, int));

    std::unique_ptr<juce::LookAndFeel_V2> popupLook;
    juce::OwnedArray<juce::Component> retired;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramEdit)
};
