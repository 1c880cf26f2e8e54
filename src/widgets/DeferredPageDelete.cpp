#include "widgets/DeferredPageDelete.h"

DeferredPageDelete::DeferredPageDelete (juce::Component& o) : owner (o)
{
}

DeferredPageDelete::~DeferredPageDelete()
{
    deletePending();
}

void DeferredPageDelete::retire (std::unique_ptr<juce::Component> page)
{
    if (page == nullptr)
        return;

    page->setVisible (false);
    if (auto* parent = page->getParentComponent())
        parent->removeChildComponent (page.get());
    pending.add (page.release());

    // The owner keeps this helper as a member, so while the owner lives the helper does too.
    juce::Component::SafePointer<juce::Component> safeOwner (&owner);
    auto* self = this;
    juce::MessageManager::callAsync (
        [safeOwner, self]
        {
            if (safeOwner != nullptr)
                self->deletePending();
        });
}

void DeferredPageDelete::deletePending()
{
    // A page's destructor may hand over another page; take the list first.
    while (! pending.isEmpty())
    {
        juce::OwnedArray<juce::Component> taken;
        taken.swapWith (pending);
        taken.clear (true);
    }
}
