#pragma once

// The base of every graphic drawn as an outlined and filled shape (frames, pins, links, notes,
// pictures, shapes, terminals): a drawing style added to the root, and the drawing of a
// rectangle or an ellipse in it.

#include "gfx/CGfxObjet.h"

class CGfxForme : public CGfxObjet
{
public:
    CGfxForme();

    /// The root record, then u8 shape kind, u8 pen width, bool border, bool no fill, u32 pen
    /// colour, u32 fill colour.
    bool Serialize(CBaseBuffer& stream) override;
    void CopyFrom(const CBaseObjet& other) override;
    /// The style notifications 6-9, 18 (16-byte payload) and 20 (4 bytes); lines ignore 18.
    int Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size) override;
    /// The shape in its style, its outline inside the device rectangle; a flat shape is made
    /// 2 units thick first.
    void Draw(CGfxDC& dc) override;

    u8 GetPenWidth() const { return m_penWidth; }
    void SetPenWidth(u8 width) { m_penWidth = width; }
    u32 GetPenColour() const { return m_penColour; }
    void SetPenColour(u32 colour) { m_penColour = colour; }
    u8 GetShapeKind() const { return m_shapeKind; }
    void SetShapeKind(u8 kind) { m_shapeKind = kind; }
    bool GetNoFill() const { return m_noFill; }
    void SetNoFill(bool noFill) { m_noFill = noFill; }
    bool GetBorder() const { return m_border; }
    void SetBorder(bool border) { m_border = border; }
    u32 GetFillColour() const { return m_fillColour; }
    void SetFillColour(u32 colour) { m_fillColour = colour; }

protected:
    /// Writes or reads the style fields that follow the root record.
    void SerializeStyle(CBaseBuffer& stream);
    /// Copies the style of another shape.
    void CopyStyle(const CGfxForme& other);

    u8 m_penWidth = 1;
    u32 m_penColour = 0;
    u8 m_shapeKind = 1;
    bool m_noFill = false;
    bool m_border = true;
    u32 m_fillColour = 0xFFFFFF;
};
