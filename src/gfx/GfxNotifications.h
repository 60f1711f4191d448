#pragma once

// The notifications that graphics exchange with their publishers and subscribers, and their
// payloads. A class handles a code only when the payload has the size given here, passes the
// codes it does not handle to its base class, and the subscription events 4 and 5 end in the
// object model's subscriber.

#include "base/BaseTypes.h"

class CIhmRect;
class QRegion;

namespace GfxNotify
{
inline constexpr u32 kMoved = 1;           ///< SGfxMovePayload: follow a logical displacement
inline constexpr u32 kRescaled = 2;        ///< SGfxZoomPayload: rescale to the ratio
inline constexpr u32 kCollectArea = 3;     ///< SGfxAreaPayload: unite the area to repaint
inline constexpr u32 kSubscribed = 4;      ///< the publisher (pointer)
inline constexpr u32 kUnsubscribed = 5;    ///< the publisher (pointer)
inline constexpr u32 kSetStyle = 6;        ///< SGfxStylePayload: every field
inline constexpr u32 kSetPenColour = 7;    ///< SGfxStylePayload
inline constexpr u32 kSetFillColour = 8;   ///< SGfxStylePayload
inline constexpr u32 kSetPenWidth = 9;     ///< SGfxStylePayload
inline constexpr u32 kNumberChanged = 10;  ///< the block (pointer)
inline constexpr u32 kCommentChanged = 11; ///< no payload
inline constexpr u32 kVisibility = 12;     ///< u32 flag
inline constexpr u32 kPictureIndex = 14;   ///< u8 picture index
inline constexpr u32 kRefresh = 15;        ///< u32 value
inline constexpr u32 kCombineRegion = 16;  ///< SGfxRegionPayload
inline constexpr u32 kStatePicture = 17;   ///< u8: 1 the alternate (state) picture
inline constexpr u32 kSetBorder = 18;      ///< SGfxStylePayload
inline constexpr u32 kGetBorder = 20;      ///< u32 out: the border flag
} // namespace GfxNotify

/// Payload of notification 1.
struct SGfxMovePayload
{
    u32 unused = 0;
    const POINT* displacement = nullptr; ///< logical units
};

/// Payload of notification 2.
struct SGfxZoomPayload
{
    u8 numerator = 1;
    u8 denominator = 1;
};
static_assert(sizeof(SGfxZoomPayload) == 2);

/// Payload of notification 3.
struct SGfxAreaPayload
{
    RECT* rect = nullptr;          ///< united with the receiver's area
    CIhmRect* collector = nullptr; ///< when given, takes the receiver's rectangle and kind
};

/// Payload of notifications 6 to 9 and 18.
struct SGfxStylePayload
{
    u32 penColour = 0;
    u32 fillColour = 0;
    u8 penWidth = 0;
    u32 border = 0;
};
static_assert(sizeof(SGfxStylePayload) == 16);

/// Payload of notification 16: the device rectangle is combined into the region.
struct SGfxRegionPayload
{
    QRegion* region = nullptr;
    int mode = 0; ///< GfxRegionMode
};

/// How notification 16 combines a rectangle into a region.
namespace GfxRegionMode
{
inline constexpr int kAnd = 1;
inline constexpr int kOr = 2;
inline constexpr int kXor = 3;
inline constexpr int kDiff = 4;
inline constexpr int kCopy = 5;
} // namespace GfxRegionMode
