#pragma once

// A strip of small pictures composed off screen, each shown or hidden by one bit of a state
// word: the lamps drawn over the controller picture of the virtual front panel. Never saved.

#include "gfx/CGfxObjet.h"

#include <QImage>

#include <vector>

/// One picture of the strip: its place and number.
struct SGfxStripItem
{
    s32 x = 0;
    s32 y = 0;
    u32 imageId = 0;
};

class CGfxIconeBar : public CGfxObjet
{
public:
    /// Loads the pictures, each hidden, and sizes the strip; false for no picture or a strip
    /// already made.
    bool Init(const std::vector<SGfxStripItem>& items, u32 backgroundColour, bool fill);
    POINT GetStripSize() const { return m_stripSize; }
    /// False for an index out of range.
    bool SetItemShown(u32 index, bool shown);
    bool IsItemShown(u32 index) const;
    /// Picture i is shown when bit i is set (pictures 0 to 31).
    void SetItemStates(u32 bits);
    /// Repaints, without erasing, the pictures whose bit changed.
    void InvalidateChanged(IGfxView& view, u32 oldBits, u32 newBits) const;
    /// The rectangle of picture i on the sheet.
    RECT GetItemRect(u32 index) const;
    void Draw(CGfxDC& dc) override;

private:
    struct SImage
    {
        SGfxStripItem item;
        QImage bitmap;
        QImage mask;
        bool shown = false;
    };
    std::vector<SImage> m_images;
    u32 m_background = 0;
    bool m_fill = false;
    POINT m_stripSize;
};
