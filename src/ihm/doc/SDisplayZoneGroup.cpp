/*
 * Keeps a rectangle of display characters together with the zones lying on it, and cuts, pastes,
 * moves and clears parts of it. Text is stored row by row relative to bounds, while zones hold
 * absolute columns and lines; CharIndex converts between the two. Extract and ClearArea first
 * widen their rectangle with ExpandToZones, so that a zone is handled whole, and ClearArea works
 * by pasting a blank group. The first count entries of zones are the live ones, but SetZone and
 * CompactZones reach the whole array.
 */
#include "ihm/doc/SDisplayZoneGroup.h"

#include <algorithm>

SDisplayRect SDisplayRect::Normalized() const
{
    return {std::min(left, right), std::min(top, bottom), std::max(left, right),
            std::max(top, bottom)};
}

bool SDisplayRect::Intersects(const SDisplayRect& other) const
{
    const SDisplayRect a = Normalized();
    const SDisplayRect b = other.Normalized();
    // An empty rectangle meets nothing. Without this test, one from column 3 to 3 would count as
    // overlapping 0 to 10.
    if (a.Width() == 0 || a.Height() == 0 || b.Width() == 0 || b.Height() == 0)
        return false;
    // Right and bottom are exclusive, so rectangles that only touch, such as columns 0 to 4 and 4
    // to 8, do not intersect.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool SDisplayRect::IsInside(const SDisplayRect& outer) const
{
    const SDisplayRect a = Normalized();
    const SDisplayRect b = outer.Normalized();
    return a.left >= b.left && a.right <= b.right && a.top >= b.top && a.bottom <= b.bottom;
}

namespace {

SDisplayRect Union(const SDisplayRect& a, const SDisplayRect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

SDisplayZone FreeZone()
{
    return SDisplayZone{};
}

} // namespace

void SDisplayZoneGroup::Init(const SDisplayRect& rect, const std::string& characters)
{
    bounds = rect.Normalized();
    text = characters;
    // The old entries stay in the array; only the count hides them.
    count = 0;
}

bool SDisplayZoneGroup::AddZone(const SDisplayZone& zone)
{
    if (count >= kMaxZones)
        return false;
    zones[count++] = zone;
    return true;
}

void SDisplayZoneGroup::SetZone(int index, const SDisplayZone& zone)
{
    // The index may lie beyond count, which is not updated here: GetZone does not return such a
    // zone until CompactZones has recounted.
    if (index >= 0 && index < kMaxZones)
        zones[index] = zone;
}

const SDisplayZone* SDisplayZoneGroup::GetZone(int index) const
{
    return index >= 0 && index < count ? &zones[index] : nullptr;
}

SDisplayZone* SDisplayZoneGroup::GetZone(int index)
{
    return index >= 0 && index < count ? &zones[index] : nullptr;
}

int SDisplayZoneGroup::CharIndex(int x, int y) const
{
    if (x < bounds.left || x >= bounds.right || y < bounds.top || y >= bounds.bottom)
        return -1;
    return (x - bounds.left) + bounds.Width() * (y - bounds.top);
}

std::string SDisplayZoneGroup::GetText(int x0, int y0, int x1, int y1) const
{
    std::string out;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int index = CharIndex(x, y);
            // The first cell outside the bounds ends its row, so the result can be shorter than
            // the area asked for. Cells inside the bounds but past the stored text read as spaces.
            if (index < 0)
                break;
            out += static_cast<std::size_t>(index) < text.size() ? text[static_cast<std::size_t>(index)]
                                                                 : ' ';
        }
    }
    return out;
}

const SDisplayZone* SDisplayZoneGroup::FindSingleZoneIn(const SDisplayRect& rect) const
{
    const SDisplayZone* found = nullptr;
    for (int i = 0; i < count; ++i) {
        if (!zones[i].Rect().Intersects(rect))
            continue;
        // Null means either no zone or more than one; callers cannot tell the two apart.
        if (found)
            return nullptr;
        found = &zones[i];
    }
    return found;
}

