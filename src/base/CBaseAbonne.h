#pragma once

// Base of every subscriber (the graphic objects): it is notified of the changes of the
// publishers it is subscribed to, and leaves every subscriber list when it is destroyed.

#include "base/CBaseObjet.h"

class CBaseAbonne : public CBaseObjet
{
public:
    CBaseAbonne() = default;
    /// A new subscriber of the same type code, subscribed to nothing.
    CBaseAbonne(const CBaseAbonne& other) : CBaseObjet(other) {}
    /// Removes this subscriber from every list of the registry, without notification.
    ~CBaseAbonne() override;

    /// Receives an event of a publisher; a subscriber ignores the events it does not handle
    /// (the subscription events 4 and 5 need no bookkeeping: the count is the registry's).
    virtual int Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size) = 0;

    /// The number of publishers whose list holds this subscriber, taken from the registry so
    /// that it can never drift from the membership.
    u32 GetSubscriptionCount() const;
};
