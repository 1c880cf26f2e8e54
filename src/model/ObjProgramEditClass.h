#pragma once

#include "model/ImageBytes.h"
#include "model/SubObjLayerClass.h"
#include "model/SubObjProgramCommClass.h"
#include "model/VirtualParameterTable.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The program playing on one MIDI channel: its image, its 32 layer holders, the program
    parts the instrument sent for it, its virtual parameters and the list of what changed.

    Every operation takes the object-store lock it was built with. Code that reads or writes
    the public byte blocks directly (the receive operations, the parameter sender, the
    channel-program parser) holds that lock while it does so. */
class ObjProgramEditClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    static constexpr int layerCount = 32;
    static constexpr int padSettingsMinimum = 200;
    static constexpr int padSettingsExtendedSize = 400;
    /** The pad settings part: 16 pads of 8 keys; the key numbers of pad p lie from byte
        28 + 8p, their velocities from 156 + 8p, right after the 128 key bytes and clear of
        the mode bytes at 287 and 291. */
    static constexpr int padCount = 16;
    static constexpr int keysPerPad = 8;
    static constexpr int padKeyBase = 28;
    static constexpr int padVelocityBase = padKeyBase + padCount * keysPerPad;
    static constexpr int padKeyByte (int pad, int key) { return padKeyBase + keysPerPad * pad + key; }
    static constexpr int padVelocityByte (int pad, int key) { return padVelocityBase + keysPerPad * pad + key; }

    explicit ObjProgramEditClass (juce::CriticalSection& storeLock);
    ~ObjProgramEditClass() override;

    std::unique_ptr<VirtualParameterTable> virtualParameters;
    std::unique_ptr<SubObjProgramCommClass> common;
    juce::OwnedArray<SubObjLayerClass> layers;
    juce::MemoryBlock part6Data;
    juce::MemoryBlock padSettings;
    juce::Array<juce::int16> changeCodes;
    juce::MemoryBlock part4Data;
    juce::MemoryBlock image;

    juce::CriticalSection& getStoreLock() const { return lock; }

    /** Takes a program image; the first n layers (n from byte 60, at most 32) are copied into
        the layer holders. Records no change and sends no change message. */
    void loadProgram (const juce::MemoryBlock& programImage);
    /** As above, from a view of the image's bytes (for example a record read in place in a
        bank); the image and layer blocks keep their storage where their size stays. */
    void loadProgramBytes (const ImageBytes& programImage);

    juce::String getName() const;

    /** Replaces one layer's data (layer 0..31), records the layer number (as
        recordChangeCode does) and sends the change message after the lock is released. */
    void setLayerData (const juce::MemoryBlock& data, int layer);

    /** Appends a change code under the lock, unless the list holds it already (so the list
        never grows past the codes there are); the caller sends the change message afterwards. */
    void recordChangeCode (int code);

    /** The codes recorded since the last call, each once, in the order of their first
        recording; the list is left empty. */
    juce::Array<juce::int16> takeChangeCodes();

    /** A pad setting by its display id from the pad-settings part (0 for anything outside). */
    int getPadSetting (int id, int column, int row);

    /** Text of the virtual-parameter record index of the image. */
    juce::String getVirtualParameterName (int index) const;

    /** m, the program's assignment count, or 0 for a list of fewer than four entries. */
    int getAssignmentCount() const;
    /** The number of assignment entries the image holds: m, limited to the entries that lie
        inside the image; 0 when the image ends before the count. Lists of one to three
        entries count here. */
    int getAssignmentEntryCount() const;
    /** Writes one byte (0..3) of an assignment entry held in the image (the low 8 bits of
        value); false, and nothing written, for an entry at or beyond
        getAssignmentEntryCount or a byte outside 0..3. */
    bool setAssignmentEntryByte (int index, int entryByte, int value);
    int getAssignmentByte (int index) const;
    int getAssignmentCc (int index) const;

private:
    int assignmentEntryByte (int index, int entryByte) const;

    juce::CriticalSection& lock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjProgramEditClass)
};
