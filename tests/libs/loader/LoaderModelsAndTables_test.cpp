// Guards what the layout reads besides the image: block models asked of the logic model
// library once per opcode and call (a model lookup per operand would ask it thousands of times
// per program), an unknown type taken for a model, and the controller's library table read in
// the wrong byte order or past its slot count.
#include "LoaderFixture.h"

#include "libs/loader/CLoaderModels.h"
#include "libs/loader/ControllerDescriptor.h"
#include "libs/loader/ControllerLibraryTable.h"

#include <memory>

TEST(LoaderModels, AsksEachTypeOnceAndKnowsWhatIsNotRegistered)
{
    auto gate = std::make_unique<SModeleLogique>();
    gate->type = 30;
    gate->inputCount = 2;
    SetTestLogicModel(*gate);
    const int before = g_logicCalls;
    CLoaderModels models(J9DC41_MODELE_LOGIQUE);
    for (int i = 0; i < 3; ++i)
    {
        const SModeleLogique* found = models.Find(30);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->inputCount, 2);
        EXPECT_EQ(models.Find(31), nullptr);
    }
    EXPECT_EQ(g_logicCalls - before, 2);
    ClearTestLogicModels();
    EXPECT_EQ(CLoaderModels(nullptr).Find(30), nullptr);
}

using ControllerLibraryTableTest = LoaderFixture;

TEST_F(ControllerLibraryTableTest, IsReadOneEntryPerSlotInTheControllersByteOrder)
{
    m_device.Controller().Poke(
        0x8000, std::vector<uint8_t>{0x01, 0x2C, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x90, 0x12, 0x34});
    uint8_t identity[196] = {};
    m_model->librarySlotCount = 4;
    for (bool littleEndian : {false, true})
    {
        SCOPED_TRACE(littleEndian ? "little-endian" : "big-endian");
        m_model->littleEndian = littleEndian ? 1 : 0;
        const SDescCible target = BuildControllerDescriptor(identity, *m_model);
        CLoaderTransfer transfer(&m_link, TestProgramHandle(), nullptr);
        std::vector<uint16_t> table;
        ASSERT_EQ(ReadControllerLibraryTable(transfer, target, 2, table), CHARGEUR_OK);
        const std::vector<uint16_t> expected =
            littleEndian ? std::vector<uint16_t>{0x2C01, 0xFFFF, 0, 0x9001}
                         : std::vector<uint16_t>{300, 0xFFFF, 0, 400};
        EXPECT_EQ(table, expected);
    }
    const std::vector<SVirtualRequest> transcript = m_device.Transcript();
    ASSERT_EQ(transcript.size(), 2u);
    EXPECT_EQ(transcript[0].address, 0x8000u);
    EXPECT_EQ(transcript[0].count, 8);
}
