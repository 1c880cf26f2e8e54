#pragma once

#include "widgets/ControlEventQueue.h"
#include "widgets/QelBut.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class B3drawers;
class Edit_Arp;
class LCD_Comp;
class ProgComm_FXCont;
class QuessaAudioProcessor;
class TavCont;

/** The editor of an organ program (program byte 157 holding 120): the program's display, its
    FX strip, the nine drawbars and the buttons EXIT, INFO, ARP and WRITE. The main screen
    builds it once, opens it for a channel and drains its queue: kind 13 EXIT, 16 INFO, 19 a
    value list of an FX cell (listCell names the cell), 20 WRITE, each with group 11, the
    channel and the program number. ARP embeds the arpeggiator page over the whole editor.
    Message thread only. */
class ProgramQB8Edit : public juce::Component,
                       public qelbutListener,
                       public juce::ChangeListener,
                       public juce::ChangeBroadcaster
{
public:
    static constexpr int screenCode = 1151;
    static constexpr int organTypeByte = 157;
    static constexpr int organType = 120; // "x"
    static constexpr int eventGroup = 11;
    static constexpr int exitKind = 13, infoKind = 16, valueListKind = 19, writeKind = 20;
    static constexpr int exitId = 1111, infoId = 78, arpId = 971, writeId = 969;
    static constexpr juce::uint32 panelColour = 0xff202328;

    explicit ProgramQB8Edit (QuessaAudioProcessor* processor);
    ~ProgramQB8Edit() override;

    /** Opens the editor on the channel's program and places it at the bounds (x, y, width,
        height; a missing entry counts 0). A program that is not an organ program changes
        nothing. */
    void openForChannel (int channel, const juce::Array<int>& bounds);

    /** Closes the editor: the arpeggiator page goes, EXIT shows again, and the editor is
        hidden off screen. */
    void close();

    /** Whether the channel's program is an organ program. */
    bool isOrganProgram (int channel) const;

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (QelBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    QuessaAudioProcessor* processor;
    int channel = 0;
    bool isOpen = false;
    /** The cell whose value list was asked for last (not owned). */
    TavCont* listCell = nullptr;
    ControlEventQueue events{*this};

    std::unique_ptr<LCD_Comp> lcd;
    std::unique_ptr<ProgComm_FXCont> fxPage;
    std::unique_ptr<B3drawers> drawbars;
    std::unique_ptr<QelBut> exitButton, infoButton, arpButton, writeButton;
    std::unique_ptr<Edit_Arp> arpPage;

private:
    void queueWord (int kind);
    void openArpPage();
    void closeArpPage();
    void placeArpPage();
    /** Passes the oldest value-list word of a page's queue on, naming the cell; empties the queue. */
    void relayValueList (ControlEventQueue& queue, TavCont& cell);

    /** An arpeggiator page closed from its own EXIT waits here until that call has returned. */
    std::unique_ptr<Edit_Arp> closedArpPage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramQB8Edit)
};
