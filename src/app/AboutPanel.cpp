#include "app/AboutPanel.h"

#include "link/MIDI_scan.h"
#include "link/MidiCntrState.h"
#include "link/MidiPortManager.h"
#include "skins/SkinImages.h"

#include <functional>

namespace
{
const juce::Colour labelColour (0xfffffbfb);
const juce::Colour linkColour (0xbbffffff);
const juce::Colour creditColour (0xffdddddd);
constexpr int creditX = 570;
constexpr int creditBaselines[] = {720, 736, 752};
const juce::Rectangle<int> searchBounds (214, 79, 600, 100);

/** Calls back once, when the watched component is first on screen: it or a parent made visible,
    or its window given a peer. */
class AboutPanelShowWatcher : public juce::ComponentMovementWatcher
{
public:
    AboutPanelShowWatcher (juce::Component& c, std::function<void()> shown)
        : ComponentMovementWatcher (&c), component (c), onShown (std::move (shown))
    {
    }

    void componentMovedOrResized (bool, bool) override {}
    void componentPeerChanged() override { check(); }
    void componentVisibilityChanged() override { check(); }

private:
    void check()
    {
        if (onShown == nullptr || ! component.isShowing())
            return;
        const auto shown = std::move (onShown);
        onShown = nullptr;
        shown();
    }

    juce::Component& component;
    std::function<void()> onShown;
};
} // namespace

const char* const AboutPanel::creditLines[3] = {
    "VX 7 Controller: editor and librarian for the Tavrelin VX7 stage piano.",
    "Pictures and skins drawn by the program itself. Built with the JUCE framework.",
    "Tavrelin and VX7 are names of their owner. All rights reserved."};

AboutPanel::AboutPanel (MidiCntrState* s, int timerMs)
    : webLink ("Visit Webpage", juce::URL (webPageAddress)), state (s)
{
    shownPicture = skinImage (SkinId::aboutPictureShown);
    setOpaque (true);
    // Modal, the panel itself takes the keys (the link would open the web page on Return).
    setWantsKeyboardFocus (true);

    versionLabel.setText (versionText, juce::dontSendNotification);
    versionLabel.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    versionLabel.setJustificationType (juce::Justification::centredLeft);
    versionLabel.setBorderSize ({});
    versionLabel.setColour (juce::Label::textColourId, labelColour);
    versionLabel.setBounds (50, 32, 150, 24);
    addAndMakeVisible (versionLabel);

    webLink.setColour (juce::HyperlinkButton::textColourId, linkColour);
    webLink.setBounds (50, 50, 150, 30);
    webLink.setFont (juce::Font ("Arial", 20.0f, juce::Font::bold | juce::Font::underlined), false,
                     juce::Justification::centredLeft);
    addAndMakeVisible (webLink);

    if (timerMs > 0)
    {
        timerRunning = true;
        startTimer (timerMs);
    }
}

AboutPanel::~AboutPanel()
{
    showWatcher = nullptr;
    stopTimer();
    if (portSearch != nullptr)
    {
        // The search ends with the panel: the scan flag must not outlive it, or later
        // answers would be taken as the search's.
        portSearch->removeChangeListener (this);
        portSearch = nullptr;
        if (state != nullptr)
            state->scanActive = 0;
    }
    image = {};
    shownPicture = {};
}

void AboutPanel::resized()
{
    const int d = pictureOffset();
    webLink.setBounds (d + 50, 50, 150, 30);
    versionLabel.setBounds (d + 50, 32, 150, 24);
}

void AboutPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    const int d = pictureOffset();
    if (g.getInternalContext().getPhysicalPixelScaleFactor() != 1.0f)
    {
        // On a scaled display the whole picture is scaled to the pixels there are.
        if (! image.isValid())
            image = skinImage (SkinId::aboutPicture);
        if (image.isValid())
            g.drawImage (image, d, 0, pictureWidth, pictureHeight, 0, 0, image.getWidth(), image.getHeight());
    }
    else if (shownPicture.isValid())
    {
        // The picture was scaled to its drawn size when the images were made: it is copied.
        g.drawImageAt (shownPicture, d, 0);
    }

    g.setColour (creditColour);
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
    for (int i = 0; i < 3; ++i)
        g.drawSingleLineText (creditLines[i], d + creditX, creditBaselines[i]);
}

void AboutPanel::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}

void AboutPanel::timerCallback()
{
    timerRunning = false;
    stopTimer();

    if (state == nullptr || state->targetFound.load() != 0)
    {
        sendChangeMessage();
        return;
    }
    startPortSearch();
}

void AboutPanel::startPortSearch()
{
    state->scanActive = 1;

    // The search owns its "Host setting" link; it shows itself only when every input was tried.
    portSearch = std::make_unique<MIDI_scan> (state);
    addChildComponent (*portSearch);
    portSearch->addChangeListener (this);
    portSearch->panelBounds = searchBounds;

    juce::StringArray inputs, outputs;
    if (state->portManager != nullptr)
    {
        // The port manager's name lists are brought up to date from the system and copied.
        auto& ports = *state->portManager;
        for (const auto& port : ports.listSystemPorts (true))
            inputs.add (port.name);
        for (const auto& port : ports.listSystemPorts (false))
            outputs.add (port.name);
        const juce::ScopedLock sl (ports.lock);
        ports.inputNames = inputs;
        ports.outputNames = outputs;
    }
    state->targetFound.store (0);

    portSearch->inputNames = inputs;
    portSearch->outputNames = outputs;
    portSearch->inputCount = inputs.size();
    portSearch->outputCount = outputs.size();
    portSearch->stepInterval = searchStepMs;
    portSearch->inputIndex = 0;
    portSearch->outputIndex = 0;
    portSearch->tryNextPort (1, 0, 0);
}

void AboutPanel::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (state == nullptr || state->scanActive == 0 || portSearch == nullptr || source != portSearch.get())
        return;

    state->scanActive = 0;
    portSearch->removeChangeListener (this);
    portSearch->setVisible (false);
    portSearch = nullptr;
    sendChangeMessage();
}

void AboutPanel::enterModalStateWhenShown()
{
    const auto enter = [safe = juce::Component::SafePointer<AboutPanel> (this)]
    {
        if (safe != nullptr && ! safe->isCurrentlyModal (false))
            safe->enterModalState (true, nullptr, false);
    };
    if (isShowing())
        return enter();
    showWatcher = std::make_unique<AboutPanelShowWatcher> (*this, enter);
}
