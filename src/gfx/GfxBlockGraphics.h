#pragma once

// The graphics of a block as the model asks for them: its frame with pins, number label and
// comment; the pins placed again after a change of the block's pins; the pin and frame
// graphics of a block found by kind, index and view; the link graphics of a diagram's links;
// and what the block types ask of the drawing layer (pictures, pins placed on a frame).

#include "base/BaseTypes.h"
#include "fct/core/IFctBlockGraphics.h"
#include "fct/templates/IFctTypeGraphics.h"

class CBaseGestObjet;
class CFctBase;
class CGfxConnexion;
class CGfxFonction;
class CGfxLien;
struct SBlocLiens;
struct SBlocLiensConsigne;
struct SBlocSource;

/// A new frame for the block, subscribed to it, with its pins at 1:1 and its labels.
CGfxFonction* GfxCreateGraphics(CFctBase& block);
/// The number label and the (hidden, empty) comment box of the frame, each at the frame's place
/// and subscribed to the frame and to the block; true when the label was made.
bool GfxCreateLabelGraphics(CFctBase& block, CGfxFonction& frame);
/// Every frame of the block in a view takes the block's size and its pins again at the view's
/// zoom, added to the view, and the view repaints.
void GfxRebuildPinGraphics(CFctBase& block);
/// The pin graphic of that kind and index among the frame's subscribers; null when none.
CGfxConnexion* GfxFindPinGraphic(CGfxFonction& frame, u32 kind, u32 index);
/// For a pin on the supervision sheet, the block's pin of the same kind and index in a view of
/// that type; null otherwise.
CGfxConnexion* GfxFindPinGraphicInView(CGfxConnexion& pin, u32 viewType);
/// The frame of the block in a view of that type; null when none.
CGfxFonction* GfxFindGraphicInView(CFctBase& block, u32 viewType);
/// The block's pin graphics of that kind and index (two levels of subscribers) repaint.
void GfxRefreshPinGraphic(CFctBase& block, u32 kind, u32 index);
/// Among the pins, the input whose record is the link and the output (or setpoint output) whose
/// record is the one given: a new link graphic between them; null when either is missing.
CGfxLien* GfxCreateLinkGraphic(const CBaseGestObjet& pins, const SBlocLiens* output,
                               const SBlocLiensConsigne* setpoint, const SBlocSource* link);
/// Every frame, supervision panel and ladder cell of the block refreshes with (a, b): depth a,
/// value b.
void GfxRedrawBlockFrames(CFctBase& block, int a, int b);
/// On the frames of a macro instance: the pin of that kind and macro pin number goes (its links
/// deleted, its area repainted) and the other pins of the kind are numbered 0, 1, 2... again.
void GfxRemoveMacroPinGraphic(CFctBase& instance, u32 kind, u32 number);
/// Every graphic of the supervision sheet subscribed to the first block (panels, frames, pins,
/// comments) is unsubscribed from it and subscribed to the second, in the order they had; the
/// block's graphics in the other views stay.
void GfxMoveSupervisionGraphics(CFctBase& from, CFctBase& to);

/// What the block types ask of the drawing layer; the program registers one.
class CGfxTypeGraphics : public IFctTypeGraphics
{
public:
    const IFctBitmap* AcquireBitmap(u32 pictureNumber) override;
    bool GetPictureIndex(const CBaseObjet& graphic, u8& mode) override;
    void GetSize(CGfxFonction* graphic, int& width, int& height) override;
    void AddPin(CGfxFonction* graphic, CFctBase& block, const SFctPinPlacement& pin) override;
    bool GetBitmapSize(const IFctBitmap& bitmap, int& width, int& height) override;
};

/// What a block asks of the drawing layer for its own graphics; the program registers one.
class CGfxBlockGraphics : public IFctBlockGraphics
{
public:
    CGfxFonction* CreateGraphics(CFctBase& block) override;
    bool CreateLabelGraphics(CFctBase& block, CGfxFonction& frame) override;
    void RebuildPinGraphics(CFctBase& block) override;
    CBaseObjet* FindPinGraphic(CGfxFonction& frame, int pinKind, int index) override;
    CBaseObjet* FindPinGraphicInView(CBaseObjet& pin, u32 viewType) override;
    CGfxFonction* FindGraphicInView(CFctBase& block, u32 viewType) override;
    void RefreshPinGraphic(CFctBase& block, int pinKind, int index) override;
    CBaseObjet* CreateLinkGraphic(const CBaseGestObjet& pins, const SBlocLiens* output,
                                  const SBlocLiensConsigne* setpoint,
                                  const SBlocSource* link) override;
    void RedrawGraphics(CFctBase& block, int a, int b) override;
    void RemoveMacroPinGraphic(CFctBase& instance, int pinKind, int number) override;
    void MoveSupervisionGraphics(CFctBase& from, CFctBase& to) override;
};
