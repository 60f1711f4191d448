#pragma once

// Objects that must go while a walk over them (a notification, an unsubscription) is still
// running are queued here and deleted once it has ended: the views flush the queue when the
// current event is handled (they register what asks them to).

class CBaseObjet;

/// Queues the object for deletion (once) and asks the views to flush.
void GfxDeferDelete(CBaseObjet* object);
/// Deletes the queued objects that still exist; returns how many were deleted.
int GfxFlushDeferredDeletes();
/// Registers what asks the views to flush the queue soon (null: nothing is asked).
void GfxSetDeferredDeleteRequest(void (*request)());
