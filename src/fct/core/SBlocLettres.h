#pragma once

#include "base/BaseTypes.h"

/// Most variants of a ladder element's letter record.
inline constexpr int kLadderMaxVariants = 4;

/// The letters of a ladder element type (CFctBase::GetLadderLetters): its upper-case letter, its
/// lower-case letter (0 when it has none) and one prefix character per variant (variant 1 is the
/// first). Every field is a u32, as the registry compares the record's first word.
struct SBlocLettres
{
    u32 upper = 0;
    u32 lower = 0;
    u32 variantCount = 0; ///< at most kLadderMaxVariants
    u32 prefixes[kLadderMaxVariants] = {};
};
