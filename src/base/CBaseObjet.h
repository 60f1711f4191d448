#pragma once

// Root of the program's object model: gives every object a process-wide identifier registered
// in g_ObjectsById, a type code naming its concrete class, and the virtual operations that
// containers, the subscription registry and the stream loader call without knowing the class.

#include "base/BaseTypes.h"

/// Type code of a class of the object model; the high hexadecimal digit is the family
/// (1 views, 2 model and data objects, 4 graphics, 8 containers).
using TYPE_OBJET = u32;

class CBaseAbonne;
class CBaseBuffer;
class CBaseGestObjet;

class CBaseObjet
{
public:
    /// Takes the next identifier and registers the object; type code 0 until the derived
    /// constructor sets its own.
    CBaseObjet();
    /// A new object of the other's type code, with an identity of its own.
    CBaseObjet(const CBaseObjet& other);
    CBaseObjet& operator=(const CBaseObjet&) = delete;

    /// Unsubscribes every subscriber (each receives notification 5), unregisters the
    /// identifier, and has the stream loader forget the object (BaseForgetLoadedObject), so
    /// that a running load never meets a destroyed object.
    virtual ~CBaseObjet();
    /// Storing: records the object's position in the stream, then writes the record header
    /// (u32 type code, u32 identifier). Reading: nothing, the loader has read the header.
    virtual bool Serialize(CBaseBuffer& stream);
    /// Connects what the record referred to, once every record of the stream is read.
    virtual void ResolveAfterLoad(CBaseBuffer& stream);
    virtual void CopyFrom(const CBaseObjet& other);
    /// Called on a publisher after a subscriber was added to its list.
    virtual void OnSubscriberAdded(CBaseAbonne* subscriber);
    /// Called on a publisher after a subscriber was removed from its list.
    virtual void OnSubscriberRemoved(CBaseAbonne* subscriber);
    /// Called by CBaseGestObjet::Add before the object is appended.
    virtual void OnAddedToContainer(CBaseGestObjet* container);

    u32 GetId() const { return m_id; }
    TYPE_OBJET GetType() const { return m_type; }
    /// Set by the most-derived constructor, or by the owner of a plain object part.
    void SetType(TYPE_OBJET type) { m_type = type; }

protected:
    /// A pointer-sized word free for the derived classes (the graphics keep their owner
    /// container here); null after construction.
    void* m_extraWord = nullptr;

private:
    void RegisterId(u32 id);

    u32 m_id = 0;          ///< unique within the run, never 0
    TYPE_OBJET m_type = 0; ///< set by the derived class
};

/// The last identifier given; the next object gets this value + 1. Identifiers are never reused
/// and never restored from a stream.
extern u32 g_NextObjectId;
