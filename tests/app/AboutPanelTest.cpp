// The about panel on its own and on the main screen: layout, the start-up cover's one-shot
// check, the port search, the ABOUT tab, and the scan flag when the panel goes mid-search.
#include "app/AboutPanel.h"

#include "app/AppBar.h"
#include "app/AppFoot.h"
#include "app/MainComp.h"
#include "link/MIDI_scan.h"
#include "link/ParameterTable.h"
#include "link/PortsFile.h"
#include "link/QuessaAudioProcessor.h"
#include "skins/SkinImages.h"
#include "support/AppDataSandbox.h"
#include "support/MessagePump.h"
#include "support/Snapshot.h"
#include "support/WidgetTestSupport.h"
#include "support/sim/SimulatedVx7.h"

#include <gtest/gtest.h>

namespace
{
// Each test gets loopback MIDI ports and a fresh processor; state() is that processor's state.
struct AboutPanelTest : AppDataTest
{
    LoopbackMidiPorts ports;
    std::unique_ptr<QuessaAudioProcessor> processor = std::make_unique<QuessaAudioProcessor>();
    MidiCntrState& state() { return processor->state; }
};

/** Counts the change messages of a broadcaster. */
struct AboutPanelMessages : juce::ChangeListener
{
    // Registers at construction and unregisters on destruction, so it must not outlive the
    // broadcaster it holds by reference.
    explicit AboutPanelMessages (juce::ChangeBroadcaster& b) : source (b) { source.addChangeListener (this); }
    ~AboutPanelMessages() override { source.removeChangeListener (this); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    juce::ChangeBroadcaster& source;
    int count = 0;
};
} // namespace

TEST_F (AboutPanelTest, TheVersionAndLinkFollowThePictureAcrossTheWidth)
{
    AboutPanel panel (&state(), 0);
    EXPECT_EQ (panel.versionLabel.getText(), "Version: 1.0.0 - 0 0 0");
    EXPECT_EQ (panel.webLink.getButtonText(), "Visit Webpage");
    EXPECT_FALSE (panel.timerRunning);

    panel.setBounds (0, 0, 1024, 768);
    EXPECT_EQ (panel.pictureOffset(), 0);
    EXPECT_EQ (panel.webLink.getBounds(), juce::Rectangle<int> (50, 50, 150, 30));
    EXPECT_EQ (panel.versionLabel.getBounds(), juce::Rectangle<int> (50, 32, 150, 24));
    const auto image = snapshotOf (panel);
    saveTestImage (image, "about-panel-1024");
    // The picture covers 1024 x 768: no black column at either edge or the bottom row.
    EXPECT_NE (image.getPixelAt (512, 300).getARGB(), 0xff000000u);

    panel.setBounds (0, 0, 800, 600);
    // At 800 wide the offset is (800 - 1024) / 2 = -112, and the link moves by the same amount,
    // from x 50 to -62.
    EXPECT_EQ (panel.pictureOffset(), -112);
    EXPECT_EQ (panel.webLink.getBounds(), juce::Rectangle<int> (-62, 50, 150, 30));
    saveTestImage (snapshotOf (panel), "about-panel-800");

    panel.setBounds (0, 0, 1280, 900);
    const auto wide = snapshotOf (panel);
    // Wider and taller than the picture, the panel is expected to stay black outside it.
    EXPECT_EQ (wide.getPixelAt (50, 400).getARGB(), 0xff000000u) << "black beside the picture";
    EXPECT_EQ (wide.getPixelAt (640, 850).getARGB(), 0xff000000u) << "black below it";
}

TEST_F (AboutPanelTest, ThePictureAtItsDrawnSizeIsTheWholePictureScaledDown)
{
    // made when the images are made, it must be what scaling the whole picture gives
    const auto whole = skinImage (SkinId::aboutPicture);
    // A software image, so the reference is scaled by the software renderer. The stored image must
    // match it pixel for pixel.
    juce::Image scaled (juce::Image::ARGB, AboutPanel::pictureWidth, AboutPanel::pictureHeight, true,
                        juce::SoftwareImageType());
    {
        juce::Graphics g (scaled);
        g.drawImage (whole, 0, 0, AboutPanel::pictureWidth, AboutPanel::pictureHeight, 0, 0, whole.getWidth(),
                     whole.getHeight());
    }
    const auto shown = skinImage (SkinId::aboutPictureShown);
    ASSERT_EQ (shown.getBounds(), scaled.getBounds());
    int differing = 0;
    for (int y = 0; y < scaled.getHeight(); ++y)
        for (int x = 0; x < scaled.getWidth(); ++x)
            differing += shown.getPixelAt (x, y).getARGB() != scaled.getPixelAt (x, y).getARGB() ? 1 : 0;
    EXPECT_EQ (differing, 0);

    AboutPanel panel (&state(), 0);
    panel.setBounds (0, 0, 1024, 768);
    const auto painted = snapshotOf (panel);
    // At 1024 wide the offset is 0, so a painted pixel should equal the reference at the same
    // coordinates.
    EXPECT_EQ (painted.getPixelAt (700, 500).getARGB(), scaled.getPixelAt (700, 500).getARGB());
}

TEST_F (AboutPanelTest, FromTheAboutTabItNeverSearchesNorClosesByItself)
{
    AboutPanel panel (&state(), 0);
    AboutPanelMessages messages (panel);
    // With 0 as its second argument, the panel starts no search, posts no message and leaves the
    // scan flag clear, even after 1.3 seconds of message handling.
    pumpFor (1300);
    EXPECT_EQ (panel.portSearch, nullptr);
    EXPECT_EQ (messages.count, 0);
    EXPECT_EQ (state().scanActive, 0);

    press (panel, 500, 500);
    // Change messages are delivered asynchronously, so the loop is pumped before the count is
    // read.
    pumpFor (20);
    EXPECT_EQ (messages.count, 1) << "a click posts the change message";
}

TEST_F (AboutPanelTest, WithoutAnAnswerTheTimerStartsTheSearchWhichClearsItsFlagWhenThePanelGoes)
{
    // Only these two ports exist and nothing answers on them, so the timer goes on to start the
    // search.
    ports.addPort (true, "Other In", "other-in");
    ports.addPort (false, "Other Out", "other-out");
    auto panel = std::make_unique<AboutPanel> (&state(), 50);
    EXPECT_TRUE (panel->timerRunning);
    // The test waits up to 3 seconds for the search. Once it exists, the timer has stopped and the
    // scan flag is 1.
    ASSERT_TRUE (pumpUntil ([&] { return panel->portSearch != nullptr; }, 3000));
    EXPECT_FALSE (panel->timerRunning);
    EXPECT_EQ (state().scanActive, 1);
    auto& search = *panel->portSearch;
    // The search lists only the two ports added above, by name.
    EXPECT_EQ (search.panelBounds, juce::Rectangle<int> (214, 79, 600, 100));
    EXPECT_EQ (search.stepInterval, 200);
    EXPECT_EQ (search.inputNames, juce::StringArray ("Other In"));
    EXPECT_EQ (search.outputNames, juce::StringArray ("Other Out"));
    EXPECT_FALSE (search.isVisible()) << "the search runs unseen until every input was tried";

    // The panel goes while its search runs: the flag goes with it, so that a later answer is
    // not taken as the search's.
    panel = nullptr;
    // Destroying the panel alone must clear the flag, with no message pumping.
    EXPECT_EQ (state().scanActive, 0);
}

TEST_F (AboutPanelTest, TheStartupCoverClosesAfterOneSecondWhenTheInstrumentAnswers)
{
    SimulatedVx7 sim (ports);
    // Both port names are the simulated instrument's. The processor is made again only after the
    // file is written.
    ASSERT_TRUE (PortsFile::save ({SimulatedVx7::defaultName, SimulatedVx7::defaultName, "NONE"}));
    processor = std::make_unique<QuessaAudioProcessor>();

    const auto started = juce::Time::getMillisecondCounterHiRes();
    MainComp screen (processor.get());
    screen.setSize (1024, 768);
    ASSERT_TRUE (screen.isAboutShown());
    auto* cover = screen.getAboutPanel();
    ASSERT_NE (cover, nullptr);
    EXPECT_TRUE (cover->startupCover);
    // Modality needs the screen on the desktop, so it is checked both before and after
    // addToDesktop.
    EXPECT_FALSE (cover->isCurrentlyModal()) << "modal only once on screen";
    screen.setVisible (true);
    screen.addToDesktop (0);
    EXPECT_TRUE (cover->isCurrentlyModal());
    EXPECT_EQ (cover->getBounds(), juce::Rectangle<int> (0, 0, 1024, 768));
    EXPECT_TRUE (state().startupCoverShown);

    // The cover must close by itself within 5 seconds of pumping.
    ASSERT_TRUE (pumpUntil ([&] { return screen.getAboutPanel() == nullptr; }, 5000));
    // started is taken before the screen exists, so the second is measured from no later than the
    // cover's creation.
    EXPECT_GE (juce::Time::getMillisecondCounterHiRes() - started, 1000.0) << "not before its one second";
    EXPECT_FALSE (screen.isAboutShown());
    EXPECT_EQ (state().scanActive, 0) << "no search was needed";
    EXPECT_EQ (state().parameterTable.value (ParameterTable::modeRow), 1) << "closing the cover selects program mode";
    pumpFor (50);
    EXPECT_EQ (screen.getFooterStatus(), "TAVRELIN VX 7: ON-LINE");
    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
    EXPECT_TRUE (sim.unexpected().empty());

    // A second main screen of the process (a plug-in editor's) shows no cover.
    MainComp second (processor.get());
    // startupCoverShown was set while the first screen was up, so this one starts without a cover.
    EXPECT_EQ (second.getAboutPanel(), nullptr);
    EXPECT_FALSE (second.isAboutShown());
}

TEST_F (AboutPanelTest, TheAboutTabOpensAPanelWithoutTimerAndASecondClickClosesIt)
{
    state().startupCoverShown = true; // the cover was shown earlier in this process
    MainComp screen (processor.get());
    screen.setSize (1024, 768);
    screen.setVisible (true);
    screen.addToDesktop (0);
    pumpFor (20);
    ASSERT_EQ (screen.getAboutPanel(), nullptr);
    const int modeBefore = state().parameterTable.value (ParameterTable::modeRow);

    // Command 888 is set as the top bar's request and the callback is called directly, so the
    // panel opens without message pumping.
    screen.getTopBar()->command = 888;
    screen.changeListenerCallback (screen.getTopBar());
    auto* panel = screen.getAboutPanel();
    ASSERT_NE (panel, nullptr);
    EXPECT_FALSE (panel->startupCover);
    EXPECT_FALSE (panel->timerRunning);
    EXPECT_TRUE (panel->isCurrentlyModal());
    EXPECT_TRUE (panel->isAlwaysOnTop());

    screen.setSize (900, 700);
    EXPECT_EQ (panel->getBounds(), juce::Rectangle<int> (0, 0, 900, 700)) << "the layout keeps it over the screen";

    // A second direct call closes the panel at once, with no pump.
    screen.changeListenerCallback (screen.getTopBar());
    EXPECT_EQ (screen.getAboutPanel(), nullptr);
    EXPECT_FALSE (screen.isAboutShown());

    // Opened again and closed by a click: no mode changes.
    screen.changeListenerCallback (screen.getTopBar());
    ASSERT_NE (screen.getAboutPanel(), nullptr);
    // A click closes the panel only through a change message, so the loop is pumped until the
    // panel is gone. Unlike the cover, this panel leaves the mode row as it was.
    press (*screen.getAboutPanel(), 300, 300);
    ASSERT_TRUE (pumpUntil ([&] { return screen.getAboutPanel() == nullptr; }, 2000));
    EXPECT_EQ (state().parameterTable.value (ParameterTable::modeRow), modeBefore);
    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
}

TEST_F (AboutPanelTest, ClosingTheCoverDuringItsSearchEndsTheSearchAndItsFlag)
{
    // Two silent ports again, so the cover's own timer starts a search.
    ports.addPort (true, "Other In", "other-in");
    ports.addPort (false, "Other Out", "other-out");
    MainComp screen (processor.get());
    screen.setSize (1024, 768);
    auto* cover = screen.getAboutPanel();
    ASSERT_NE (cover, nullptr);
    ASSERT_TRUE (pumpUntil ([&] { return cover->portSearch != nullptr; }, 3000));
    ASSERT_EQ (state().scanActive, 1);

    // A press on the cover during the search clears the scan flag. As a cover close, it also
    // selects program mode (mode row 1).
    press (*cover, 600, 600);
    ASSERT_TRUE (pumpUntil ([&] { return screen.getAboutPanel() == nullptr; }, 2000));
    EXPECT_EQ (state().scanActive, 0);
    EXPECT_EQ (state().parameterTable.value (ParameterTable::modeRow), 1);
}