bool SDisplayZoneGroup::Extract(SDisplayRect& rect, SDisplayZoneGroup& out) const
{
    if (!rect.IsInside(bounds))
        return false;
    // The caller's rect is widened too, so it shows the area really taken.
    ExpandToZones(rect);
    const SDisplayRect r = rect.Normalized();
    out.Init(r, GetText(r.left, r.top, r.right, r.bottom));
    for (int i = 0; i < count; ++i)
        if (zones[i].Rect().Intersects(r))
            out.AddZone(zones[i]);
    return true;
}

bool SDisplayZoneGroup::Paste(const SDisplayZoneGroup& other)
{
    if (!other.bounds.IsInside(bounds))
        return false;
    int kept = 0;
    // Zones that overlap the pasted area are removed whole, not cut; the others close up in their
    // old order.
    for (int i = 0; i < count; ++i)
        if (!zones[i].Rect().Intersects(other.bounds))
            zones[kept++] = zones[i];
    // Clears the vacated entries, because CompactZones scans the whole array and would count stale
    // copies.
    for (int i = kept; i < count; ++i)
        zones[i] = FreeZone();
    count = kept;
    for (int i = 0; i < other.count; ++i)
        if (!AddZone(other.zones[i]))
            return false;
    // Pads the text to the full size of the bounds, so that the writes below stay in range even
    // when it was shorter.
    text = GetText(bounds.left, bounds.top, bounds.right, bounds.bottom);
    if (bounds.Width() * bounds.Height() == 0)
        return false;
    for (int y = other.bounds.top; y < other.bounds.bottom; ++y) {
        for (int x = other.bounds.left; x < other.bounds.right; ++x) {
            const int from = other.CharIndex(x, y);
            const char c = from >= 0 && static_cast<std::size_t>(from) < other.text.size()
                               ? other.text[static_cast<std::size_t>(from)]
                               : ' ';
            text[static_cast<std::size_t>(CharIndex(x, y))] = c;
        }
    }
    return true;
}

int SDisplayZoneGroup::MoveBy(SDisplayCell& delta, const SDisplayRect& limits, const SDisplayCell& end)
{
    if (!bounds.IsInside(limits))
        return 0;
    const SDisplayRect l = limits.Normalized();
    // The shift is cut back to what the limits allow: columns 2 to 6 within 0 to 10 asked to move
    // by 7 move by 4. The caller gets the reduced shift back in delta.
    delta.x = std::max(std::min(delta.x, l.right - bounds.right), l.left - bounds.left);
    delta.y = std::max(std::min(delta.y, l.bottom - bounds.bottom), l.top - bounds.top);
    const int lastX = bounds.right + delta.x - 1;
    const int lastY = bounds.bottom + delta.y - 1;
    // A move whose last cell would reach or pass end in reading order is cancelled altogether, yet
    // the result is still 1; only delta shows that nothing moved.
    if (lastY > end.y || (lastY == end.y && lastX >= end.x))
        delta = {0, 0};
    bounds = {bounds.left + delta.x, bounds.top + delta.y, bounds.right + delta.x,
              bounds.bottom + delta.y};
    // Zones hold absolute positions and must follow the bounds; the text is relative to them and
    // needs no change.
    for (int i = 0; i < count; ++i) {
        zones[i].column += delta.x;
        zones[i].line += delta.y;
    }
    return 1;
}

void SDisplayZoneGroup::ClearArea(const SDisplayRect& rect)
{
    SDisplayRect r = rect;
    // Paste drops zones that are only partly covered; without widening, their characters outside
    // the rectangle would remain.
    ExpandToZones(r);
    SDisplayZoneGroup blank;
    // The text can be empty because Paste reads missing characters as spaces.
    blank.Init(r, std::string());
    Paste(blank);
}

