#pragma once

/// A bitmap of the drawing layer that the model holds without knowing it: a block's own 36 x 36
/// rendering of its custom picture, or a type's palette and state pictures. Deleting it frees it.
class IFctBitmap
{
public:
    virtual ~IFctBitmap() = default;
};
