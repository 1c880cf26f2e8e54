// The setup editor's zones: deleting and duplicating a zone (message boxes, timers and the
// progress overlay) and the instrument's notifications of zones, names and blocks that follow.
#include "editors/program/Arp_Cont.h"
#include "editors/program/Edit_Arp.h"
#include "editors/setup/Setp_Common.h"
#include "editors/setup/Setp_FX.h"
#include "editors/setup/Setp_Mix.h"
#include "editors/setup/Setp_Ribbon.h"
#include "editors/setup/Setp_Zone.h"
#include "editors/setup/SetupEdit.h"
#include "editors/setup/SetupZoneCount.h"
#include "librarian/ProgBar.h"
#include "link/MidiCntrState.h"
#include "model/ImageBytes.h"
#include "model/RequestBodies.h"
#include "model/SetupImage.h"
#include "widgets/TavCont.h"
#include "widgets/progBarSM.h"

namespace
{
// Index in a zone image of the byte holding the zone's own number; copyZone rewrites it so a
// copied image names the slot it now fills.
constexpr int zoneNumberByte = 3;
} // namespace

void SetupEdit::openMessageBox (const juce::String& text, int boxId)
{
    // Any earlier box is closed first, so at most one box is open and its listener is this editor
    // alone.
    closeMessageBox();
    messageBox = std::make_unique<Message_Box> (text, boxId, getWidth(), getHeight());
    addAndMakeVisible (*messageBox);
    messageBox->addListener (this);
    // Setting the flag to false first makes the following true an actual change, so the box is
    // raised again above children that are already on top.
    messageBox->setAlwaysOnTop (false);
    messageBox->setAlwaysOnTop (true);
}

void SetupEdit::closeMessageBox()
{
    if (messageBox == nullptr)
        return;
    // The timer stops and the listener goes before the box is handed to closed, so no later
    // time-out or click from it reaches this editor.
    messageBox->stopTimer();
    messageBox->removeListener (this);
    closed.close (messageBox);
}

void SetupEdit::messageBoxCancel (Message_Box*, int)
{
    closeMessageBox();
}

void SetupEdit::messageBoxOk (Message_Box* box, int boxId)
{
    // Only the box still open counts, and only the delete and duplicate boxes act: OK turns the
    // box into a wait notice without buttons, starts its wait (1200 ms delete, 2000 ms duplicate)
    // and sends command 10 or 9 for currentZone; the local bookkeeping follows in
    // messageBoxTimeout.
    if (box == nullptr || box != messageBox.get())
        return;
    const bool deleting = boxId == deleteBoxId;
    if (! deleting && boxId != duplicateBoxId)
        return;

    box->text = deleting ? "Deleting..." : "Duplicating...";
    box->okButton.setVisible (false);
    box->cancelButton.setVisible (false);
    box->repaint();
    box->startTimer (deleting ? deleteWaitMs : duplicateWaitMs);
    if (state != nullptr)
        state->sendSetupZoneCommand (deleting ? deleteCommand : duplicateCommand, currentZone);
}

void SetupEdit::messageBoxTimeout (Message_Box* box, int boxId)
{
    if (box == nullptr || box != messageBox.get())
        return;
    // The time-outs chain: the delete box closes and then deleteFinished runs; the duplicate box
    // runs duplicateFinished and is reused as the receiving box (id 28) for 500 ms, after which it
    // closes.
    switch (boxId)
    {
    case deleteBoxId:
        closeMessageBox();
        deleteFinished();
        break;
    case duplicateBoxId:
        duplicateFinished();
        box->boxId = receivingBoxId;
        box->text = "Receiving...";
        box->repaint();
        box->startTimer (receivingWaitMs);
        break;
    case receivingBoxId:
        closeMessageBox();
        break;
    default:
        break;
    }
}

void SetupEdit::setZoneCount (int count)
{
    state->objectStore.editMulti->common->setZoneCount (count);
}

void SetupEdit::copyZone (int from, int to)
{
    auto& multi = *state->objectStore.editMulti;
    // The source bytes are copied under the store lock before loadZone, and the zone number byte
    // is stamped only when the image is long enough: copyZone (3, 2) leaves 2 in byte 3 of zone 2.
    const juce::ScopedLock sl (multi.getStoreLock());
    const juce::MemoryBlock bytes (multi.zones[from]->image);
    auto* target = multi.zones[to];
    target->loadZone (bytes);
    if (target->image.getSize() > (size_t)zoneNumberByte)
        target->image[(size_t)zoneNumberByte] = (char)to;
}

