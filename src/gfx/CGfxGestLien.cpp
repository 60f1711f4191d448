/*
 * Manages a set of links that share one label note, one wired flag and one list of junction
 * points. Most work starts from Links, which picks the links out of the base container in list
 * order. Drawing refreshes the first link's colour, uses it for the junction dots when the set is
 * wired, then draws the routes. Removing the last member destroys the set, so its lifetime depends
 * on its contents.
 */
#include "gfx/CGfxGestLien.h"

#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "base/CBaseSerialiseList.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxNote.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxGeometry.h"

#include <QPainter>

#include <algorithm>

namespace
{

/// Width of a junction dot, logical units at the view's zoom.
constexpr s32 kDotWidth = 10;

// The result is a separate list of borrowed pointers, so callers can work on it without touching
// the set. Members of other classes are passed over.
std::vector<CGfxLien*> Links(const CBaseGestObjet& set)
{
    std::vector<CGfxLien*> links;
    for (POSITION position = set.GetHeadPosition(); position != nullptr;)
    {
        if (auto* link = dynamic_cast<CGfxLien*>(set.GetNext(position)))
        {
            links.push_back(link);
        }
    }
    return links;
}

} // namespace

CGfxGestLien::CGfxGestLien() : m_label(std::make_unique<CGfxNote>())
{
    SetType(kTypeCode);
    SetAllowDuplicates(false);
    m_label->SetTextFrom("");
    m_label->SetBorder(false);
    m_label->SetSmallViewFont(true);
}

CGfxGestLien::~CGfxGestLien()
{
    // Undoes the owner given by SetOwnerView while the note still exists; the note itself is freed
    // after this body, with the other fields.
    m_label->SetOwner(nullptr, nullptr);
    m_junctions.clear();
}

bool CGfxGestLien::Serialize(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        const u16 count = BaseCount16(GetCount());
        CBaseObjet::Serialize(stream);
        stream.WriteU16(count);
        stream.WriteBool(m_wired);
        stream.WriteString(GetLabel());
        CBaseSerialiseList members(*this, GetId());
        members.Serialize(stream);
        return true;
    }
    // Loading starts at the count and reads no member list. The count only moves the stream on:
    // nothing here uses it.
    u16 count = 0;
    std::string label;
    stream.ReadU16(count);
    stream.ReadBool(m_wired);
    stream.ReadString(label);
    // A copy takes its label back from the pin names of the blocks.
    const bool keep = stream.GetPurpose() == CBaseBuffer::kPurposeFile && !label.empty();
    // Only the text is set here; unlike SetLabel, this does not resize the note.
    m_label->SetTextFrom(keep ? label : std::string());
    return true;
}

bool CGfxGestLien::Remove(CBaseObjet* object)
{
    bool removed = false;
    while (CBaseGestObjet::Remove(object))
    {
        removed = true;
    }
    // A caller must not touch the set after removing its last link, and the set must have been
    // made with new. The result stays readable below because it is a local variable.
    if (removed && IsEmpty())
    {
        // The pin is told by notification 5 when the set goes.
        delete this;
    }
    return removed;
}

void CGfxGestLien::SetOwnerView(CGfxGestVue* container)
{
    m_view = container;
    m_label->SetOwner(container, nullptr);
}

void CGfxGestLien::SetLabel(const std::string& text)
{
    m_label->SetTextFrom(text);
    m_label->AutoSize(nullptr, true);
}

std::string CGfxGestLien::GetLabel() const
{
    return m_label->GetText();
}

void CGfxGestLien::SerializeLinks(CBaseBuffer& stream)
{
    for (CGfxLien* link : Links(*this))
    {
        link->Serialize(stream);
    }
}

void CGfxGestLien::CollectLinks(bool all, CBaseGestObjet& into) const
{
    for (CGfxLien* link : Links(*this))
    {
        if (all || !link->HasBothPins())
        {
            into.Add(link);
        }
    }
}

// The reference returned is to the set's own list, which the next call clears and fills again.
const std::vector<POINT>& CGfxGestLien::ComputeJunctions()
{
    m_junctions.clear();
    std::vector<CGfxLien*> remaining = Links(*this);
    if (remaining.size() < 2)
    {
        return m_junctions;
    }
    for (CGfxLien* link : Links(*this))
    {
        // Taking each link out before comparing it tests every pair once: for A, B and C the pairs
        // are A-B, A-C and B-C. The outer loop walks a second list, because erasing from the one
        // being walked would break its iterators.
        remaining.erase(std::find(remaining.begin(), remaining.end(), link));
        for (const CGfxLien* other : remaining)
        {
            const POINT point = link->FindJunction(*other);
            // A point at (0, 0) counts as no junction, and a point shared by several pairs is kept
            // once.
            if (point != POINT{} &&
                std::find(m_junctions.begin(), m_junctions.end(), point) == m_junctions.end())
            {
                m_junctions.push_back(point);
            }
        }
    }
    return m_junctions;
}

void CGfxGestLien::DrawLinks(CGfxDC& dc)
{
    const std::vector<CGfxLien*> links = Links(*this);
    if (links.empty())
    {
        return;
    }
    CGfxLien& first = *links.front();
    // Must come before the pen is made, since the dots take their colour from this link.
    first.UpdateColour();
    if (m_wired)
    {
        QPainter& painter = dc.Painter();
        painter.save();
        QPen pen(GfxColour(first.GetPenColour()));
        pen.setWidth(m_view != nullptr ? m_view->ScaleToView(kDotWidth) : kDotWidth);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        for (const POINT& point : ComputeJunctions())
        {
            painter.drawPoint(point.x, point.y);
        }
        painter.restore();
    }
    // The routes come after the dots and so are painted over them.
    for (CGfxLien* link : links)
    {
        link->DrawRoute(dc);
    }
}

void CGfxGestLien::GetInvalidRect(RECT& rect)
{
    for (CGfxLien* link : Links(*this))
    {
        link->GetLinkRect(rect);
    }
}
