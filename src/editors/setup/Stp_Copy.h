#pragma once

#include "widgets/ControlEventQueue.h"
#include "widgets/QelBut.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class MidiCntrState;
class ObjMultiClass;
class QelGrid;
class ZonesArray;

/** The IMPORT ZONE dialog: copies one zone of any multi of the setup bank into a chosen zone
    of the multi being edited. The user picks a multi in the list, which the dialog loads into
    a multi of its own and shows in a zone overview in picking mode; a click on a row of the
    overview writes that zone into the target zone (MidiCntrState::writeSetup stores it in the
    multi being edited and sends it). The target buttons offer the zones of the multi being
    edited. DONE queues kind 13 and posts the change message: the owner closes the dialog.
    Message thread only. */
class Stp_Copy : public juce::Component,
                 public qelbutListener,
                 public juce::ChangeListener,
                 public juce::ChangeBroadcaster
{
public:
    static constexpr int doneId = 1111;
    static constexpr int doneKind = 13;
    static constexpr int listId = 114;
    static constexpr int listMode = 4, listRange = 0;
    static constexpr int targetCount = 5;
    static constexpr int rowChosenKind = 7, rowSelectedKind = 14;

    Stp_Copy (MidiCntrState* state, int targetZone);
    ~Stp_Copy() override;

    /** Fills the list with every used slot of the setup bank, marks the dialog shown and
        places it over (0, 0, width, height - 24) in front of its siblings. */
    void open (int width, int height);

    /** Empty while the overview has no selected row; otherwise the source name, the zone and
        the text of its program. */
    juce::String setCaption() const;

    /** "Copy to ", the name of the multi being edited, " Zone ", the target zone's number and
        " From:". */
    juce::String heading() const;

    /** The number of zones of the multi being edited (its common block's count). */
    int editedZoneCount() const;

    void paint (juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (QelBut* source, int buttonId) override;

    int targetZone;
    MidiCntrState* state;
    std::unique_ptr<QelBut> doneButton;
    bool shown = false;
    std::unique_ptr<QelGrid> list;
    ControlEventQueue events{*this};
    std::array<std::unique_ptr<QelBut>, targetCount> targetButtons;
    std::unique_ptr<ZonesArray> overview;
    juce::String sourceName;
    int sourceNumber = -1;
    bool overviewShown = false;
    std::unique_ptr<ObjMultiClass> sourceMulti;
    std::unique_ptr<juce::Label> statusLabel;

private:
    /** DONE beside the overview: 40 pixels right of it where the dialog has the room, else
        in the middle of what is left, so that it is never cut off. */
    void placeDoneButton();
    void listChanged();
    void overviewClicked();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Stp_Copy)
};
