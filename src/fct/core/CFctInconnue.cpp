/*
 * Carries a block of unbuildable type from the end of its load to its removal. PostLoad turns the
 * real type into a pending message, and FlushPendingMessage acts only if one is waiting, so the
 * load step must come first. The owner, when it is a diagram manager, gives access to the block
 * list and the document. The same class also serves as a short-lived owner through which a loose
 * compile record is freed.
 */
#include "fct/core/CFctInconnue.h"

#include "app/IhmMessages.h"
#include "base/CBaseBuffer.h"
#include "fct/diagram/CFctGestFonction.h"
#include "fct/registry/CFctGestModele.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/FctServices.h"
#include "fct/core/IFctProjectDocument.h"

namespace
{

constexpr unsigned kTextNotInController = 37063;
constexpr unsigned kTextRefusedByController = 37545;
constexpr unsigned kTextNotInThisVersion = 37690;

} // namespace

CFctInconnue::CFctInconnue(u16 realType) : m_realType(realType)
{
    CBaseObjet::SetType(kTypeFctBlock);
}

CFctInconnue::~CFctInconnue()
{
    if (auto* manager = dynamic_cast<CFctGestFonction*>(GetOwner()))
    {
        manager->RemoveBlock(this);
    }
}

void CFctInconnue::PostLoad(CBaseBuffer& stream)
{
    // A registered type is tested before the stream's format, because its prototype can give a
    // readable name; the other two messages have only the type number to show.
    if (CFctBase* prototype = g_GestModele.FindByType(m_realType))
    {
        std::string name;
        prototype->GetModelName(name);
        SetPendingMessage(IhmFormat(kTextRefusedByController, {name}));
    }
    else if (stream.GetFormatFamily() == 1)
    {
        SetPendingMessage(IhmFormat(kTextNotInThisVersion, {static_cast<int>(m_realType)}));
    }
    else
    {
        SetPendingMessage(IhmFormat(kTextNotInController, {static_cast<int>(m_realType)}));
    }
}

void CFctInconnue::FlushPendingMessage()
{
    if (GetPendingMessage() == nullptr)
    {
        return;
    }
    auto* const manager = dynamic_cast<CFctGestFonction*>(GetOwner());
    if (manager != nullptr && manager->GetDocument() != nullptr)
    {
        manager->GetDocument()->MarkModified();
    }
    else
    {
        FctMarkDocumentModified();
    }
    if (manager != nullptr)
    {
        manager->RemoveBlock(this);
    }
    // Last, because the base call ends the block's life: nothing after it may touch a member.
    CFctBase::FlushPendingMessage();
}

void FctFreeBlocDiagramme(SBlocDiagramme* record)
{
    if (record == nullptr)
    {
        return;
    }
    // A bare holder takes the record and frees it whole with itself.
    CFctInconnue holder(record->type);
    holder.AdoptBlocDiagramme(&record);
}
