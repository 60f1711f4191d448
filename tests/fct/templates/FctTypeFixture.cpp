/*
 * Builds the surroundings in which block types are tested and takes them down again. The model
 * library and the class registration are set up once per suite, while the global hooks are pointed
 * at the fixture's own members before each test. Those members die with the fixture, so the hooks
 * are cleared after each test. Blocks then come from the factory through Make, and the fakes keep
 * what the blocks ask for.
 */
#include "FctTypeFixture.h"

#include "app/IhmMessages.h"
#include "app/IhmSimulationSettings.h"
#include "dll/CDllDC41.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/blocks/FctRegisterBlockClasses.h"
#include "platform/Cp1252.h"
#include "platform/ProgramFolders.h"
#include "shared/ModLogEntries.h"

const IFctBitmap* CFakeTypeGraphics::AcquireBitmap(u32 pictureNumber)
{
    // Each call adds a new bitmap, even for a repeated number, so compare NumberOf results and not
    // pointers. The unique_ptr keeps earlier bitmaps in place when the vector grows.
    bitmaps.push_back(std::make_unique<CNumberBitmap>(pictureNumber));
    return bitmaps.back().get();
}

bool CFakeTypeGraphics::GetPictureIndex(const CBaseObjet& graphic, u8& mode)
{
    if (graphic.GetType() != kTypeBlockGraphic)
    {
        return false;
    }
    // An id of 0x123 gives mode 0x23; for other subscribers mode is left untouched.
    mode = static_cast<u8>(graphic.GetId() & 0xFF);
    return true;
}

u32 CFakeTypeGraphics::NumberOf(const IFctBitmap* bitmap)
{
    const auto* numbered = dynamic_cast<const CNumberBitmap*>(bitmap);
    return numbered != nullptr ? numbered->number : 0;
}

void FctTypeTest::SetUpTestSuite()
{
    ProgramFolders::SetProgramFolder(std::string(J9_PROGRAM_DIR) + "/");
    // A failed ASSERT_TRUE returns from this function, so the classes are then not registered.
    ASSERT_TRUE(g_DllModLog.Load(kModLogFileName));
    FctRegisterBuiltInBlockClasses();
}

void FctTypeTest::TearDownTestSuite()
{
    g_DllModLog.Unload();
    ProgramFolders::SetProgramFolder("");
}

void FctTypeTest::SetUp()
{
    FctUseInstalledFrenchTexts();
    IhmSetMessageSink(&sink);
    FctSetParamDialogs(&dialogs);
    FctSetTypeGraphics(&graphics);
    FctSetActiveProject(nullptr);
    IhmSetActiveDocumentSource(&document);
}

void FctTypeTest::TearDown()
{
    IhmSetActiveDocumentSource(nullptr);
    FctSetActiveProject(nullptr);
    FctSetTypeGraphics(nullptr);
    FctSetParamDialogs(nullptr);
    IhmSetMessageSink(nullptr);
}

std::unique_ptr<CFctBase> FctTypeTest::Make(u16 type)
{
    std::unique_ptr<CFctBase> block(FctNewBlock(type));
    // A block whose description fails to load is still returned, but without a compile record.
    if (block != nullptr && block->LoadModele() != 0)
    {
        block->AllocBlocDiagramme();
    }
    return block;
}

std::unique_ptr<CFctBase> FctTypeTest::MakeWithValues(
    u16 type, const std::vector<std::pair<int, s32>>& params,
    const std::vector<std::pair<int, s32>>& setpoints)
{
    std::unique_ptr<CFctBase> block = Make(type);
    if (block == nullptr)
    {
        ADD_FAILURE() << "no block of type " << type;
        return nullptr;
    }
    for (auto [index, value] : params)
    {
        if (block->SetParam(index, value) == nullptr)
        {
            // ADD_FAILURE does not leave the function, hence the explicit return; the unique_ptr
            // frees the half-set block.
            ADD_FAILURE() << "no parameter " << index;
            return nullptr;
        }
    }
    for (auto [index, value] : setpoints)
    {
        if (block->GetSetpointLinks(index) == nullptr)
        {
            ADD_FAILURE() << "no setpoint " << index;
            return nullptr;
        }
        block->GetSetpointLinks(index)->programmed = value;
    }
    return block;
}

std::vector<std::string> FctTypeTest::Messages() const
{
    std::vector<std::string> texts;
    for (const auto& message : sink.GetMessages())
    {
        texts.push_back(Cp1252ToUtf8(message.text));
    }
    return texts;
}

std::string Utf8(const std::string& text)
{
    return Cp1252ToUtf8(text);
}
