/*
 * Walks the links upstream with a stack of frames still to expand: from a frame to its input pins,
 * from a pin to its links, and from a link's far pin to that block's frame in the wanted view. The
 * set is both the result and the record of frames already reached, so loops end.
 */
#include "gfx/GfxConnectedBlocks.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseGestObjet.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/GfxBlockGraphics.h"
#include "gfx/GfxClassCodes.h"

#include <vector>

void FctCollectConnectedBlocks(CGfxObjet& start, CBaseGestObjet& set, u32 viewType)
{
    // An explicit stack: a long chain of blocks must not run the call stack out.
    std::vector<CGfxObjet*> pending{&start};
    while (!pending.empty())
    {
        CGfxObjet* frame = pending.back();
        pending.pop_back();
        CBaseGestObjet pins(false);
        BaseCollectSubscribers(frame, &pins, 1, GfxClass::kConnexion);
        for (POSITION p = pins.GetHeadPosition(); p != nullptr;)
        {
            auto* pin = dynamic_cast<CGfxConnexion*>(pins.GetNext(p));
            if (pin == nullptr || !pin->IsInput())
            {
                continue;
            }
            CBaseGestObjet links(false);
            BaseCollectSubscribers(pin, &links, 1, GfxClass::kLien);
            for (POSITION l = links.GetHeadPosition(); l != nullptr;)
            {
                auto* link = dynamic_cast<CGfxLien*>(links.GetNext(l));
                // This pin may be either end of the link, so the far pin is the end that differs
                // from it.
                CGfxConnexion* far = link == nullptr                 ? nullptr
                                     : link->GetSource() == pin ? link->GetDestination()
                                                                     : link->GetSource();
                CGfxFonction* feeder = far != nullptr && far->GetBlock() != nullptr
                                           ? GfxFindGraphicInView(*far->GetBlock(), viewType)
                                           : nullptr;
                if (feeder != nullptr && set.Find(feeder) == nullptr)
                {
                    // In a loop A, B, A, the start A is added when reached from B and expanded
                    // once more; then both are found and the walk ends.
                    set.Add(feeder);
                    pending.push_back(feeder);
                }
            }
        }
    }
    if (set.Find(&start) == nullptr)
    {
        set.Add(&start);
    }
}
