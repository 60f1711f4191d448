// Guards the time programs (FBD time switch 29, ladder clock 155) as they are copied and edited:
// both open the day page then the program page, the program page alone handed the block; a copy
// holds every event of its source, up to a program that fills the whole record, with or
// without an active document, and stores the same bytes; the end of the parameter dialog stores
// the pages, inside one undo action "Paramètres" from the page that reports a change, and never
// applies the record to the block.

#include "../../templates/FctTypeFixture.h"
#include "../FctPageFakes.h"

#include "app/IhmSimulationSettings.h"
#include "fct/diagram/CFctGestFonction.h"
#include "shared/FCTMET_DES_PARAM.h"
#include "shared/SBlocDiagramme.h"

#include <memory>

namespace
{

constexpr u32 kFile = CBaseBuffer::kPurposeFile;

/// The value written at parameter k of a program: distinct from its neighbours and from 0.
s32 FieldValue(int k)
{
    return (k * 37) % 250 + 1;
}

/// Index of the weekly count: after parameter 1 (the dated count) and 6 per dated event.
int WeeklyAt(int dated)
{
    return 2 + 6 * dated;
}

/// A program of the given counts with every event field filled.
void WriteProgram(CFctBase& block, int dated, int weekly)
{
    ASSERT_TRUE(block.ResizeTimeProgramParams(dated, weekly));
    for (int k = 2; k < block.GetParamCount(); ++k)
    {
        ASSERT_NE(block.SetParam(k, FieldValue(k)), nullptr) << k;
    }
    ASSERT_NE(block.SetParam(1, dated), nullptr);
    ASSERT_NE(block.SetParam(WeeklyAt(dated), weekly), nullptr);
}

using TimeProgramCopyTest = FctTypeTest;

TEST_F(TimeProgramCopyTest, ACopyHoldsEveryEventOfItsSource)
{
    struct Case
    {
        const char* name;
        int dated;
        int weekly;
        int count; ///< 3 + 6 x dated + 5 x weekly
    };
    const Case cases[] = {
        {"ten events, dated and weekly", 6, 4, 59},
        {"ten weekly events", 0, 10, 53},
        {"a program that fills the record", 340, 1, 2048},
    };
    for (const u16 type : {u16{29}, u16{155}})
    {
        for (const Case& c : cases)
        {
            for (const bool active : {true, false})
            {
                SCOPED_TRACE(type);
                SCOPED_TRACE(c.name);
                SCOPED_TRACE(active ? "in edition" : "with no active document");
                IhmSetActiveDocumentSource(&document);
                std::unique_ptr<CFctBase> block = Make(type);
                WriteProgram(*block, c.dated, c.weekly);
                ASSERT_EQ(block->GetParamCount(), c.count);
                IhmSetActiveDocumentSource(active ? &document : nullptr);

                const std::unique_ptr<CFctBase> copy(CFctGestFonction::CloneBlock(*block));
                ASSERT_NE(copy, nullptr);
                ASSERT_EQ(copy->GetParamCount(), c.count);
                EXPECT_EQ(copy->GetParam(1), c.dated);
                EXPECT_EQ(copy->GetParam(WeeklyAt(c.dated)), c.weekly);
                for (int k = 2; k < c.count; ++k)
                {
                    if (k != WeeklyAt(c.dated))
                    {
                        ASSERT_EQ(copy->GetParam(k), FieldValue(k)) << k;
                    }
                }
                IhmSetActiveDocumentSource(&document);
                // Past the object id, which each block has its own.
                const std::vector<u8> source = StoreBlock(*block, kFile);
                const std::vector<u8> copied = StoreBlock(*copy, kFile);
                EXPECT_EQ(std::vector<u8>(copied.begin() + 8, copied.end()),
                          std::vector<u8>(source.begin() + 8, source.end()));
            }
        }
    }
}

TEST_F(TimeProgramCopyTest, ACopyOfAShorterProgramKeepsNoEntryPastIt)
{
    // A copy of a program cut back to no event holds the description's three entries alone.
    for (const u16 type : {u16{29}, u16{155}})
    {
        SCOPED_TRACE(type);
        std::unique_ptr<CFctBase> block = Make(type);
        WriteProgram(*block, 3, 2);
        block->ClearTimeProgramParams();
        ASSERT_NE(block->SetParam(1, 0), nullptr);
        ASSERT_NE(block->SetParam(2, 0), nullptr);
        const std::unique_ptr<CFctBase> copy(CFctGestFonction::CloneBlock(*block));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetParamCount(), 3);
        EXPECT_EQ(copy->GetParamValue(3), nullptr);
    }
}

class TimeProgramPagesTest : public ParamPagesTest
{
};

TEST_F(TimeProgramPagesTest, PagesStoreUnderOneActionFromTheReportingPageAndTheRecordStaysAside)
{
    struct Case
    {
        u16 type;
        bool programChanged;
        std::vector<std::string> actions;
    };
    const std::string parameters = "Param\xE8tres";
    const Case cases[] = {
        {29, true, {parameters}}, {29, false, {}}, {155, true, {parameters}}, {155, false, {}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(c.programChanged);
        undo.actions.clear();
        undo.storesAtBegin = -1;
        stores = 0;
        std::unique_ptr<CFctBase> block = Make(c.type);
        // The day page first, the program page second, as the dialog lists them; both write
        // into the record only, which must not reach the block.
        CEntryPage dayPage(1, 4, false, stores);
        CEntryPage programPage(2, 9, c.programChanged, stores);
        auto record = std::make_unique<FCTMET_DES_PARAM>();
        block->FillParamRecord(*record);
        block->ApplyParamPages(*record, {&dayPage, &programPage});
        EXPECT_EQ(undo.actions, c.actions);
        EXPECT_EQ(undo.open, 0);
        if (c.programChanged)
        {
            EXPECT_EQ(undo.storesAtBegin, 1) << "opened after the day page, before the program";
        }
        EXPECT_EQ(stores, 2);
        EXPECT_EQ(record->params[1].value, 4);
        EXPECT_EQ(record->params[2].value, 9);
        EXPECT_EQ(block->GetParam(1), 0);
        EXPECT_EQ(block->GetParam(2), 0);
    }
}

TEST_F(TimeProgramPagesTest, PagesDayThenProgram)
{
    const std::vector<SFctPageEntry> expected = {{FctPage::FbdTimeSwJour},
                                                 {FctPage::FbdTimeSwitch, 0, true}};
    for (const u16 type : {u16{29}, u16{155}})
    {
        SCOPED_TRACE(type);
        dialogs.parameters.clear();
        Make(type)->OpenParameters(0);
        ASSERT_EQ(dialogs.parameters.size(), 1u);
        EXPECT_EQ(dialogs.parameters[0].pages, expected);
    }
}

TEST_F(TimeProgramPagesTest, NothingWithoutAnActiveDocument)
{
    for (const u16 type : {u16{29}, u16{155}})
    {
        SCOPED_TRACE(type);
        IhmSetActiveDocumentSource(&document);
        std::unique_ptr<CFctBase> block = Make(type);
        CEntryPage page(1, 4, true, stores);
        auto record = std::make_unique<FCTMET_DES_PARAM>();
        block->FillParamRecord(*record);
        IhmSetActiveDocumentSource(nullptr);
        block->ApplyParamPages(*record, {&page});
        EXPECT_EQ(stores, 0);
        EXPECT_TRUE(undo.actions.empty());
        EXPECT_EQ(block->GetParam(1), 0);
    }
    IhmSetActiveDocumentSource(&document);
}

} // namespace
