#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class Lib_Manager_Comp;
class QuessaAudioProcessor;

/** The library manager's window: no title bar, a black background, the manager as its owned
    content. It draws nothing of its own and does not lay out its content when its size changes
    (full screen enlarges the window, not the manager). */
class Lib_Manager_Win : public juce::DocumentWindow
{
public:
    /** An empty window with a black background and no title bar; addToDesktop false keeps it
        off the screen (tests). */
    explicit Lib_Manager_Win (bool addToDesktop = true);
    /** Deletes the manager (whose open tab saves its file). */
    ~Lib_Manager_Win() override;

    /** Builds the window with a manager on the processor, placed at the main window's x and
        y 0 with the main window's size (the manager too, at (0, 0)), registers owner as the
        manager's change listener, and shows it always on top. */
    static std::unique_ptr<Lib_Manager_Win> open (QuessaAudioProcessor& processor,
                                                  juce::Rectangle<int> mainWindowBounds, juce::ChangeListener* owner,
                                                  bool addToDesktop = true);

    Lib_Manager_Comp* getManager() const noexcept;

    void paint (juce::Graphics&) override {}
    void resized() override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Lib_Manager_Win)
};
