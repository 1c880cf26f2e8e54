// What the factory generator wrote, against the rows that show it: every factory program's
// channel strip and controller rows, the cells of the program editor's common and FX pages and
// of both kinds of layer row, and every factory arpeggiator preset's controls and step rows hold
// a value inside the row's range.
#include "editors/program/ArpDataBlock.h"
#include "editors/program/ArpSeq_Beat.h"
#include "editors/program/ArpSeq_Dur.h"
#include "editors/program/ArpSeq_Note.h"
#include "editors/program/ArpSeq_Vel.h"
#include "editors/program/Arp_Cont.h"
#include "editors/program/ButtonLayerClass.h"
#include "editors/program/ButtonLayerSm.h"
#include "editors/program/ProgComm_CommonCont.h"
#include "editors/program/ProgComm_FXCont.h"
#include "editors/program/ProgramCellSpec.h"
#include "link/ChannelProgramParser.h"
#include "link/ParameterTable.h"
#include "model/FactoryBankBlob.h"
#include "model/ObjBankData.h"
#include "model/ProgramImage.h"

#include <gtest/gtest.h>

// The two banks are static and shared by both tests, loaded once for the suite.
struct FactoryRangesTest : ::testing::Test
{
    static void SetUpTestSuite()
    {
        // 138 and 168 are the same bank codes the snapshot tests use for the program bank and the
        // arpeggiator bank.
        ASSERT_TRUE (programBank.loadBytes (138, unpackFactoryBank (138)));
        ASSERT_TRUE (arpBank.loadBytes (168, unpackFactoryBank (168)));
    }

    /** Checks each cell row of a table that reads from the bytes. */
    template <size_t N>
    static void expectCellsInRange (const ProgramCellSpec (&specs)[N], const ImageBytes& bytes,
                                    const juce::String& where)
    {
        // A cell with no source reads nothing and is skipped. Every other cell must lie within its
        // inclusive minimum to maximum, and a failure names the place, label, byte and value.
        for (const auto& spec : specs)
        {
            if (spec.source == CellSource::none)
                continue;
            const int v = readCellSource (spec, bytes);
            EXPECT_TRUE (v >= spec.minimum && v <= spec.maximum)
                << where << ", " << spec.label << " (byte " << spec.byte << "): " << v << " outside " << spec.minimum
                << ".." << spec.maximum;
        }
    }

    static juce::CriticalSection lock;
    static inline ObjBankData programBank{lock};
    static inline ObjBankData arpBank{lock};
};
// The lock is not inline, so it needs this out-of-class definition; both banks are built around
// it.
juce::CriticalSection FactoryRangesTest::lock;

