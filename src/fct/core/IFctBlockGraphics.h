#pragma once

// What a block asks of the drawing layer for its own graphics: its frame with pins and labels,
// its pins placed again, its pin and frame graphics found by kind, index and view, their
// refresh, the link graphic of one of its links, a macro instance's pin removed, and the
// supervision-sheet graphics of a block handed over to another block. The drawing layer
// registers it.

#include "base/BaseTypes.h"
#include "fct/core/FctServices.h"

class CBaseGestObjet;
class CBaseObjet;
class CFctBase;
class CGfxFonction;
struct SBlocLiens;
struct SBlocLiensConsigne;
struct SBlocSource;

class IFctBlockGraphics
{
public:
    virtual ~IFctBlockGraphics() = default;
    /// A new frame subscribed to the block, with its pins at 1:1 and its labels.
    virtual CGfxFonction* CreateGraphics(CFctBase& block) = 0;
    /// The number label and comment box of the frame; true when the label was made.
    virtual bool CreateLabelGraphics(CFctBase& block, CGfxFonction& frame) = 0;
    /// Every frame of the block in a view takes its size and pins again at the view's zoom.
    virtual void RebuildPinGraphics(CFctBase& block) = 0;
    /// The pin graphic of that kind (0 output, 1 input, 2 setpoint output) and index among the
    /// frame's subscribers; null when none.
    virtual CBaseObjet* FindPinGraphic(CGfxFonction& frame, int pinKind, int index) = 0;
    /// For a pin graphic on the supervision sheet, its block's pin graphic of the same kind and
    /// index in a view of that type; null otherwise.
    virtual CBaseObjet* FindPinGraphicInView(CBaseObjet& pin, u32 viewType) = 0;
    /// The block's frame in a view of that type; null when none.
    virtual CGfxFonction* FindGraphicInView(CFctBase& block, u32 viewType) = 0;
    /// The block's pin graphics of that kind and index repaint.
    virtual void RefreshPinGraphic(CFctBase& block, int pinKind, int index) = 0;
    /// Among the pin graphics, a link graphic from the output (or setpoint output) of that
    /// record to the input whose record is the link; null when either is missing.
    virtual CBaseObjet* CreateLinkGraphic(const CBaseGestObjet& pins, const SBlocLiens* output,
                                          const SBlocLiensConsigne* setpoint,
                                          const SBlocSource* link) = 0;
    /// Every frame, supervision panel and ladder cell of the block refreshes with (a, b).
    virtual void RedrawGraphics(CFctBase& block, int a, int b) = 0;
    /// On a macro instance's frames: the pin of that kind and number goes with its links, the
    /// others of the kind are numbered again from 0.
    virtual void RemoveMacroPinGraphic(CFctBase& instance, int pinKind, int number) = 0;
    /// Every graphic of the supervision sheet subscribed to the first block leaves it and
    /// subscribes to the second instead.
    virtual void MoveSupervisionGraphics(CFctBase& from, CFctBase& to) = 0;
};

/// Registers the drawing layer (null: none; blocks then have no graphics).
inline constexpr auto& FctSetBlockGraphics = CFctServiceSlot<IFctBlockGraphics>::Set;
inline constexpr auto& FctGetBlockGraphics = CFctServiceSlot<IFctBlockGraphics>::Get;
