/*
 * Gives each object its identity and ties its lifetime to the process-wide tables. Both
 * constructors register an identifier from the same counter, and the destructor withdraws it along
 * with the object's subscriptions and load records.
 */
#include "base/CBaseObjet.h"

#include "base/BaseLoader.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseObjectIdMap.h"

constinit u32 g_NextObjectId = 0;

CBaseObjet::CBaseObjet()
{
    RegisterId(++g_NextObjectId);
}

// m_extraWord is not copied: it starts null in the new object.
CBaseObjet::CBaseObjet(const CBaseObjet& other) : m_type(other.m_type)
{
    RegisterId(++g_NextObjectId);
}

CBaseObjet::~CBaseObjet()
{
    // Subscribers are detached while the identifier can still be found in g_ObjectsById.
    BaseUnsubscribeAllOf(this);
    g_ObjectsById.Remove(m_id);
    BaseForgetLoadedObject(this);
}

void CBaseObjet::RegisterId(u32 id)
{
    m_id = id;
    g_ObjectsById.Set(id, this);
}

bool CBaseObjet::Serialize(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        stream.RecordObjectPosition(m_id);
        stream.WriteU32(m_type);
        stream.WriteU32(m_id);
    }
    return true;
}

void CBaseObjet::ResolveAfterLoad(CBaseBuffer&) {}

void CBaseObjet::CopyFrom(const CBaseObjet&) {}

void CBaseObjet::OnSubscriberAdded(CBaseAbonne*) {}

void CBaseObjet::OnSubscriberRemoved(CBaseAbonne*) {}

void CBaseObjet::OnAddedToContainer(CBaseGestObjet*) {}