std::string SDisplayZoneGroup::RenderText(const SDisplayRect& rect) const
{
    SDisplayRect widened = rect;
    ExpandToZones(widened);
    const SDisplayRect r = widened.Normalized();
    std::string s = GetText(r.left, r.top, r.right, r.bottom);
    for (int i = 0; i < count; ++i) {
        const SDisplayZone& zone = zones[i];
        if (!zone.Rect().Intersects(r))
            continue;
        // Callers render the group's whole rectangle, so the zone's index in the group text is
        // its place in the rendered text.
        const int at = CharIndex(zone.column, zone.line);
        if (at < 0)
            continue;
        // Lays the zone's own text over the copy, leaving the group's text as it is. A text longer
        // than the rest of its row runs on into the next one.
        for (std::size_t k = 0; k < zone.text.size(); ++k) {
            const long pos = at + static_cast<long>(k);
            if (pos >= 0 && static_cast<std::size_t>(pos) < s.size())
                s[static_cast<std::size_t>(pos)] = zone.text[k];
        }
    }
    return s;
}

void SDisplayZoneGroup::BlankZoneTexts()
{
    for (int i = 0; i < count; ++i) {
        const SDisplayZone& zone = zones[i];
        if (!zone.Rect().Intersects(bounds))
            continue;
        const int at = CharIndex(zone.column, zone.line);
        if (at < 0)
            continue;
        // Blanks as many cells as the zone's text has characters, in reading order, and stops at
        // the end of the group's text.
        for (std::size_t k = 0; k < zone.text.size(); ++k) {
            const std::size_t pos = static_cast<std::size_t>(at) + k;
            if (pos >= text.size())
                break;
            text[pos] = ' ';
        }
    }
}

void SDisplayZoneGroup::ExpandToZones(SDisplayRect& rect) const
{
    const bool reversedX = rect.right < rect.left;
    const bool reversedY = rect.bottom < rect.top;
    SDisplayRect r = rect.Normalized();
    for (int i = 0; i < count;) {
        const SDisplayRect zone = zones[i].Rect();
        if (zone.Intersects(r) && !zone.IsInside(r)) {
            r = Union(r, zone);
            // Starts over, because the wider rectangle may now meet zones already passed. From
            // columns 0 to 3, with zones at 6 to 10 and then 2 to 7 on the same line, the second
            // zone widens it to 7, and only the new round takes in the first, up to 10.
            i = 0;
            continue;
        }
        ++i;
    }
    // Gives the rectangle back in the direction it came in, so reversed edges stay reversed.
    if (reversedX)
        std::swap(r.left, r.right);
    if (reversedY)
        std::swap(r.top, r.bottom);
    rect = r;
}

void SDisplayZoneGroup::SortZones()
{
    // Orders the live zones by line, then by column; zones at the same position keep their order.
    std::stable_sort(zones, zones + count, [](const SDisplayZone& a, const SDisplayZone& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
}

const SDisplayZone* SDisplayZoneGroup::FindZoneById(int id) const
{
    for (int i = 0; i < count; ++i)
        if (zones[i].id == id)
            return &zones[i];
    return nullptr;
}

int SDisplayZoneGroup::CompactZones()
{
    for (int i = 0; i < kMaxZones - 1; ++i) {
        if (zones[i].kind != 0)
            continue;
        // Fills the free entry with the next used one, which keeps the order: kinds 0, 3, 0, 4
        // become 3, 4, 0, 0.
        for (int j = i + 1; j < kMaxZones; ++j) {
            if (zones[j].kind != 0) {
                zones[i] = zones[j];
                zones[j] = FreeZone();
                break;
            }
        }
    }
    // Recounts over the whole array, so zones stored through SetZone become live; a zone of kind 0
    // counts as free.
    count = static_cast<int>(std::count_if(zones, zones + kMaxZones,
                                           [](const SDisplayZone& z) { return z.kind != 0; }));
    return 1;
}