void SetupEdit::deleteFinished()
{
    if (state == nullptr || state->objectStore.editMulti == nullptr)
        return;
    // Mirrors the instrument's delete: with at least 5 zones the count drops by one and each later
    // zone moves down. With 6 zones and currentZone 2 the count becomes 5 and zones 3, 4, 5 are
    // copied to 2, 3, 4; the overlay then waits for 5 - 2 = 3 zones from zone 2, and that zone is
    // asked for first.
    int count = zoneCount();
    if (count >= fewestZonesToDelete)
    {
        --count;
        setZoneCount (count);
        for (int z = currentZone; z < count; ++z)
            copyZone (z + 1, z);
    }
    // A current zone past the new end moves to the last zone; with no zones it becomes 0, and
    // openProgressOverlay then gets 0 segments and shows nothing.
    if (currentZone >= count)
        currentZone = juce::jmax (0, count - 1);

    updateZoneButtons (count, currentZone);
    sendRequest (buildMultiNameRequest);
    openProgressOverlay (count - currentZone, currentZone);
    sendRequest (buildMultiZoneRequest, currentZone);
}

void SetupEdit::duplicateFinished()
{
    if (state == nullptr || state->objectStore.editMulti == nullptr)
        return;
    const int oldCount = zoneCount();
    int count = oldCount;
    // Adds a copy of the current zone at the end only when the count can be read and is below 16:
    // with 3 zones and currentZone 1 the count becomes 4 and zone 3 copies zone 1. The new slot,
    // oldCount, is then asked for.
    if (setupZoneCountReadable (state) && oldCount < maxZones)
    {
        count = oldCount + 1;
        setZoneCount (count);
        copyZone (currentZone, oldCount);
    }
    updateZoneButtons (count, currentZone);
    sendRequest (buildMultiNameRequest);
    sendRequest (buildMultiZoneRequest, oldCount);
}

//==============================================================================
void SetupEdit::openProgressOverlay (int segments, int startZone)
{
    removeProgressOverlay();
    // Off-line no zone will come: there is nothing to wait for.
    if (state == nullptr || state->targetFound.load() == 0 || segments <= 0)
        return;
    // The overlay covers the whole editor; progressStart and waiting are set before the time-out
    // is armed, as advanceProgress and timerCallback read them.
    progressOverlay = std::make_unique<progBarSM> (segments, getWidth(), getHeight());
    progressOverlay->setBounds (getLocalBounds());
    addAndMakeVisible (*progressOverlay);
    progressOverlay->addChangeListener (this);
    progressStart = startZone;
    waiting = true;
    armProgressTimeout();
}

void SetupEdit::armProgressTimeout()
{
    // Restarting the editor's own timer ends the wait set before; it stops with the editor.
    startTimer (ProgBar::replyTimeoutMs);
}

void SetupEdit::timerCallback()
{
    // Stopping first makes the timer one-shot; the overlay goes only while a wait is still open.
    stopTimer();
    if (waiting)
        removeProgressOverlay();
}

void SetupEdit::removeProgressOverlay()
{
    // Clearing waiting and the timer before the overlay goes keeps a late timerCallback from
    // acting; the call is harmless with no overlay open.
    waiting = false;
    stopTimer();
    if (progressOverlay == nullptr)
        return;
    progressOverlay->removeChangeListener (this);
    closed.close (progressOverlay);
}

void SetupEdit::advanceProgress (int zone)
{
    // Callers check that the overlay exists. Example: start 3, 5 zones, 3 segments: zone 3 lights
    // one and asks for zone 4, zone 4 lights two and asks for zone 0, zone 0 lights all three and
    // broadcasts.
    auto& bar = *progressOverlay;
    const int count = zoneCount();
    // Only the zone the next segment waits for counts, and the next request asks for the zone
    // after it, so a run that starts past zone 0 refreshes the zones it stands for.
    if (count <= 0 || zone != (progressStart + bar.litCount) % count)
        return;
    const int n = bar.litCount + 1;
    if (n < bar.segments)
        sendRequest (buildMultiZoneRequest, (progressStart + n) % count);
    bar.litCount = n;
    // Each lit segment re-arms the time-out; the last one sends a change message instead, which
    // reaches changeListenerCallback and removes the overlay.
    if (bar.litCount != bar.segments)
    {
        bar.repaint();
        armProgressTimeout();
    }
    else
        bar.sendChangeMessage();
}

