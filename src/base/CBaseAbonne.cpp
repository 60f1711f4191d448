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
    u32 count = 0;
    for (CBaseObjet* publisher : g_Abonnements.GetPublishers())
    {
        const CBaseListAbonne* const list = g_Abonnements.Find(publisher);
        if (list != nullptr && list->Find(this) != nullptr)
        {
            ++count;
        }
    }
    return count;
}
