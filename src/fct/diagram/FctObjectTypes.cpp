/*
 * Tells the stream loader how to create an empty object for each stored class of the function
 * model, and what to do with a block once loading is over. Each row pairs a type code with an
 * obtain function; the block row also has a flushAfterLoad step. Registering and unregistering
 * cover the same four type codes, so a row added to one belongs in the other.
 */
#include "fct/diagram/FctObjectTypes.h"

#include "base/BaseObjectFactory.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGestFonction.h"
#include "fct/diagram/CFctLien.h"
#include "fct/macro/CFctLienExterne.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/diagram/FctNewBlock.h"

void FctRegisterObjectTypes()
{
    SBaseObjectType block;
    block.obtain = [](SBaseReadContext& context) -> CBaseObjet*
    {
        // Reading the type number advances the stream, so the rest of the block's record is read
        // from just behind it.
        CFctBase* const created = FctNewBlock(BaseReadFunctionType(context.stream));
        // A block that already brought its own record keeps it. A result of 0 means the allocation
        // failed; the block has no owner yet and is deleted here.
        if (created != nullptr && created->GetBlocDiagramme() == nullptr &&
            created->AllocBlocDiagramme() == 0)
        {
            delete created;
            return nullptr;
        }
        return created;
    };
    block.flushAfterLoad = [](CBaseObjet* object)
    {
        auto* const flushed = dynamic_cast<CFctBase*>(object);
        if (flushed == nullptr || flushed->GetPendingMessage() == nullptr)
        {
            return;
        }
        // The block leaves its manager before it deletes itself.
        if (auto* manager = dynamic_cast<CFctGestFonction*>(flushed->GetOwner()))
        {
            manager->RemoveBlock(flushed);
        }
        // The block may be gone after this call, so nothing may use the pointer afterwards.
        flushed->FlushPendingMessage();
    };
    BaseRegisterObjectType(kTypeFctBlock, block);

    SBaseObjectType link;
    link.obtain = [](SBaseReadContext&) -> CBaseObjet* { return new CFctLien; };
    BaseRegisterObjectType(CFctLien::kTypeCode, link);

    SBaseObjectType external;
    external.obtain = [](SBaseReadContext&) -> CBaseObjet* { return new CFctLienExterne(nullptr); };
    BaseRegisterObjectType(CFctLienExterne::kTypeCode, external);

    SBaseObjectType manager;
    manager.obtain = [](SBaseReadContext&) -> CBaseObjet* { return new CFctGestFonction; };
    BaseRegisterObjectType(CFctGestFonction::kTypeCode, manager);
}

void FctUnregisterObjectTypes()
{
    BaseUnregisterObjectType(kTypeFctBlock);
    BaseUnregisterObjectType(CFctLien::kTypeCode);
    BaseUnregisterObjectType(CFctLienExterne::kTypeCode);
    BaseUnregisterObjectType(CFctGestFonction::kTypeCode);
}
