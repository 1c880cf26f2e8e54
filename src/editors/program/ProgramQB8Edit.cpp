/*
 * Builds and runs the organ-program editor: the constructor creates the FX page, drawbars, four
 * buttons and LCD, and listens to every channel's program object. openForChannel fills the LCD, FX
 * page and drawbars from the chosen program, then sends the common and virtual requests, whose
 * replies come back as change codes. Button clicks become ControlEvent words in events or open and
 * close the arpeggiator page, and value-list requests of the FX and arpeggiator pages are relayed
 * through the same queue.
 */
#include "editors/program/ProgramQB8Edit.h"

#include "editors/program/Arp_Cont.h"
#include "editors/program/B3drawers.h"
#include "editors/program/Edit_Arp.h"
#include "editors/program/ProgComm_FXCont.h"
#include "link/QuessaAudioProcessor.h"
#include "link/ScreenCodes.h"
#include "model/ImageBytes.h"
#include "model/ObjProgramEditClass.h"
#include "model/ProgramTexts.h"
#include "model/RequestBodies.h"
#include "widgets/LCD_Comp.h"
#include "widgets/QelCont.h"
#include "widgets/TavCont.h"

namespace
{
constexpr int lcdLayout = -1, lcdWidth = 212, lcdHeight = 104;
constexpr int buttonStyle = 7, buttonBoxHeight = 20;
constexpr float buttonFontSize = 12.0f;
constexpr int commonBlockReceived = 32, arpDataReceived = 36;
constexpr int programContext = 1;
constexpr int categoryByte = 30, variantByte = 31;
} // namespace

ProgramQB8Edit::ProgramQB8Edit (QuessaAudioProcessor* p) : processor (p)
{
    auto& s = processor->state;

    fxPage = std::make_unique<ProgComm_FXCont> (&s);
    addAndMakeVisible (*fxPage);
    fxPage->addChangeListener (this);

    drawbars = std::make_unique<B3drawers> (processor);
    drawbars->bindToChannel (0);
    addAndMakeVisible (*drawbars);
    drawbars->addChangeListener (this);

    auto makeButton = [this] (const char* text, int id)
    {
        auto b = std::make_unique<QelBut> (text, id, buttonStyle, false, buttonBoxHeight, buttonFontSize);
        addAndMakeVisible (*b);
        b->addListener (this);
        return b;
    };
    exitButton = makeButton ("EXIT", exitId);
    infoButton = makeButton ("INFO", infoId);
    arpButton = makeButton ("ARP", arpId);
    writeButton = makeButton ("WRITE", writeId);

    lcd = std::make_unique<LCD_Comp> (lcdLayout, lcdWidth, lcdHeight);
    addAndMakeVisible (*lcd);

    // One listener on each program object; the callback finds the channel by matching the source
    // against this array.
    for (auto* program : s.objectStore.channelPrograms)
        program->addChangeListener (this);
}

ProgramQB8Edit::~ProgramQB8Edit()
{
    for (auto* program : processor->state.objectStore.channelPrograms)
        program->removeChangeListener (this);
    // Only an open page is still listened to here; a page in closedArpPage was already detached by
    // closeArpPage.
    if (arpPage != nullptr)
    {
        arpPage->panel->exitButton->removeListener (this);
        arpPage->panel->removeChangeListener (this);
        arpPage->removeChangeListener (this);
    }
    for (auto* b : {exitButton.get(), infoButton.get(), arpButton.get(), writeButton.get()})
        b->removeListener (this);
    drawbars->removeChangeListener (this);
    fxPage->removeChangeListener (this);
}

bool ProgramQB8Edit::isOrganProgram (int ch) const
{
    const auto* program = processor->state.objectStore.channelPrograms[ch];
    if (program == nullptr)
        return false;
    const juce::ScopedLock sl (program->getStoreLock());
    const ImageBytes image (program->image);
    // An image too short to hold byte 157 is not an organ program, and neither is a channel
    // without a program object.
    return image.contains (organTypeByte, 1) && image.u8 (organTypeByte) == organType;
}

