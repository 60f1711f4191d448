#pragma once

// The objects of a load that a manager or the graph took out of the containers a stream named
// for them (link records, instance blocks, macro definitions). A stream may name one object in
// two such containers; the second taker must neither use nor delete what the first took, and
// may already hold a pointer to an object the first deleted, which is why the objects are
// compared as addresses and never touched. Every record of a load is read before its objects
// resolve, so the readers start the list again and it only ever holds the running load's.

class CBaseObjet;

/// Forgets what earlier loads took (the manager and graph readers call it).
void FctBeginTakingFromLoad();
/// Notes an object as taken by its first taker.
void FctNoteTakenFromLoad(const CBaseObjet* object);
/// True when an earlier taker of this load took the object (it may no longer exist).
bool FctIsTakenFromLoad(const CBaseObjet* object);
