/*
 * The plug-in editor puts the main screen in a resizable frame. The constructor builds the main
 * screen and the drag corner, sets the size limits, then opens at the size stored in the
 * processor. resized passes each new size to both children and back to the processor.
 * registerWithProcessor installs the factory that creates these editors.
 */
#include "app/QuessaAudioProcessorEditor.h"

#include "app/MainComp.h"
#include "link/QuessaAudioProcessor.h"

QuessaAudioProcessorEditor::QuessaAudioProcessorEditor (QuessaAudioProcessor& p) : AudioProcessorEditor (p), owner (p)
{
    // The main screen builds itself whole; a process shows its start-up cover only once.
    mainComp = new MainComp (&p);
    addAndMakeVisible (mainComp);
    // These bounds only hold until setSize below runs, which calls resized and gives the main
    // screen the full size.
    mainComp->setBounds (0, 0, 10, 10);

    resizeCorner = new juce::ResizableCornerComponent (this, &sizeLimits);
    addAndMakeVisible (resizeCorner);

    sizeLimits.setSizeLimits (minWidth, minHeight, maxWidth, maxHeight);
    setSize (owner.editorWidth, owner.editorHeight);
    // The listener is added last, once the children and the size are in place.
    owner.addChangeListener (this);
}

QuessaAudioProcessorEditor::~QuessaAudioProcessorEditor()
{
    owner.removeChangeListener (this);
    // Deletes the main screen and the corner, which are held only by raw pointer. The pointers are
    // then cleared so nothing reaches the freed components.
    deleteAllChildren();
    mainComp = nullptr;
    resizeCorner = nullptr;
}

void QuessaAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void QuessaAudioProcessorEditor::resized()
{
    const int w = getWidth(), h = getHeight();
    if (mainComp != nullptr)
        mainComp->setSize (w, h);
    if (resizeCorner != nullptr)
        resizeCorner->setBounds (w - cornerSize, h - cornerSize, cornerSize, cornerSize);
    // Storing the size in the processor lets the next editor open at the size this one had.
    owner.editorWidth = w;
    owner.editorHeight = h;
}

void QuessaAudioProcessorEditor::registerWithProcessor()
{
    // The factory captures nothing. Each call builds a fresh editor on the processor it is given.
    QuessaAudioProcessor::setEditorFactory ([] (QuessaAudioProcessor& p) -> juce::AudioProcessorEditor*
                                            { return new QuessaAudioProcessorEditor (p); });
}
