#pragma once

#include "model/FIFO_Class.h"
#include "model/ObjFXChainClass.h"
#include "model/ObjMasterClass.h"
#include "model/ObjMultiClass.h"
#include "model/ObjMultiInfoClass.h"
#include "model/ObjProgramBankClass.h"
#include "model/ObjProgramEditClass.h"
#include "model/ObjSetupBankClass.h"
#include "model/ParDes.h"
#include "model/SmallBankClass.h"
#include "model/SpoolClass.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/** The object store: the slot banks of every object type the application keeps, the sixteen
    channel programs, the multi being edited, the master object, the transfer mailbox, the
    outgoing spool and the value descriptions. One recursive lock, storeLock, guards every bank's
    bytes and slot table and every edit object's bytes. */
class MR2Class : public juce::Component, public juce::ChangeBroadcaster
{
public:
    MR2Class();
    ~MR2Class() override;

    /** Fills the bank of an ObjectTypeCode from its bank file or, when there is none (or it holds
        none of the bank's slot tags), from the built-in factory bank. Codes without a bank do
        nothing. */
    void loadBank (int type);

    /** The display text of a parameter value by its DisplayType; display types above 2000
        name an object of a bank (getObjectNameText). Defined in MR2ClassValueText.cpp. */
    juce::String getValueText (int displayType, int value);
    /** The name text of the object with id value in the bank that display type (above 2000)
        names; reads only bank names, under the store's lock. */
    juce::String getObjectNameText (int displayType, int value);

    // The instrument's object messages (MR2ClassTransfer.cpp).

    /** Replaces out by an ObjectWriteMessage: four placeholder bytes, the head (message type,
        id 00 00, channel byte, part, index, format), the data packed in seven bits and F7.
        A head value outside 0..127 is refused: out is emptied and the result is false. */
    static bool buildObjectWrite (int messageType, int channelByte, int part, int index, const juce::MemoryBlock& data,
                                  int format, juce::MemoryBlock& out);

    /* The receive operations: called by the SysEx dispatcher on the MIDI input thread with
       the kept message (the instrument's message without its F0). Each takes storeLock while
       it stores and posts its change message after releasing it; a message too short for
       what it reads, or of a length its part does not accept, changes nothing. */
    void receiveProgramById (const juce::MemoryBlock& kept, int id);
    void receiveSetupById (const juce::MemoryBlock& kept, int id);
    void receiveProgramPart (const juce::MemoryBlock& kept, int channel, int part, int layer);
    void receiveMasterPart (const juce::MemoryBlock& kept, int part);
    void receiveMultiPart (const juce::MemoryBlock& kept, int part, int zone);
    void receiveType13Reply (const juce::MemoryBlock& kept, int part);

    /** Replaces out by the virtual parameter block of a program slot, read under storeLock:
        empty when the slot holds no program. */
    void extractVirtualParameterBlock (int slot, juce::MemoryBlock& out);

    juce::OwnedArray<ObjProgramEditClass> channelPrograms; // index = MIDI channel - 1
    std::unique_ptr<FIFO_Class> transferMailbox;
    std::unique_ptr<ObjProgramBankClass> programBank; // 138
    int currentMulti = 1;
    std::unique_ptr<ObjSetupBankClass> setupBank; // 155
    std::unique_ptr<ObjMultiClass> editMulti;
    std::unique_ptr<ObjFXChainClass> fxChainBank; // 156
    std::unique_ptr<ObjMasterClass> master;
    ObjKeyMapClass keyMapBank{storeLock};          // 133
    ObjArpClass arpBank{storeLock};                // 168
    ObjPatIntClass intonationBank{storeLock};      // 103
    ObjPatShiftClass shiftPatternBank{storeLock};  // 163
    ObjPatVelClass velocityPatternBank{storeLock}; // 164
    ObjAlgClass algorithmBank{storeLock};          // 149
    ObjSampleClass sampleBank{storeLock};          // 158, never filled
    ObjSongClass songBank{storeLock};              // 112
    ObjMultiInfoClass multiInfoBank{storeLock};    // 160
    SpoolClass spool;
    ParDes valueDescriptions;
    juce::CriticalSection storeLock;

    /** The slot bank of an ObjectTypeCode, or nullptr for a type without a bank. */
    ObjBankData* bankDataOf (int type);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MR2Class)
};
