// Guards blocks in a whole load: a project whose blocks are read by the stream loader keeps the
// blocks that match their type, and the one whose stored outputs differ leaves at the end of the
// load, reported once with its label, text 37119 and the warning that its links go with it.
#include "../FctTestBlock.h"

#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "base/BaseDeletedFunctions.h"
#include "base/BaseLoader.h"
#include "base/BaseObjectFactory.h"
#include "base/CBaseObjectIdMap.h"
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

namespace
{

// Stores two blocks, loads them back through the registered object factory and checks which one
// survives the end of the load. The models built here all have type 2 and two inputs and differ
// only in their output count, so a block stored with two outputs meets a one-output model on
// reading. The fixture keeps the ids of the loaded blocks and collects the reports, and the
// mismatch is acted on in BaseEndLoad, not in BaseLoadObjects.
std::unique_ptr<SModeleLogique> GateModel(int outputs)
{
    std::vector<STestPin> pins;
    for (int i = 1; i <= outputs; ++i)
    {
        pins.push_back({"O" + std::to_string(i) + "R_S", kTypeBit, 0});
    }
    return MakeModel(2, "AND4", {{"I1L_E1"}, {"I2L_E2"}}, pins, {}, {});
}

class FctBlockLoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FctUseInstalledFrenchTexts();
        IhmSetMessageSink(&sink);
        // Both callbacks feed one list, so the single report expected later also rules out a
        // separate display of the entry list.
        BaseSetDeletedFunctionsDisplay(
            {[this](const std::string& text) { reports.push_back(Cp1252ToUtf8(text)); },
             [this](const std::vector<std::string>& entries, bool)
             { reports.push_back(std::to_string(entries.size()) + " entries"); }});
        SBaseObjectType row;
        // Reads the type first, since the block cannot be built without it. Ids are kept instead
        // of pointers because the load may delete a block.
        row.obtain = [this](SBaseReadContext& context) -> CBaseObjet*
        {
            const u16 type = BaseReadFunctionType(context.stream);
            auto* block = new CTestBlock(type, type == 2 ? model.get() : nullptr);
            made.push_back(block->GetId());
            return block;
        };
        // Runs after the load; a block holds its message back until then.
        row.flushAfterLoad = [](CBaseObjet* object)
        { static_cast<CFctBase*>(object)->FlushPendingMessage(); };
        BaseRegisterObjectType(kTypeFctBlock, row);
    }
    void TearDown() override
    {
        for (u32 id : made)
        {
            // A block the load already deleted is no longer found, and deleting the resulting null
            // does nothing.
            delete g_ObjectsById.Find(id);
        }
        BaseUnregisterObjectType(kTypeFctBlock);
        // Drops the callbacks that captured this fixture before it is destroyed.
        BaseSetDeletedFunctionsDisplay({});
        IhmSetMessageSink(nullptr);
    }

    CRecordingMessageSink sink;
    std::unique_ptr<SModeleLogique> model = GateModel(1);
    std::vector<u32> made;
    std::vector<std::string> reports;
};

TEST_F(FctBlockLoad, ABlockWhoseOutputsDifferLeavesAtTheEndOfTheLoadWithItsLabel)
{
    auto twoOutputs = GateModel(2);
    CTestBlock good(2, model.get());
    good.SetNumber(1);
    CTestBlock bad(2, twoOutputs.get());
    // This number appears in the report as B02.
    bad.SetNumber(2);
    std::vector<u8> bytes = StoreBlock(good, CBaseBuffer::kPurposeFile);
    const std::vector<u8> second = StoreBlock(bad, CBaseBuffer::kPurposeFile);
    bytes.insert(bytes.end(), second.begin(), second.end());

    CReadStream stream(bytes, CBaseBuffer::kPurposeFile, 3, 32);
    BaseLoadObjects(stream.Get(), 0, nullptr);
    // Fatal, because both entries are indexed below; they follow the order of the stream, the good
    // block first.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NE(g_ObjectsById.Find(made[1]), nullptr) << "the block stays while the load runs";
    BaseEndLoad(stream.Get());

    EXPECT_NE(g_ObjectsById.Find(made[0]), nullptr);
    EXPECT_EQ(g_ObjectsById.Find(made[1]), nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "le nombre d'entrées (ou de sorties) n'est pas cohérent avec celui "
                          "attendu par VQN J9.\nNuméro de bloc B02\nCette fonction ainsi que "
                          "toutes ses liaisons va être détruite.");
    EXPECT_TRUE(BaseGetDeletedFunctions().empty());
}

} // namespace
