// Guards the parameter dialog's end on the two message blocks: the pages store into the record
// inside one undo action "Paramètres" only when a page reports a change of its own (the
// message page), the record's values go to the parameters whose names they carry, and nothing
// at all happens without an active document.

#include "../../templates/FctTypeFixture.h"
#include "../FctPageFakes.h"

#include "app/IhmSimulationSettings.h"
#include "shared/FCTMET_DES_PARAM.h"
#include "shared/SBlocDiagramme.h"

#include <memory>

namespace
{

class MessagePagesTest : public ParamPagesTest
{
};

TEST_F(MessagePagesTest, PagesStoreInsideOneActionOnlyWhenTheMessagePageReportsAChange)
{
    struct Case
    {
        u16 type;
        bool messagePageChanged;
        std::vector<std::string> actions;
    };
    const std::string parameters = "Param\xE8tres";
    const Case cases[] = {
        {87, true, {parameters}}, {87, false, {}}, {174, true, {parameters}}, {174, false, {}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(c.messagePageChanged);
        undo.actions.clear();
        stores = 0;
        std::unique_ptr<CFctBase> block = Make(c.type);
        // "P1_NUMERO" from the type page, "P5_BORNE_SUP" from the message page.
        CEntryPage typePage(0, 7, false, stores);
        CEntryPage messagePage(4, 100, c.messagePageChanged, stores);
        auto record = std::make_unique<FCTMET_DES_PARAM>();
        block->FillParamRecord(*record);
        block->ApplyParamPages(*record, {&typePage, &messagePage});
        EXPECT_EQ(undo.actions, c.actions);
        EXPECT_EQ(undo.open, 0);
        if (c.messagePageChanged)
        {
            EXPECT_EQ(undo.storesAtBegin, 0) << "the action opens before the pages store";
        }
        EXPECT_EQ(stores, 2);
        EXPECT_EQ(block->GetParam(0), 7);
        EXPECT_EQ(block->GetParam(4), 100);
    }
}

TEST_F(MessagePagesTest, OnlyEntriesNamedAsTheDescriptionReachTheBlock)
{
    std::unique_ptr<CFctBase> block = Make(174);
    CEntryPage page(5, -20, true, stores);
    auto record = std::make_unique<FCTMET_DES_PARAM>();
    block->FillParamRecord(*record);
    record->params[1].value = 1;
    record->params[1].name = "P2_AUTRE"; // not the description's "P2_CONDITION"
    block->ApplyParamPages(*record, {&page});
    EXPECT_EQ(block->GetParam(5), -20);
    EXPECT_EQ(block->GetParam(1), 0);
}

TEST_F(MessagePagesTest, NothingWithoutAnActiveDocument)
{
    std::unique_ptr<CFctBase> block = Make(87);
    CEntryPage page(0, 9, true, stores);
    auto record = std::make_unique<FCTMET_DES_PARAM>();
    block->FillParamRecord(*record);
    IhmSetActiveDocumentSource(nullptr);
    block->ApplyParamPages(*record, {&page});
    EXPECT_EQ(stores, 0);
    EXPECT_TRUE(undo.actions.empty());
    EXPECT_EQ(block->GetParam(0), 0);
}

} // namespace
