#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class MIDI_scan;
class MidiCntrState;

/** The about panel: covers the whole main screen with the picture, the version text and a
    link to the product's web page.

    As the start-up cover it is made with a one-shot timer: when the timer fires it posts its
    change message if the instrument has already answered, and otherwise starts the port
    search, which tries the computer's MIDI ports in turn and shows its "NOT CONNECTED" notice
    when none answers. Opened from the ABOUT tab it has no timer. A click posts the change
    message in every state; the owner then closes and deletes the panel, which never deletes
    itself. A panel deleted while its search runs ends the search and clears the state
    object's scan flag with it. Message thread only. */
class AboutPanel : public juce::Component,
                   public juce::ChangeListener,
                   public juce::ChangeBroadcaster,
                   public juce::Timer
{
public:
    static constexpr const char* versionText = "Version: 1.0.0 - 0 0 0";
    static constexpr const char* webPageAddress = "https://www.tavrelin.example/vx7";
    /** The picture is drawn at this size, centred horizontally. */
    static constexpr int pictureWidth = 1024;
    static constexpr int pictureHeight = 768;
    static constexpr int searchStepMs = 200;
    /** The three lines of credits and notices, from x 570 at baselines 720, 736, 752. */
    static const char* const creditLines[3];

    /** timerMs above 0 starts the one-shot timer (start-up passes 1000, the ABOUT tab 0). */
    AboutPanel (MidiCntrState* state, int timerMs);
    ~AboutPanel() override;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void timerCallback() override;

    /** Enters the modal state with the keyboard focus (no callback, not deleted when
        dismissed) as soon as the panel is on screen: at once when it is, or else when its
        window shows it. A component made modal before it is on screen leaves that state when
        it is put there, and the pages beneath would take clicks and keys. */
    void enterModalStateWhenShown();

    /** The offset of the 1024-pixel picture in the panel's width (negative when narrower). */
    int pictureOffset() const noexcept { return (getWidth() - pictureWidth) / 2; }

    bool startupCover = false;
    bool timerRunning = false;
    juce::Label versionLabel;
    juce::HyperlinkButton webLink;
    std::unique_ptr<MIDI_scan> portSearch;

private:
    void startPortSearch();

    MidiCntrState* state;
    /** Watches the panel and its parents until the panel is on screen. */
    std::unique_ptr<juce::ComponentMovementWatcher> showWatcher;
    /** The whole picture, read only when a scaled display needs it. */
    juce::Image image;
    /** The picture at the size it is drawn at. */
    juce::Image shownPicture;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutPanel)
};
