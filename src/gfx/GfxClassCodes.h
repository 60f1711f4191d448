#pragma once

// The class codes (record type ids) of the graphic classes; every graphic is 0x4xxxxxxx, one
// bit each, and the containers of graphics are 0x8xxxxxxx.

#include "base/CBaseObjet.h"

namespace GfxClass
{
inline constexpr TYPE_OBJET kObjet = 0x40000000;
inline constexpr TYPE_OBJET kBitmap = 0x40000001;
inline constexpr TYPE_OBJET kBitmapRes = 0x40000002;
inline constexpr TYPE_OBJET kForme = 0x40000004;
inline constexpr TYPE_OBJET kNote = 0x40000008;
inline constexpr TYPE_OBJET kSelection = 0x40000010;
inline constexpr TYPE_OBJET kFonction = 0x40000020;
inline constexpr TYPE_OBJET kPlotES = 0x40000040;
inline constexpr TYPE_OBJET kComment = 0x40000080;
inline constexpr TYPE_OBJET kConnexion = 0x40000100;
inline constexpr TYPE_OBJET kNumBlock = 0x40000200;
inline constexpr TYPE_OBJET kLigne = 0x40000400;
inline constexpr TYPE_OBJET kEllipse = 0x40000800;
inline constexpr TYPE_OBJET kCarre = 0x40001000;
inline constexpr TYPE_OBJET kIcone = 0x40002000;
inline constexpr TYPE_OBJET kLien = 0x40004000;
inline constexpr TYPE_OBJET kObjFound = 0x40008000;
inline constexpr TYPE_OBJET kIconeEnTete = 0x40010000;
inline constexpr TYPE_OBJET kTexte = 0x40020000;
inline constexpr TYPE_OBJET kLdFond = 0x40040000;
inline constexpr TYPE_OBJET kLdCellule = 0x40080000;
inline constexpr TYPE_OBJET kFctSupervision = 0x40100000;
inline constexpr TYPE_OBJET kLdTexte = 0x40200000;
inline constexpr TYPE_OBJET kWizard = 0x40400000;
inline constexpr TYPE_OBJET kMacroConnexion = 0x40800000;
inline constexpr TYPE_OBJET kGestObjet = 0x80000001;
inline constexpr TYPE_OBJET kGestSelection = 0x80000002;
inline constexpr TYPE_OBJET kGestVue = 0x80000004;
inline constexpr TYPE_OBJET kGestLien = 0x20000008;
inline constexpr TYPE_OBJET kGestBitmap = 0x2000000e;

/// Every graphic class code has this bit.
inline constexpr TYPE_OBJET kGraphicBit = 0x40000000;
/// The model's block (a publisher of frames, pins and labels).
inline constexpr TYPE_OBJET kBlock = 0x20000004;
} // namespace GfxClass

/// Kinds that never block a placement: 0 and the shape base's.
inline bool IsNeutralKind(u32 kind)
{
    return kind == 0 || kind == GfxClass::kForme;
}