void ProgramQB8Edit::openForChannel (int ch, const juce::Array<int>& bounds)
{
    // Only an organ program opens here, so the program pointer used below is known to be non-null.
    if (! isOrganProgram (ch))
        return;

    auto& s = processor->state;
    // Codes the channel's program collected while the editor was closed are stale: opening
    // reloads everything from the program.
    if (! isOpen)
        s.objectStore.channelPrograms[ch]->takeChangeCodes();
    channel = ch;
    isOpen = true;
    // JUCE ignores setAlwaysOnTop with an unchanged value; clearing the flag first makes the
    // second call take effect each time.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    storeScreenCode (s, screenCode);
    setVisible (true);

    auto& program = *s.objectStore.channelPrograms[ch];
    {
        const juce::ScopedLock sl (program.getStoreLock());
        const ImageBytes image (program.image);
        // The LCD gets the remembered program number, the long category name and the channel
        // counted from 1, so channel 0 shows as Ch. 1.
        const int category = image.u8 (categoryByte);
        lcd->setContent (s.rememberedPrograms[(size_t)ch].load(), category, image.u8 (variantByte), program.getName(),
                         categoryLongName (category), "Ch. " + juce::String (ch + 1), "QB8");
    }

    fxPage->loadChannel (ch);

    drawbars->channel = ch;
    drawbars->bindToChannel (ch);
    drawbars->readAssignments (program);
    // Each bar takes the value assigned to its controller in the program, written both to the
    // parameter table under the bar's control id and to the bar's own value and text.
    for (int k = 0; k < B3drawers::barCount; ++k)
    {
        auto& bar = drawbars->bar (k);
        const int v = drawbars->assignedValue (B3drawers::bars[k].controller);
        s.parameterTable.setValue (bar.controlId, v);
        bar.setValueAndText (v, juce::String (v));
    }

    // One block is handed to each builder in turn, and a request is sent only when its builder
    // reports success.
    juce::MemoryBlock request;
    if (buildProgramCommonRequest (request, ch))
        s.sendSysex (request);
    setBounds (bounds[0], bounds[1], bounds[2], bounds[3]);
    if (buildProgramVirtualRequest (request, ch))
        s.sendSysex (request);
    repaint();
}

void ProgramQB8Edit::close()
{
    closeArpPage();
    // closeArpPage shows EXIT only when a page was open; this line also covers a close with no
    // page.
    exitButton->setVisible (true);
    isOpen = false;
    setVisible (false);
    // Hidden and parked off screen at 50 by 50; the object stays for the next openForChannel.
    setBounds (-4000, -3000, 50, 50);
}

void ProgramQB8Edit::resized()
{
    // Content is centred on the FX page width but never starts left of 20: a window narrower than
    // pageWidth + 40 pins x0 at 20. The three top buttons sit 95 apart, each 80 wide.
    const int x0 = juce::jmax (20, (getWidth() - ProgComm_FXCont::pageWidth) / 2);
    lcd->setTopLeftPosition (x0 + 30, 6);
    fxPage->setBounds (x0 - 10, 58, ProgComm_FXCont::pageWidth, ProgComm_FXCont::pageHeight);
    drawbars->setBounds (x0 - 10, 180, B3drawers::panelWidth, B3drawers::panelHeight);
    infoButton->setLayoutBounds (x0 + 345, 4, 80, 36);
    arpButton->setLayoutBounds (x0 + 440, 4, 80, 36);
    writeButton->setLayoutBounds (x0 + 535, 4, 80, 36);
    exitButton->setLayoutBounds (getWidth() - 80, getHeight() - 60, 60, 36);
    placeArpPage();
}

void ProgramQB8Edit::placeArpPage()
{
    // Over the whole editor, as in the layered editor: its EXIT, the only one showing, stays
    // inside the window at every size.
    if (arpPage == nullptr)
        return;
    arpPage->setBounds (getLocalBounds());
    arpPage->panel->setBounds (getLocalBounds());
}

void ProgramQB8Edit::paint (juce::Graphics& g)
{
    if (! isOpen)
        return;
    processor->state.feelAndLook->fillPanel (g, 0, 0, getWidth(), getHeight(), juce::Colour (panelColour), true);
    for (auto* b : {exitButton.get(), infoButton.get(), arpButton.get(), writeButton.get()})
        b->drawShadow (g, 0);
}