TEST_F (FactoryRangesTest, EveryFactoryProgramHoldsValuesInsideItsRows)
{
    const auto table = std::make_unique<ParameterTable>();
    const auto& rows = *table;
    const auto slots = programBank.listSlots (4, 0);
    // Fewer than 16 factory programs stops this test at once.
    ASSERT_GE (slots.size(), 16);
    for (const int slot : slots)
    {
        const auto record = programBank.getRecord (slot);
        const ImageBytes image (record);
        const juce::String where = "program " + juce::String (slot);

        // The channel strip rows the program sets, and the controller rows it names.
        for (const auto& s : ChannelProgramParser::stripValues (image, slot))
        {
            // Strip values are checked against the parameter table row for sub id on strip 0, with
            // the same inclusive bounds.
            const int row = ParameterTable::stripRow (0, s.subId);
            EXPECT_TRUE (s.value >= rows.minimum (row) && s.value <= rows.maximum (row))
                << where << ", strip row " << s.subId << ": " << s.value << " outside " << rows.minimum (row) << ".."
                << rows.maximum (row);
        }
        // A fresh table per program keeps an earlier program's controllers out of this one.
        VirtualParameterTable parameters;
        ChannelProgramParser::parseProgramBlock (image, parameters);
        for (const auto& c : ChannelProgramParser::controllerNames (parameters))
        {
            const int row = ParameterTable::controllerRow (0, c.controller);
            EXPECT_TRUE (c.value >= rows.minimum (row) && c.value <= rows.maximum (row))
                << where << ", controller " << c.controller << ": " << c.value;
        }

        // The program editor's pages and layer rows.
        expectCellsInRange (ProgComm_CommonCont::cellSpecs, image, where);
        expectCellsInRange (ProgComm_FXCont::cellSpecs, image, where);
        const ProgramImage program (image);
        for (int i = 0; i < program.layerCount(); ++i)
        {
            // Each layer is sliced and copied into its own block, so the layer cell tables read
            // offsets from the layer's start. Both layer tables are checked against the same
            // bytes.
            const auto layer = image.slice (ProgramImage::firstLayerByte + (juce::int64)ProgramImage::layerSize * i,
                                            ProgramImage::layerSize);
            const juce::MemoryBlock layerBytes (layer.data(), (size_t)layer.size());
            const ImageBytes bytes (layerBytes);
            expectCellsInRange (ButtonLayerClass::cellSpecs, bytes, where + ", layer " + juce::String (i + 1));
            expectCellsInRange (ButtonLayerSm::cellSpecs, bytes, where + ", small layer " + juce::String (i + 1));
        }
    }
}

TEST_F (FactoryRangesTest, EveryFactoryArpPresetHoldsValuesInsideItsControlsAndStepRows)
{
    const auto slots = arpBank.listSlots (4, 0);
    ASSERT_FALSE (slots.isEmpty());
    const ArpSeqRow::Spec stepRows[] = {ArpSeq_Note::rowSpec, ArpSeq_Vel::rowSpec, ArpSeq_Dur::rowSpec,
                                        ArpSeq_Beat::rowSpec};
    for (const int slot : slots)
    {
        // The preset as the arpeggiator page reads its data: 4 header bytes, then the data
        // that follows the record's 20-byte name.
        const auto record = arpBank.getRecord (slot);
        // The record must hold more than its 20-byte name.
        ASSERT_GT (record.getSize(), 20u);
        // A zeroed header of headerSize bytes in front of the data rebuilds the layout the page
        // reads.
        juce::MemoryBlock block (ArpDataBlock::headerSize, true);
        block.append (static_cast<const char*> (record.getData()) + 20, record.getSize() - 20);
        const ArpDataBlock data (block);
        const juce::String where = "arp preset " + juce::String (slot);

        for (const auto& spec : Arp_Cont::controlSpecs)
        {
            if (spec.source == ArpSource::none)
                continue;
            const int v = Arp_Cont::sourceValue (spec, data);
            EXPECT_TRUE (v >= spec.minimum && v <= spec.maximum)
                << where << ", " << spec.label << ": " << v << " outside " << spec.minimum << ".." << spec.maximum;
        }

        // Presets in any mode other than 1 are not checked for step arrays.
        if (data.mode() != 1)
            continue;
        const int steps = data.u8 (ArpDataBlock::stepCountByte);
        for (int row = 0; row < ArpDataBlock::stepRowCount; ++row)
        {
            const auto& spec = stepRows[row];
            // Note and velocity bytes read as signed, so 0xdb gives -37. Duration and beat bytes
            // read as unsigned.
            const bool isSigned = row == ArpDataBlock::noteRow || row == ArpDataBlock::velocityRow;
            for (int s = 0; s < steps; ++s)
            {
                // The offset depends on the step count because the arrays follow one another. At
                // 20 steps, the beat array starts at 130.
                const int at = ArpDataBlock::stepArrayOffset (row, steps) + s;
                const int v = isSigned ? data.s8 (at) : data.u8 (at);
                EXPECT_TRUE (v >= spec.minimum && v <= spec.maximum)
                    << where << ", " << spec.label << " step " << s + 1 << ": " << v;
            }
        }
    }
}
