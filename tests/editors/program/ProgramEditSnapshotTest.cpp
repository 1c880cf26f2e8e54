/*
 * Renders the whole program editor for a three-layer program on channel 2 with some common and FX
 * values, then renders it again with the pads page open and filled. Both images are saved, but
 * only the editor's width and the existence of the files are checked.
 */
#include "ProgramEditorTestSupport.h"
#include "editors/program/Pad_Edit.h"
#include "editors/program/ProgramEdit.h"
#include "model/ObjProgramEditClass.h"
#include "support/Snapshot.h"

using namespace programtest;

class ProgramEditSnapshotTest : public AppDataTest
{
protected:
    QuessaAudioProcessor processor;
    MidiCntrState& state = processor.state;
};

TEST_F (ProgramEditSnapshotTest, EditorAndPadsPage)
{
    // A three-layer program on channel 2 with common and FX values set.
    auto image = makeProgram (3, {}, {});
    for (auto [at, v] : std::initializer_list<std::pair<int, int>>{
             {30, 1}, {62, 2}, {78, 0xf4}, {80, 0xfa}, {83, 10}, {61, 0x01}, {108, 0x02}, {111, 0x85}, {112, 64}})
        image.set ((size_t)at, v & 0xff);
    loadChannelProgram (state, 2, image.block());
    for (int i = 0; i < 3; ++i)
    {
        // Layer i spans keys 24 + 12i to 84 + 12i at a level of -6i, so layer 2 covers 48-108 at
        // -12.
        auto layer = layerWith ({{2, 12 * i + 24}, {3, 12 * i + 84}, {208, -6 * i}, {143, 3}, {139, 12}});
        setName (layer, i == 0 ? "Grand Piano" : i == 1 ? "Warm Pad" : "Bells");
        state.objectStore.channelPrograms[2]->setLayerData (layer, i);
    }
    // This empties the change codes left by setLayerData before the editor opens.
    state.objectStore.channelPrograms[2]->takeChangeCodes();
    state.programNumberTable[2].store (17);

    ProgramEdit editor (&processor);
    ASSERT_TRUE (editor.openForChannel (2, {0, 64, 1024, 704}));
    const auto shot = snapshotOf (editor);
    EXPECT_EQ (shot.getWidth(), 1024);
    EXPECT_TRUE (saveTestImage (shot, "program_editor").existsAsFile());

    auto& pads = state.objectStore.channelPrograms[2]->padSettings;
    pads.setSize (400, true);
    auto* b = static_cast<juce::uint8*> (pads.getData());
    b[19] = 2;
    b[27] = 0;
    b[22] = 0;
    b[23] = 5;
    b[287] = 0xff;
    for (int p = 0; p < 16; ++p)
        for (int k = 0; k < 8; ++k)
        {
            // Keys 0-2 of pad p are 36 + p, 40 + p and 44 + p, while the rest get 0xff. Velocities
            // run from 100 down to 93.
            b[ObjProgramEditClass::padKeyByte (p, k)] = (juce::uint8) (k < 3 ? 36 + p + 4 * k : 0xff);
            b[ObjProgramEditClass::padVelocityByte (p, k)] = (juce::uint8) (100 - k);
        }
    editor.buttonClicked (&editor.button (ProgramEdit::padsButton), 972);
    // The bytes were written straight into the object with no answer to the part-11 request, so
    // the page is told to read them.
    editor.padsPage->loadSettings();
    EXPECT_TRUE (saveTestImage (snapshotOf (editor), "program_editor_pads").existsAsFile());
}
