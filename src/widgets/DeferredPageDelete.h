#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/** Deletes the pages and dialogs that close from inside their own callbacks: the owner hands
    the page over at once (its pointer is null from then on), the page is hidden and taken off
    the screen, and it is deleted on the message thread after the running callback has
    returned. Whatever is still waiting when the owner goes is deleted with it. Every opener of
    the main screen closes such pages through this one helper. Message thread. */
class DeferredPageDelete
{
public:
    /** owner: the component whose member this is; the deferred delete runs only while it lives. */
    explicit DeferredPageDelete (juce::Component& owner);
    ~DeferredPageDelete();

    /** Takes the page out of the owner's pointer and deletes it later. Nothing for an empty
        pointer. */
    template <typename PageType> void close (std::unique_ptr<PageType>& page)
    {
        if (page != nullptr)
            retire (std::unique_ptr<juce::Component> (page.release()));
    }

    void retire (std::unique_ptr<juce::Component> page);

    /** Pages handed over and not yet deleted. */
    int pendingCount() const noexcept { return pending.size(); }

    /** Deletes every page handed over so far. */
    void deletePending();

private:
    juce::Component& owner;
    juce::OwnedArray<juce::Component> pending;

    JUCE_DECLARE_NON_COPYABLE (DeferredPageDelete)
};
