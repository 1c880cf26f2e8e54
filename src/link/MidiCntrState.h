#pragma once

#include "link/FavoritesBlock.h"
#include "link/FeelAndLook.h"
#include "link/MIDI_OUTListener.h"
#include "link/ParameterTable.h"
#include "link/PlugBank.h"
#include "link/QelResor.h"
#include "link/RecordNamePool.h"
#include "model/MR2Class.h"

#include <array>
#include <atomic>
#include <functional>
#include <juce_audio_devices/juce_audio_devices.h>
#include <memory>
#include <optional>

class MidiPortManager;
class ValueMenuPresenter;
class stateListener;

/** The one holder of the run-time state: the parameter table, the object store,
   the 64 arrangements, the painting resources, the MIDI port manager, the
   settings, port names and favourites, the two update queues with their
   listeners, and the per-channel state that incoming MIDI keeps up to date. It
   is the receiver of incoming MIDI and the place where a port choice ends.

    Threads: construction, destruction and every member not named here belong to
   the message thread. The MIDI input thread writes the per-channel tables and
   noteTable (atomic 32-bit cells), targetFound (an atomic byte) and, under
   stateLock, instrumentName and the queues. stateLock is the innermost lock: it
   may be taken while the object store's lock or the port manager's lock is
   held, never the other way round. */
class MidiCntrState : public juce::MidiInputCallback, public MIDI_OUTListener
{
public:
    static constexpr int numChannels = 16;
    static constexpr int numNotes = 128;
    /** chooseValueFromMenu's result when the user dismissed the menu. */
    static constexpr int menuDismissed = -1000;

    MidiCntrState();
    ~MidiCntrState() override;

    /** The second phase of construction; called only at the end of the
     * constructor. */
    void initialise();

    //==============================================================================
    // Incoming MIDI (MIDI input thread)
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;
    void handlePartialSysexMessage (juce::MidiInput* source, const juce::uint8* messageData, int numBytesSoFar,
                                    double timestamp) override;

    /** Dispatches one complete SysEx message, F0 to F7: the identity reply, transfer messages
        to the mailbox, object replies to the object store's receive operations. */
    void handleSysex (const juce::MemoryBlock& message);
    /** Note on and off and controller 123 (all notes off). */
    void updateNoteState (const juce::MidiMessage& message);
    /** Queues the word of a pitch bend. */
    void queuePitchBend (const juce::MidiMessage& message);
    /** Brings each channel's program row into line with the instrument's channel programs in
        the master object's part 3, without sending them back. */
    void resyncChannelPrograms();
    /** The largest SysEx message assembled; a longer one is dropped whole. */
    static constexpr size_t maxSysexBytes = 1 << 20;

    // Port choice
    void openPort (bool isInput, int index) override;

    //==============================================================================
    // Sending to the instrument (MidiCntrStateSenders.cpp). Every message leaves
    // through the port manager's send path and is dropped there when no output is
    // open (or there is no port manager yet). No sender holds storeLock or stateLock
    // while it sends. Channel arguments of the channel-message senders are 1-16 (0
    // taken as 1); those of the parameter senders are 0-based.

    /** Clears targetFound, posts 04000000 and sends the Universal Identity Request. */
    void requestIdentity();
    /** Sends an InstrumentSysex message built from a payload whose first four bytes
        are placeholders and whose last byte is F7; a payload with a byte of 0x80 or
        more between them is not sent. */
    void sendSysex (const juce::MemoryBlock& payload);
    /** Sends one parameter edit as a ParameterAddressStream; a pack mode other than 0
        may first rewrite the value and a byte of the channel's program image. */
    void sendProgramParameter (int packMode, int address0, int channel, int address1, int address2, int address3,
                               int address4, int value);
    /** The ParameterAddressStream of the address (1, 0, 0, 0, command). */
    void sendChannelCommand (int channel, int command, int value);
    /** Stores the instrument's edit buffer under the id with the name (type 02 with
        the channel as part, or 0B with part 0); nothing for an id below 1. */
    void sendObjectName (int messageType, int id, int part, const juce::String& name);
    /** Arms the transfer mailbox and sends the object info request for one program
        (type 02) or multi (type 0B); nothing for any other type or an id below 1. */
    void requestObject (int messageType, int id);
    /** A zone command (9 duplicates, 10 deletes the zone) as nine controllers on MIDI
        channel 1. */
    void sendSetupZoneCommand (int command, int zone);
    /** Stores the bytes as a zone of the multi being edited and writes the zone to the
        instrument; nothing for empty bytes or a zone not below the zone count. */
    void writeSetup (const juce::MemoryBlock& zoneBytes, int zone);
    void sendModWheel (int channel, int value);
    void sendNoteOn (int channel, int note, int velocity);
    void sendNoteOff (int channel, int note);
    void sendPitchBend (int channel, int value);

