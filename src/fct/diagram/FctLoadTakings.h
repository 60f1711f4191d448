#pragma once

// The objects of a load that a manager or the graph took out of the containers a stream named
// for them (link records, instance blocks, macro definitions). A stream may name one object in
// two such containers; the second taker must neither use nor delete what the first took, and
// may already hold a pointer to an object the first deleted, which is why the objects are
// compared as addresses and never touched. Every record of a load is read before its objects
// resolve, so the readers start the list again and it only ever holds the running load's.

#include "base/BaseTypes.h"

class CBaseGestObjet;
class CBaseObjet;

/// The plain container (type code 0x80000000) filed under the stream identifier, taken out of
/// the load. Anything else filed there stays with the load, null is returned: a stream may name
/// one of its blocks where a container is expected, and a block taken out of the load would
/// miss the flush of its pending message at the end of the load.
CBaseGestObjet* FctTakeLoadedContainer(u32 streamId);

/// Forgets what earlier loads took (the manager and graph readers call it).
void FctBeginTakingFromLoad();
/// Notes an object as taken by its first taker.
void FctNoteTakenFromLoad(const CBaseObjet* object);
/// True when an earlier taker of this load took the object (it may no longer exist).
bool FctIsTakenFromLoad(const CBaseObjet* object);
