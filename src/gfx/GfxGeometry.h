#pragma once

// The plain geometry of the graphics: the zoom arithmetic (a logical coordinate becomes a device
// one through MulDiv, rounded half away from zero; a device length or displacement becomes a
// logical one by truncation) and the rectangle operations of the sheets, with the right and
// bottom edges excluded as on screen.

#include "base/BaseTypes.h"

/// a × b / c with a 64-bit product, rounded to the nearest integer, halves away from zero;
/// -1 when c is 0.
s32 GfxMulDiv(s32 a, s32 b, s32 c);
/// The logical rectangle at the zoom ratio, each coordinate through GfxMulDiv.
RECT GfxToDevice(const RECT& logical, u8 numerator, u8 denominator);
/// A device coordinate or length in logical units: value × denominator / numerator, truncated
/// toward zero; the value itself when the numerator is 0.
s32 GfxToLogical(s32 value, u8 numerator, u8 denominator);
/// A logical length drawn at the zoom ratio: value × numerator / denominator, truncated toward
/// zero; the value itself when the denominator is 0.
s32 GfxZoomed(s32 value, u8 numerator, u8 denominator);

inline s32 GfxWidth(const RECT& rect)
{
    return rect.right - rect.left;
}
inline s32 GfxHeight(const RECT& rect)
{
    return rect.bottom - rect.top;
}
/// No area: width or height not above 0.
bool GfxIsRectEmpty(const RECT& rect);
/// Left not above right, top not above bottom.
RECT GfxNormalizeRect(const RECT& rect);
/// The point lies in the rectangle, right and bottom edges excluded.
bool GfxPtInRect(const RECT& rect, const POINT& point);
/// The common part; all zero when they do not meet.
RECT GfxIntersectRect(const RECT& a, const RECT& b);
/// The smallest rectangle holding both; an empty rectangle counts for nothing.
RECT GfxUnionRect(const RECT& a, const RECT& b);
RECT GfxInflateRect(const RECT& rect, s32 dx, s32 dy);
RECT GfxOffsetRect(const RECT& rect, s32 dx, s32 dy);
/// The rectangle less the part of `remove` that covers it whole along one axis (the result is
/// always a rectangle: when the removed part does not cut a full band, the rectangle stays).
RECT GfxSubtractRect(const RECT& rect, const RECT& remove);