    //==============================================================================
    // Parameter rows (MidiCntrStateParameters.cpp)

    /** Applies a value to a row as QuessaAudioProcessor::setParameterValue does, but
        sends it only when send is not 0. A row outside 0..2313 does nothing. */
    void applyParameterRow (int row, int value, int send);
    /** Records a controller value received from the instrument and announces a
        change; sends nothing. */
    void setControllerValue (int channel, int controller, int value);
    /** Sends a row's value by the row's send kind; does not store it. */
    void sendParameter (int row, int value);

    //==============================================================================
    // Channel programs (MidiCntrStatePrograms.cpp); message thread and MIDI input
    // thread, under storeLock.

    /** Loads program (1 or more) into the channel's (0-15) edit object unless it is
        the program remembered for the channel, fills the channel's strip rows and
        parses its virtual parameters. Posts nothing. */
    void setChannelProgram (int program, int channel);
    /** Parses the channel program's virtual parameters and those of the three FX
        chains into its VirtualParameterTable and names the controller rows that its
        assignments name. */
    void parseChannelProgram (int channel, int insertChain, int aux1Chain, int aux2Chain);
    /** Re-parses the channel's program with value as its insert (send kind 12), AUX 1
        (13) or AUX 2 (14) FX chain; stores nothing. */
    void applyProgramField (int value, int sendKind, int channel);

    //==============================================================================
    // Update queues and listeners

    /** Both queues as taken by takeQueuedWords, each in the order appended. */
    struct QueuedWords
    {
        juce::Array<juce::uint32> statusWords;
        juce::Array<juce::uint64> parameterChanges;
    };

    /** Appends one MidiStatusWord and calls the listeners, under stateLock. */
    void postStatusWord (juce::uint32 word);
    /** Appends the ParameterChangeWord of the row and the value's low 16 bits and
       calls the listeners, under stateLock. A row outside 0..2313 posts nothing.
     */
    void postParameterChange (int row, int value);
    /** Calls stateChanged on every listener, from the most recently added to the
     * first. */
    void notifyListeners();
    /** Takes both queues whole and leaves them empty. */
    QueuedWords takeQueuedWords();
    /** Registers a listener unless it is registered already. */
    void addStateListener (stateListener* listener);
    /** Removes the first registration of the listener, if any. */
    void removeStateListener (stateListener* listener);

    /** Offers the value texts of one row's range in a menu (item id value + 1000;
       values that have no text of their own are left out) and returns the chosen
       value, or -1000 when the menu was dismissed. Message thread. */
    int chooseValueFromMenu (int row);
    /** Adds one item per value from minimum to maximum, in rising order, with the value's
        text and the id value + 1000; values that have no text of their own are left out. */
    static void addValueItems (juce::PopupMenu& menu, int minimum, int maximum,
                               const std::function<juce::String (int)>& textOf);
    /** Who shows the value menu; nullptr restores the popup at the mouse
       position. Not owned. */
    void setValueMenuPresenter (ValueMenuPresenter* presenter) noexcept { menuPresenter = presenter; }

    //==============================================================================
    // The state object's files (message thread)

    /** Flag 0 reads the settings file into settings (55 entries); flag 1 writes settings to it. */
    void loadSaveSettings (int flag);
    /** Replaces settings by the 55 defaults. */
    void setDefaultSettings();
    /** Flag 0 reads the remembered port names (three entries from then on); flag 1 writes them. */
    void loadPortsFile (int flag);
    void savePortsFile();
    /** Reads the favourites file into favorites (always 96 bytes) when the file has changed
        since it was last read or written here; otherwise favorites stays as it is, so an entry
        whose write failed is kept until the next write that succeeds. */
    void loadFavorites();
    /** Writes favorites to the favourites file; false when it was not written. */
    bool saveFavorites();

    //==============================================================================
    // Port choice (message thread). A list index is 0 for "NONE" and k for the k-th
    // port of the system's current list.

