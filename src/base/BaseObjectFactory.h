#pragma once

// The object factory of the stream loader: what to build for each type code that a stored record
// starts with. The subsystems whose classes appear in streams register their rows here (the
// function model its blocks, macro definitions, links and managers; the graphics their classes;
// the document its views and graph), so that the object model depends on none of them. The
// object model's own containers and lists are rows of their own, always present.

#include "base/BaseTypes.h"
#include "base/CBaseObjet.h"

#include <functional>
#include <vector>

class CBaseBuffer;
class CBaseGestObjet;
class CBaseListAbonne;
class CIhmProjetDoc;

/// Load kind of a paste into the supervision sheet (its view's type code).
constexpr u32 kLoadKindSupervision = 0x10000002;
/// Type codes the loader itself tells apart, in the end-of-load passes and the resolvers.
constexpr TYPE_OBJET kTypeViewFlag = 0x10000000;
constexpr TYPE_OBJET kTypeBlock = 0x20000004;
constexpr TYPE_OBJET kTypeProgramGraph = 0x20000007;
constexpr TYPE_OBJET kTypeLinkSet = 0x20000008;
constexpr TYPE_OBJET kTypeMacroDef = 0x20000017;

/// What a factory row is given to read one record: the record's header is read, its body is not.
struct SBaseReadContext
{
    CBaseBuffer& stream;
    TYPE_OBJET type = 0;               ///< type code of the record
    u32 streamId = 0;                  ///< identifier the object had when it was written
    u32 loadKind = 0;                  ///< the load kind of the running load (0: a whole project)
    CIhmProjetDoc* document = nullptr; ///< the target document of the running load, may be null

    bool IsSupervisionLoad() const { return loadKind == kLoadKindSupervision; }
    /// A project file or undo snapshot, as opposed to a clipboard or drag payload.
    bool IsFileStream() const;
};

/// Answer of a row's supervision binding for a publisher's subscriber list.
enum class EBaseSupervisionBinding
{
    kBound, ///< the list was subscribed to the program's object: the loader drops it
    kLeft,  ///< the list is left for the ordinary subscription of the loaded objects
    kStop,  ///< the binding ends here; the lists left go to the ordinary subscription
};

/// One row of the factory table. Only `obtain` is required.
struct SBaseObjectType
{
    /// Reads the fields that precede the object's body (a block's type number, a definition's
    /// stored number) and gives the object whose Serialize reads the body: a new object, or one
    /// the target document already has. Null when the record cannot be read: its body would be
    /// left unread and every record after it misread, so the loader cancels the load.
    std::function<CBaseObjet*(SBaseReadContext& context)> obtain;
    /// True when `obtain` creates the object: it belongs to the load until the load ends, and a
    /// cancelled load deletes it. False for objects taken from the document (view objects, the
    /// program graph, the object part of a macro view that stays open), never deleted.
    bool createsObject = true;
    /// Runs once the object read its body and was filed under its stream identifier. It may
    /// delete the object read and file another in its place (BasePutLoadedObject; a replacement
    /// the fix-up creates is noted with BaseNoteCreatedObject). Returns what BaseReadObject
    /// returns: null when the object read was deleted.
    std::function<CBaseObjet*(SBaseReadContext& context, CBaseObjet* object)> fixUp;
    /// End of the load, before ResolveAfterLoad of a block (pass 4): the definitions that
    /// destroyed themselves in pass 3 (compared as addresses only; they no longer exist).
    std::function<void(CBaseObjet* object,
                       const std::vector<const CBaseObjet*>& destroyedDefinitions)>
        beforeResolve;
    /// Last pass of the end of the load (blocks): a block with a pending message adds its text
    /// with BaseAddDeletedFunction and deletes itself.
    std::function<void(CBaseObjet* object)> flushAfterLoad;
    /// Supervision-sheet loads: binds the subscriber list of a publisher of this type to the
    /// program's own object (BaseSubscribeListTo).
    std::function<EBaseSupervisionBinding(CBaseObjet* publisher, const CBaseListAbonne& list)>
        bindSupervision;
    /// Link sets: adds to the container the links to drop after the load (every link when
    /// `every`, else the incomplete ones). The container owns them and deletes them.
    std::function<void(CBaseObjet* linkSet, bool every, CBaseGestObjet& into)> collectLinks;
};

/// Enters the row for that type code, replacing an earlier one. The object model's own rows
/// (0x20000000 member list, 0x80000000 container, 0x80000003 subscriber list) cannot be
/// replaced: answers false for them. Not while a load runs.
bool BaseRegisterObjectType(TYPE_OBJET type, SBaseObjectType row);
/// Removes the row of that type code (the object model's own rows stay).
void BaseUnregisterObjectType(TYPE_OBJET type);
/// The row of that type code, null when none is registered.
const SBaseObjectType* BaseFindObjectType(TYPE_OBJET type);

/// The function type number of a block written by the previous controller generation (stream
/// format family 1) as this generation numbers it: 300..309 -> 80, 310..319 -> 81, 320..329 and
/// 390..399 -> 83, 330..339 and 380..389 -> 82, 370..379 -> 30, 560..569 -> 90, 600..609 and
/// 620..629 -> 85, 610..619 and 630..639 -> 86, any other from 257 to 64255 rounded down to a
/// multiple of 10; 256 and below and 64256 and above unchanged.
u16 BaseRenumberJ8Type(u16 stored);
/// Reads the u16 type number that opens a block record and renumbers it when the stream comes
/// from the previous controller generation.
u16 BaseReadFunctionType(CBaseBuffer& stream);
