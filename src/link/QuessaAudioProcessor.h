#pragma once

#include <juce_core/juce_core.h>

#if JUCE_MAJOR_VERSION < 8
#define VX7_LEGACY_PARAMETER_OVERRIDE override
#else
#define VX7_LEGACY_PARAMETER_OVERRIDE
#endif

#include "link/MidiCntrState.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <memory>

class MidiSyncMessages;

/** The one processor of the application: the container of the run-time state
   and the instrument link, with the operations an audio plug-in offers its host
   (2314 parameters over the parameter table, 64 programs that are the
   arrangements, the state blobs, and processing of incoming MIDI). No audio
   device is opened. */
class QuessaAudioProcessor : public juce::AudioProcessor, public juce::ChangeBroadcaster
{
public:
    static constexpr int defaultEditorWidth = 1028;
    static constexpr int defaultEditorHeight = 730;

    /** The size of the processor's editor as last resized; the next editor opens at it. */
    int editorWidth = defaultEditorWidth;
    int editorHeight = defaultEditorHeight;

    /** Makes the editor that createEditor returns; the application shell, which owns the
        editor's class, sets it. Without one createEditor returns null. */
    using EditorFactory = juce::AudioProcessorEditor* (*)(QuessaAudioProcessor&);
    static void setEditorFactory (EditorFactory factory);

    QuessaAudioProcessor();
    ~QuessaAudioProcessor() override;

    //==============================================================================
    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void getCurrentProgramStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    void setCurrentProgramStateInformation (const void* data, int sizeInBytes) override;

    // The host's parameter operations over the rows of the parameter table. The
    // framework marks this interface deprecated; the application and a host still
    // use it. Later framework versions drop it: there these stay our own members.
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    int getNumParameters() VX7_LEGACY_PARAMETER_OVERRIDE;
    const juce::String getParameterName (int row) VX7_LEGACY_PARAMETER_OVERRIDE;
    float getParameter (int row) VX7_LEGACY_PARAMETER_OVERRIDE;
    const juce::String getParameterText (int row) VX7_LEGACY_PARAMETER_OVERRIDE;
    /** The host's request to set a parameter does nothing. */
    void setParameter (int row, float newValue) VX7_LEGACY_PARAMETER_OVERRIDE;
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE

    //==============================================================================
    /** Stores a row's value, sends it and announces it. Message thread. */
    void setParameterValue (int row, int value);
    /** Applies the mode row, the current multi and the program of every channel.
     */
    void applyMode();

    MidiCntrState& getState() noexcept { return state; }

    /** The run-time state. */
    MidiCntrState state;

    /** The mode the user chose last, kept beside the mode row: 1 program mode, 2 multi mode. */
    int currentMode = 1;

    /** The host's play position as last read in processBlock. */
    double hostBpm = 120.0;
    int hostTimeSigNumerator = 4;
    int hostTimeSigDenominator = 4;

    std::unique_ptr<MidiSyncMessages> syncMessages;

private:
    void storeSampleRate (double rate);
    void clearNoteTable();
    void queueMidiEvent (const juce::MidiMessage& message);

    /** Taken by processBlock while it decodes the host's MIDI. Recursive,
        priority-inheriting. */
    juce::CriticalSection processLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuessaAudioProcessor)
};
