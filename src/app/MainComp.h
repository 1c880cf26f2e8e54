#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class QuessaAudioProcessor;

/** The main screen: the content of the main window, built on the processor. It creates
    and owns every page and dialog, routes their events and applies the state object's
    queued words on the message thread. */
class MainComp : public juce::Component
{
public:
    explicit MainComp (QuessaAudioProcessor* processor);
    ~MainComp() override;

    /** The window that holds this screen; the window tools move and resize it. */
    void setHostWindow (juce::DocumentWindow* window);
    juce::DocumentWindow* getHostWindow() const { return hostWindow; }

    QuessaAudioProcessor* getProcessor() const { return processor; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    QuessaAudioProcessor* processor = nullptr;
    juce::DocumentWindow* hostWindow = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComp)
};