void ProgramQB8Edit::queueWord (int kind)
{
    const auto& table = processor->state.parameterTable;
    // The program number is the channel's Program row in the parameter table, raised to 1 when it
    // holds 0 or less.
    const int program = juce::jmax (1, table.value (ParameterTable::stripRow (channel, ParameterTable::program)));
    events.post (ControlEvent{kind, 0, eventGroup, channel, program});
}

void ProgramQB8Edit::buttonClicked (QelBut* source, int)
{
    // WRITE, INFO and EXIT only queue a word for the main screen, while ARP is handled here. The
    // arpeggiator EXIT check comes last because arpPage may be null.
    if (source == exitButton.get())
        queueWord (exitKind);
    else if (source == infoButton.get())
        queueWord (infoKind);
    else if (source == writeButton.get())
        queueWord (writeKind);
    else if (source == arpButton.get())
        openArpPage();
    else if (arpPage != nullptr && source == arpPage->panel->exitButton.get())
        closeArpPage();
}

void ProgramQB8Edit::openArpPage()
{
    auto& s = processor->state;
    // arpContext and arpTarget are set on every opening, so a reused page edits this channel.
    s.arpContext = programContext;
    s.arpTarget = (juce::uint8)channel;
    if (arpPage == nullptr)
    {
        arpPage = std::make_unique<Edit_Arp> (&s);
        addChildComponent (*arpPage);
        arpPage->panel->exitButton->addListener (this);
        arpPage->addChangeListener (this);
        arpPage->panel->addChangeListener (this);
    }
    placeArpPage();
    exitButton->setVisible (false);
    arpPage->setVisible (true);
}

void ProgramQB8Edit::closeArpPage()
{
    if (arpPage == nullptr)
        return;
    arpPage->panel->exitButton->removeListener (this);
    arpPage->panel->removeChangeListener (this);
    arpPage->removeChangeListener (this);
    arpPage->setVisible (false);
    removeChildComponent (arpPage.get());
    exitButton->setVisible (true);

    // The page's own EXIT button may be the caller: the page goes once that call has returned.
    closedArpPage = std::move (arpPage);
    // The lambda holds a SafePointer, so if the editor is deleted first the reset is skipped and
    // the unique_ptr member frees the page with it.
    juce::Component::SafePointer<ProgramQB8Edit> safe (this);
    juce::MessageManager::callAsync (
        [safe]
        {
            if (safe != nullptr)
                safe->closedArpPage.reset();
        });
}

void ProgramQB8Edit::relayValueList (ControlEventQueue& queue, TavCont& cell)
{
    // Only the first value-list word is passed on; the page's queue is emptied either way, so
    // words of other kinds are dropped.
    for (auto word : queue)
        if (ControlEvent::unpack (word).kind == valueListKind)
        {
            queue.clear();
            listCell = &cell;
            events.post (word);
            return;
        }
    queue.clear();
}

void ProgramQB8Edit::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == fxPage.get())
    {
        relayValueList (fxPage->events, fxPage->cell (fxPage->listCellIndex));
        return;
    }
    if (arpPage != nullptr && source == arpPage->panel.get())
    {
        auto& panel = *arpPage->panel;
        relayValueList (panel.events, panel.control (panel.valueListControl));
        return;
    }

    // Changes from the drawbars, the arpeggiator page itself and any other source match no program
    // and are ignored.
    auto& programs = processor->state.objectStore.channelPrograms;
    for (int i = 0; i < programs.size(); ++i)
    {
        auto* program = programs[i];
        if (source != program)
            continue;
        // The codes are shared by every listener of the program: a closed editor leaves them
        // to the editor that is open.
        if (! isOpen)
            return;
        // An open editor takes the codes of every program it hears, and those of another channel
        // are dropped at the next line.
        const auto codes = program->takeChangeCodes();
        if (i != channel)
            return;
        for (auto code : codes)
        {
            // Code 32 reloads the FX page from the program. Code 36 copies part6Data under the
            // store lock and loads it into an open arpeggiator panel, and is ignored when no page
            // is open.
            if (code == commonBlockReceived)
                fxPage->loadChannel (i);
            else if (code == arpDataReceived && arpPage != nullptr)
            {
                juce::MemoryBlock data;
                {
                    const juce::ScopedLock sl (program->getStoreLock());
                    data = program->part6Data;
                }
                arpPage->panel->loadArpData (data);
            }
        }
        return;
    }
}
