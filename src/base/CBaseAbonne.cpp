#include "base/CBaseAbonne.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseListAbonne.h"
#include "base/CBaseSubscriptionRegistry.h"

CBaseAbonne::~CBaseAbonne()
{
    // Always, whatever notifications this subscriber saw: a list that kept it would hand a
    // destroyed object to the next notification.
    BaseUnsubscribeFromAll(this);
}

u32 CBaseAbonne::GetSubscriptionCount() const
{
    return static_cast<u32>(g_Abonnements.GetPublishersOf(this).size());
}
