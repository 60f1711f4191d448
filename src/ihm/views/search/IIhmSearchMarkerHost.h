#pragma once

// What the element search bar and the views ask of the main window about its search marker:
// the one marker it owns, the type of the view that draws it, and the frame of a view brought
// to the front. The main window implements it; tests give a fake.

#include "base/BaseTypes.h"

class CGfxObjFound;
class CIhmBaseView;

class IIhmSearchMarkerHost
{
public:
    virtual ~IIhmSearchMarkerHost() = default;
    /// The marker held, null when none.
    virtual CGfxObjFound* GetSearchMarker() const = 0;
    /// The marker is deleted; none is held.
    virtual void RemoveSearchMarker() = 0;
    /// Holds the marker (owned from now on).
    virtual void SetSearchMarker(CGfxObjFound* marker) = 0;
    /// The views of that type draw the marker.
    virtual void SetMarkerViewType(u32 viewType) = 0;
    virtual u32 GetMarkerViewType() const = 0;
    /// The project's view of the marker's type redraws the marker's area grown by 20 units;
    /// the marker is deleted and no view holds it.
    virtual void ClearFindMarker() = 0;
    /// The view's frame is the active one.
    virtual bool IsFrameActive(const CIhmBaseView& view) const = 0;
    /// The view's frame comes to the front and becomes active.
    virtual void ActivateFrame(CIhmBaseView& view) = 0;
};
