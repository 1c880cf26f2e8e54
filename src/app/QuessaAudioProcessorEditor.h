#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class MainComp;
class QuessaAudioProcessor;

/** The processor's editor, for a plug-in host that asks for one: a resizable frame around a
    main screen of its own on the processor, with a 16 x 16 drag corner. Its size stays within
    452-1233 x 150-1092 and is kept in the processor, so the next editor opens at the size the
    last one had. It listens to the processor's change messages while it lives.

    Closing it takes its main screen away and nothing more: the settings, the banks and the
    MIDI ports stay as they are, since the processor and its link to the instrument outlive
    the editor (only the application's own shutdown saves and closes them). The host owns and
    deletes the editor. Message thread only. */
class QuessaAudioProcessorEditor : public juce::AudioProcessorEditor, public juce::ChangeListener
{
public:
    static constexpr int minWidth = 452;
    static constexpr int maxWidth = 1233;
    static constexpr int minHeight = 150;
    static constexpr int maxHeight = 1092;
    static constexpr int cornerSize = 16;
    static constexpr int tooltipDelayMs = 700;

    explicit QuessaAudioProcessorEditor (QuessaAudioProcessor& processor);
    ~QuessaAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    /** The processor's change messages: the main screen follows the processor through its
        own updates, so the editor has nothing to do. */
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    /** Makes QuessaAudioProcessor::createEditor return this editor. */
    static void registerWithProcessor();

    MainComp* mainComp = nullptr;
    juce::ResizableCornerComponent* resizeCorner = nullptr;
    juce::ComponentBoundsConstrainer sizeLimits;
    juce::TooltipWindow tooltipWindow{nullptr, tooltipDelayMs};

private:
    QuessaAudioProcessor& owner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuessaAudioProcessorEditor)
};