    /** Chooses the input by list index: remembers its name in portNames entry 0 (an index
        past the end leaves the entry as it is), closes the open input and, for an index
        above 0, opens the input at device index listIndex - 1. */
    void selectInputPort (int listIndex);
    /** The same for the output, with portNames entry 1. */
    void selectOutputPort (int listIndex);

    /** instrumentName, read and replaced under stateLock. */
    juce::String getInstrumentName() const;
    void setInstrumentName (const juce::String& name);

    //==============================================================================
    /** Guards the listener list, both queues, instrumentName and the name texts
       of the parameter table. Recursive, priority-inheriting. Declared first
       because the parameter table's names use it. */
    juce::CriticalSection stateLock;

    // Owned objects, in the order they are built.
    std::unique_ptr<QelResor> qelResor{std::make_unique<QelResor>()};
    ParameterTable parameterTable{&stateLock};

    int currentChannel = 1;
    /** The channel (1-16) that the on-screen keyboard, its wheels and the computer-keyboard
        player play on: the current channel under the name the performance surfaces use. */
    int& keyboardChannel = currentChannel;
    juce::String instrumentName;
    std::atomic<juce::uint8> targetFound{0};
    juce::uint8 scanActive = 0;
    /** Set by the first main screen that has shown the start-up cover; a later main screen
        of the same process (a plug-in editor's) shows none. */
    bool startupCoverShown = false;
    /** 1 while a transfer dialog waits for replies: the dispatcher then hands every message
        of the instrument's own SysEx to the transfer mailbox. Set and cleared by the pages
        that open and close those dialogs; the transfer itself (range, current id, end) is
        the mailbox's TransferState, moved on through its transfer operations. A single
        atomic byte, read on the MIDI input thread without a lock. */
    std::atomic<juce::uint8> receiveMode{0};
    /** The arpeggiator the arpeggiator page edits: context 1 with a 0-based MIDI channel as
        target (the program on that channel), 13 with a zone index as target (a zone of the
        multi being edited). Written by the editors before they build the page. */
    juce::uint8 arpContext = 0;
    juce::uint8 arpTarget = 0;
    int screenCode = 0;
    int previousScreenCode = 0;
    int currentArrangement = 0;
    int keyboardOctave = 3;
    juce::uint8 touchMode = 0;
    juce::uint8 keyHeldByMouse = 0;
    juce::uint8 keyboardShown = 0;
    juce::uint8 sendMidiSync = 0;
    double sampleRate = 44100.0;
    int blockSize = 0;
    int sampleRateCode = 0;
    juce::StringArray portNames;
    juce::MemoryBlock favorites;
    /** The favourites file as it was when last read or written; empty before the first read. */
    std::optional<FavoritesBlock::Stamp> favoritesStamp;
    juce::StringArray settings;

    std::array<std::atomic<juce::int32>, numChannels> bankSelectTable{};
    std::array<std::atomic<juce::int32>, numChannels> programChangeTable{};
    std::array<std::atomic<juce::int32>, numChannels> programNumberTable{};
    std::array<std::atomic<juce::int32>, numChannels> rememberedPrograms{};
    std::array<std::atomic<juce::int32>, numNotes> noteTable{};
    juce::MemoryBlock sysexBuffer;

    MR2Class objectStore;
    /** The record names the channel programs' parses have built, shared by later parses;
        guarded by the object store's lock. */
    RecordNamePool recordNames;
    PlugBank plugBank;
    std::unique_ptr<FeelAndLook> feelAndLook{std::make_unique<FeelAndLook>()};
    /** Made during start-up; the application shell closes its ports and deletes
       it at shutdown, before the state object goes. */
    MidiPortManager* portManager = nullptr;

    /** Closes the open input and output and deletes the port manager made at start-up; the
        application shell calls it at shutdown, and the destructor when the shell did not. */
    void releasePortManager();

    /** The order in which start-up fills the banks, by object type. */
    static constexpr int startupBankOrder[] = {138, 155, 156, 160, 133, 103, 163, 164, 168, 112, 149};

private:
    std::unique_ptr<MidiPortManager> ownedPortManager;

    void selectPort (bool isInput, int listIndex);
    /** At start: opens the port whose name equals the remembered one exactly. */
    void reopenRememberedPort (bool isInput);
    void handleProgramChange (int channel, int programChange);
    void appendToSysex (const juce::uint8* bytes, int count);

    juce::Array<juce::uint32> statusWords;
    juce::Array<juce::uint64> parameterChanges;
    juce::Array<stateListener*> listeners;
    ValueMenuPresenter* menuPresenter = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiCntrState)
};
