/*
 * Gathers what the write-options dialog needs from the project document, the station book and the
 * program's message blocks into one context. IhmMakeWriteOptionsContext reads the program language
 * first, since it also decides which block type IhmCollectMessageEmails looks for. A missing
 * image, station book or graph is skipped, and the matching fields keep their initial values.
 */
#include "ihm/doc/IhmWriteOptionsContext.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseGestObjet.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/mixins/CFctMessageBase.h"
#include "ihm/commmodule/CBaseAnnuaireStation.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "shared/SProgImage.h"

namespace
{

constexpr u16 kTypeFbdMessage = 87;
constexpr u16 kTypeLadderMessage = 174;
/// Byte 204 of the image header: its low four bits are 1 when the front panel's parameter
/// menu is restricted.
constexpr std::size_t kFrontPanelLockByte = 204 - 194;

} // namespace

std::vector<SIhmMessageEmail> IhmCollectMessageEmails(CFctGraphe& graph, bool ladder)
{
    CBaseGestObjet blocks;
    graph.CollectByType(&blocks, ladder ? kTypeLadderMessage : kTypeFbdMessage);
    std::vector<SIhmMessageEmail> emails;
    for (POSITION p = blocks.GetHeadPosition(); p != nullptr;)
    {
        auto* block = dynamic_cast<CFctBase*>(blocks.GetNext(p));
        // The cast gives null for a null block too, so a message that passes the test below also
        // means a valid block.
        auto* message = dynamic_cast<CFctMessageBase*>(block);
        if (message == nullptr)
            continue;
        // A ladder message counts only while at least one ladder cell subscribes to it; FBD
        // messages are taken without this test.
        if (ladder && BaseCountSubscribers(block, kTypeLadderCell) == 0)
            continue;
        const CBaseAnnuaireDestinataire& book = message->GetRecipientBook();
        for (int i = 0; i < book.GetCount(); ++i)
        {
            const CBaseDestinataire& recipient = book.GetAt(i);
            // Other kinds of recipient are left out. Entries are not merged, so an address used by
            // two blocks appears twice, each time with its block's label.
            if (recipient.IsEmail())
                emails.push_back({block->GetLabel(false), recipient.name, recipient.address});
        }
    }
    return emails;
}

SIhmWriteOptionsContext IhmMakeWriteOptionsContext(CIhmProjetDoc& document,
                                                   const CBaseAnnuaireStation* stations,
                                                   bool stationFixed,
                                                   const std::string& defaultStation)
{
    SIhmWriteOptionsContext context;
    const bool ladder = document.GetProgramLanguage() == IFctProjectDocument::kLanguageLadder;
    context.fbdProgram = !ladder;
    // Only the low four bits count: 0x21 means restricted, 0x12 does not.
    if (const SProgImage* image = document.GetProgramImage())
        context.frontPanelLocked = (image->header.copied194[kFrontPanelLockByte] & 0x0F) == 1;
    context.commExtension = document.FindCommExtension() != nullptr;
    if (stations != nullptr)
    {
        for (int i = 0; i < stations->GetCount(); ++i)
            context.stations.push_back(stations->GetAt(i).name);
    }
    context.stationFixed = stationFixed;
    context.defaultStation = defaultStation;
    context.maxStationNameLength = document.GetCommSettings().maxStationNameLength;
    context.maxEmailLength = document.GetCommSettings().maxEmailLength;
    if (CFctGraphe* graph = document.GetGraphe())
        context.emails = IhmCollectMessageEmails(*graph, ladder);
    return context;
}
