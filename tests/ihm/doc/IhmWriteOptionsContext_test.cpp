// Guards what the write options learn of a project: the e-mail recipients of its message
// blocks (a ladder one only when a cell shows it), its kind, its module and its limits.

#include "DocFixture.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseAbonne.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/mixins/CFctMessageBase.h"
#include "ihm/commmodule/CBaseAnnuaireStation.h"
#include "ihm/doc/IhmWriteOptionsContext.h"

namespace
{

using WriteOptionsContext = DocTest;

// Adds one recipient to the block's book, which takes ownership through the move. The block must
// be a non-null message block: the cast to a reference throws std::bad_cast on another kind, so
// the tests assert each block before they come here.
void AddRecipient(CFctBase* block, const std::string& name, const std::string& address, u32 type)
{
    auto recipient = std::make_unique<CBaseDestinataire>();
    recipient->name = name;
    recipient->address = address;
    recipient->recipientType = type;
    dynamic_cast<CFctMessageBase&>(*block).GetRecipientBook().Add(std::move(recipient));
}

/// Stands for a ladder cell that shows an element.
class CCellStandIn : public CBaseAbonne
{
public:
    // The type is all that marks this subscriber as a ladder cell, since Notify ignores what it is
    // told and returns 0.
    CCellStandIn() { SetType(kTypeLadderCell); }
    int Notify(CBaseObjet*, u32, void*, u32) override { return 0; }
};

TEST_F(WriteOptionsContext, EmailRecipientsOfTheFbdMessageBlocks)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    CFctBase* first = AddBlock(document, 87);
    CFctBase* second = AddBlock(document, 87);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    AddRecipient(first, "ANNE", "anne@exemple.fr", CBaseDestinataire::kTypeEmail);
    AddRecipient(first, "PAUL", "0601020304", CBaseDestinataire::kTypeMobilePhone);
    AddRecipient(second, "LEA", "lea@exemple.fr", 0); // an address with "@" is an e-mail
    // Twelve is shorter than both e-mail addresses (15 and 14 characters), yet both are expected
    // below, the first checked in full: the context carries the limit and does not filter or cut
    // by it.
    document.GetCommSettings().maxEmailLength = 12;
    CBaseAnnuaireStation stations;
    auto station = std::make_unique<CBaseStation>();
    station->name = "Nord";
    stations.Add(std::move(station));

    const SIhmWriteOptionsContext context =
        IhmMakeWriteOptionsContext(document, &stations, true, "Nord");
    EXPECT_TRUE(context.fbdProgram);
    EXPECT_EQ(context.maxEmailLength, 12);
    EXPECT_EQ(context.stations, std::vector<std::string>{"Nord"});
    EXPECT_TRUE(context.stationFixed);
    // Three recipients went in and two come out: PAUL has the mobile type and no "@" in his
    // address. The order is that of the blocks, first before second.
    ASSERT_EQ(context.emails.size(), 2u);
    EXPECT_EQ(context.emails[0].blockLabel, first->GetLabel(false));
    EXPECT_EQ(context.emails[0].recipientName, "ANNE");
    EXPECT_EQ(context.emails[0].address, "anne@exemple.fr");
    EXPECT_EQ(context.emails[1].blockLabel, second->GetLabel(false));
    EXPECT_EQ(context.emails[1].recipientName, "LEA");
}

TEST_F(WriteOptionsContext, ALadderMessageBlockCountsOnlyWhenACellShowsIt)
{
    SDocHarness harness(true);
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    CFctBase* shown = AddBlock(document, 174);
    CFctBase* hidden = AddBlock(document, 174);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(hidden, nullptr);
    AddRecipient(shown, "ANNE", "anne@exemple.fr", CBaseDestinataire::kTypeEmail);
    AddRecipient(hidden, "LEA", "lea@exemple.fr", CBaseDestinataire::kTypeEmail);
    CCellStandIn cell;
    // Both blocks have an e-mail recipient, so this subscription is the only difference between
    // them that can decide the result.
    BaseSubscribe(shown, &cell);

    const std::vector<SIhmMessageEmail> emails =
        IhmCollectMessageEmails(*document.GetGraphe(), true);
    ASSERT_EQ(emails.size(), 1u);
    EXPECT_EQ(emails[0].recipientName, "ANNE");
    // The station directory may be null when there is no station to offer; the project kind is
    // still filled in, false here for a ladder project.
    EXPECT_FALSE(IhmMakeWriteOptionsContext(document, nullptr, false, "").fbdProgram);
    // The cell is declared after the harness and so is destroyed before it. Ending the
    // subscription here happens while block and cell both still exist.
    BaseUnsubscribe(shown, &cell);
}

} // namespace
