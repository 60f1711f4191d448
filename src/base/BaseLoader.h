#pragma once

// The stream loader: rebuilds the live objects of a stream of records (project file, undo
// snapshot, clipboard or drag payload) in three phases. The factory reads record after record
// and files each object under the identifier it had when it was written; the resolvers then
// fill the containers from their member lists and subscribe the subscribers again; the end of
// the load lets every object connect what it referred to, in a fixed order of families, and
// removes the blocks that could not stay.
//
// A stream that cannot be read whole is never loaded in part. A record the factory cannot build
// (its body would stay unread and every later record be misread), a truncated record, or a
// member list or subscriber list naming an object the stream does not hold throws; before the
// exception leaves BaseReadObject or BaseLoadObjects the loader has cancelled the load: every
// object it created is deleted and the load state is empty. The caller shows the exception's
// text; calling BaseCancelLoad again then does nothing.
//
// One load at a time, on the user-interface thread.

#include "base/BaseTypes.h"
#include "base/CBaseObjet.h"

#include <vector>

class CBaseBuffer;
class CBaseListAbonne;
class CIhmProjetDoc;

/// The type code of the view the stream is loaded into (0 for a whole project); set by
/// BaseLoadObjects, cleared by BaseEndLoad.
extern u32 g_LoadKind;
/// The target document of the load, may be null; set by BaseLoadObjects.
extern CIhmProjetDoc* g_LoadDocument;

/// Reads one record: u32 type code, u32 stream identifier (into streamId), then the body through
/// the object's Serialize; files the result and applies its row's fix-up. Returns the object
/// read, or null when a fix-up put another object in its place (or none). Reads nothing and
/// returns null when the stream is storing. Throws CBaseLoadException for a type code without
/// row or a row that builds nothing, and passes on the stream's exceptions; the load is
/// cancelled before either leaves.
CBaseObjet* BaseReadObject(CBaseBuffer& stream, u32& streamId);

/// Sets g_LoadKind and g_LoadDocument, reads records until the stream's end, then fills the
/// containers (BaseResolveMemberLists), binds a supervision sheet's blocks to the program
/// (BaseBindSupervisionFunctions), subscribes the subscribers (BaseResolveSubscriptions) and
/// drops the links to drop (BaseFinishLoadedLinks). Throws as BaseReadObject, and throws
/// CBaseLoadException when a member list or subscriber list cannot be resolved; the load is then
/// cancelled.
void BaseLoadObjects(CBaseBuffer& stream, u32 loadKind, CIhmProjetDoc* document);

/// Ends a load that BaseLoadObjects completed: drops the lists left, runs ResolveAfterLoad of the
/// program graph, the views, the macro definitions, the blocks and every other object, in this
/// order, flushes the blocks' pending messages, reports the removed functions for a file stream
/// (a payload's caller reports them itself) and empties the load state.
void BaseEndLoad(CBaseBuffer& stream);

/// Cancels the load: every object the load created loses its subscribers, and every one that
/// still exists is deleted, once (never the document's objects nor live objects it
/// bound); the lists read are deleted; the load state and the removed-function list are emptied
/// without a report. Nothing happens when no load is running.
void BaseCancelLoad();

/// True between the first record read and the end or cancellation of the load.
bool BaseIsLoading();

/// The objects the running load created that still exist, newest first; empty when no load
/// runs. A caller that keeps only part of what it read finds the rest here before ending the
/// load.
std::vector<CBaseObjet*> BaseCreatedObjects();

/// The object filed under the stream identifier (null when none, or filed as null); the entry is
/// removed. ResolveAfterLoad of managers, graph, macros and views turn identifiers into objects
/// with it.
CBaseObjet* BaseTakeLoadedObject(u32 streamId);
/// The object filed under the stream identifier, the entry kept.
CBaseObjet* BaseFindLoadedObject(u32 streamId);
/// True when an entry (null included) is filed under the stream identifier.
bool BaseHasLoadedObject(u32 streamId);
/// Files an object (or null) under the stream identifier, replacing an earlier value.
void BasePutLoadedObject(u32 streamId, CBaseObjet* object);
/// Marks an object created in place of one read (a placeholder, a supervision panel) as the
/// load's own: a cancelled load deletes it.
void BaseNoteCreatedObject(CBaseObjet* object);
/// Forgets an object that is being destroyed: every entry whose value it is, in the objects
/// filed, the macro definitions and the objects the load created. CBaseObjet's destructor
/// calls it.
void BaseForgetLoadedObject(CBaseObjet* object);

/// Subscribes to the publisher every object filed under an identifier of the list (missing and
/// null entries are skipped). A null publisher subscribes nothing. Throws CBaseLoadException when
/// an identifier names an object that cannot subscribe.
void BaseSubscribeListTo(CBaseObjet* publisher, const CBaseListAbonne& list);

/// Key of a macro definition in the load's map: (stored type number + 0x500) on 16 bits, which
/// maps the macro type numbers 0xFB01..0xFB40 onto 1..64.
u16 BaseMacroDefKey(u16 storedType);
/// The definition this load made for the stored macro type number, null when none.
CBaseObjet* BaseFindLoadedMacroDef(u16 storedType);
/// Files the definition made for the stored macro type number, replacing an earlier value.
void BasePutLoadedMacroDef(u16 storedType, CBaseObjet* definition);
/// Puts the replacement wherever the previous definition is filed in the load's map.
void BaseReplaceLoadedMacroDef(const CBaseObjet* previous, CBaseObjet* replacement);
/// The definitions this load made so far (for the numbering of the next one).
std::vector<CBaseObjet*> BaseLoadedMacroDefs();

/// Queues the object filed under the stream identifier for deletion once the links are done
/// (BaseFinishLoadedLinks).
void BaseQueueLoadedDeletion(u32 streamId);

/// The resolvers, in the order BaseLoadObjects runs them. Each throws CBaseLoadException where
/// it cannot go on (BaseBindSupervisionFunctions only stops).
void BaseResolveMemberLists();
void BaseBindSupervisionFunctions();
void BaseResolveSubscriptions();
void BaseFinishLoadedLinks();
