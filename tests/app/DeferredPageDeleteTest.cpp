// Pages that close from inside their own callbacks are deleted only after the callback.
#include "widgets/DeferredPageDelete.h"

#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace
{
/** A page that closes itself from its own click handler, through its owner. */
class SelfClosingPage : public juce::Component
{
public:
    SelfClosingPage (int& deletions, std::function<void()> closeMe)
        : deletions (deletions), closeMe (std::move (closeMe))
    {
    }
    ~SelfClosingPage() override { ++deletions; }

    void mouseDown (const juce::MouseEvent&) override
    {
        closeMe();
        // Still alive after the owner has let go of it: its own members are safe to use.
        text = "closed from inside";
        ++clicksAfterClose;
    }

    int& deletions;
    std::function<void()> closeMe;
    juce::String text;
    int clicksAfterClose = 0;
};

struct Owner : juce::Component
{
    std::unique_ptr<SelfClosingPage> page;
    DeferredPageDelete closedPages{*this};
};

void click (juce::Component& c)
{
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    c.mouseDown (juce::MouseEvent (source, {5.0f, 5.0f}, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
                                   1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &c, &c, now, {5.0f, 5.0f}, now, 1, false));
}
} // namespace

TEST (DeferredPageDeleteTest, APageClosingInItsOwnCallbackIsDeletedAfterIt)
{
    int deletions = 0;
    Owner owner;
    owner.page = std::make_unique<SelfClosingPage> (deletions, [&] { owner.closedPages.close (owner.page); });
    auto* page = owner.page.get();
    owner.addAndMakeVisible (*page);

    click (*page);
    EXPECT_EQ (owner.page, nullptr) << "the owner's pointer is null at once";
    EXPECT_EQ (deletions, 0);
    EXPECT_EQ (page->clicksAfterClose, 1);
    EXPECT_FALSE (page->isVisible());
    EXPECT_EQ (owner.getNumChildComponents(), 0);
    EXPECT_EQ (owner.closedPages.pendingCount(), 1);

    ASSERT_TRUE (pumpUntil ([&] { return deletions == 1; }, 2000));
    EXPECT_EQ (owner.closedPages.pendingCount(), 0);

    std::unique_ptr<SelfClosingPage> none;
    owner.closedPages.close (none); // nothing to close
    EXPECT_EQ (owner.closedPages.pendingCount(), 0);
}

TEST (DeferredPageDeleteTest, AnOwnerThatGoesFirstTakesItsClosedPagesWithIt)
{
    int deletions = 0;
    {
        Owner owner;
        owner.page = std::make_unique<SelfClosingPage> (deletions, [&] { owner.closedPages.close (owner.page); });
        click (*owner.page);
        EXPECT_EQ (deletions, 0);
    }
    EXPECT_EQ (deletions, 1);
    pumpFor (30); // the pending delete finds its owner gone and does nothing
    EXPECT_EQ (deletions, 1);
}