//==============================================================================
void SetupEdit::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The multi's change codes come first, then the overlay's end; any other source is taken to be
    // a page.
    if (state != nullptr && source == state->objectStore.editMulti.get())
        return handleChangeCodes();
    if (progressOverlay != nullptr && source == progressOverlay.get())
        return removeProgressOverlay();
    forwardPageEvent (source);
}

void SetupEdit::handleChangeCodes()
{
    // The codes are drained here: 0 to 15 are zones, 16 the name, 17 the common block, and 100 and
    // above a zone's part5 reply (code minus 100), except 200; codes 18 to 99 and 200 are ignored.
    const auto codes = state->objectStore.editMulti->takeChangeCodes();
    for (const int code : codes)
    {
        if (code >= 0 && code < maxZones)
            zoneArrived (code);
        else if (code == nameCode)
            nameArrived();
        else if (code == commonCode)
            commonArrived();
        else if (code >= part5CodeBase && code != wholeMultiCode)
            part5Arrived (code - part5CodeBase);
    }
}

void SetupEdit::writeBackConvertedZone()
{
    auto& multi = *state->objectStore.editMulti;
    juce::MemoryBlock bytes;
    {
        const juce::ScopedLock sl (multi.getStoreLock());
        // The mark is checked and cleared and the bytes are copied under the lock, and the write
        // is sent outside it; ownWrites then holds the zone so that its echo is not written back
        // again.
        if (currentZone >= multi.conversionMarks.size() || multi.conversionMarks[currentZone] == 0)
            return;
        multi.conversionMarks.set (currentZone, 0);
        bytes = multi.zones[currentZone]->image;
    }
    ownWrites.add (currentZone);
    state->writeSetup (bytes, currentZone);
}

void SetupEdit::zoneArrived (int zone)
{
    auto& multi = *state->objectStore.editMulti;

    // a. A zone that indexing rewrote goes back to the instrument, once: the zone code that
    // the write itself brings does not send it again.
    if (const int own = ownWrites.indexOf (zone); own >= 0)
        ownWrites.remove (own);
    else
        writeBackConvertedZone();

    // b.
    if (mixPage != nullptr)
    {
        // The mix page shows every zone, so any zone reply re-indexes the zones and reloads every
        // column.
        multi.indexZones();
        for (int z = 0; z < Setp_Mix::columns; ++z)
            mixPage->loadColumn (z);
        mixPage->applyStatusRule();
        mixPage->repaint();
    }

    // c.
    if (zone == currentZone)
    {
        // Only a reply for the current zone reloads the zone-bound pages; the ribbon page reloads
        // only while zone 0 is current.
        if (zonePage != nullptr)
            zonePage->loadZone (currentZone);
        reloadZonePages (currentZone);
        if (commonPage != nullptr)
            commonPage->loadZone();
        if (ribbonPage != nullptr && currentZone == 0)
            ribbonPage->reload();
        if (arpPage != nullptr)
            arpPage->panel->loadArpData (zoneArpBlock (currentZone));
    }

    // d, e.
    if (waiting && progressOverlay != nullptr)
        advanceProgress (zone);
    else
        sendRequest (buildMultiZonePart5Request, currentZone);
}

void SetupEdit::nameArrived()
{
    // The reply carries the count: the zone buttons follow it. A multi without zones has no
    // zone to move to, and the name reply does not ask for the name again.
    const int count = zoneCount();
    if (count > 0 && currentZone >= count)
        selectZone (count - 1, false);
    else
        updateZoneButtons (count, currentZone);
    if (commonPage != nullptr)
        commonPage->loadZone();
    if (ribbonPage != nullptr)
    {
        // With the ribbon page open, zone 0 is asked for again after the reload.
        ribbonPage->reload();
        sendRequest (buildMultiZoneRequest, 0);
    }
}

void SetupEdit::commonArrived()
{
    // A common block reply reloads the FX page and the zone page's output cell, which is read from
    // the multi for that page's zone.
    if (fxPage != nullptr)
        fxPage->loadZone();
    if (zonePage != nullptr)
        zonePage->cell (Setp_Zone::output).readFromMulti (zonePage->zone);
}
