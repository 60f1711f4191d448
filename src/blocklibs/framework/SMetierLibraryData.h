#pragma once

// The data every block library holds, the same shape in both variants: what the control entry
// hands out, as stored. Its texts are the keys of the library's language texts until
// METIER_INIT replaces them in a live copy.

#include "shared/MetierEntry.h"

#include <cstdint>

/// Language markers: byte i equal to i makes METIER_INIT check the file of language i.
inline constexpr int kMetierLanguageMarkers = 16;
/// Languages whose marker is looked at (0 French .. 9).
inline constexpr int kMetierCheckedLanguages = 10;

struct SMetierLibraryData
{
    uint8_t languageMarkers[kMetierLanguageMarkers];
    SModeleLogique model;                  ///< the block description
    SFonctionMetier function;              ///< the performance record of category 1
    SDescParamMetier parameterDescription; ///< handed out by the plain variant only
    /// Picture numbers: 16 of the first set, 16 of the second set (entry i used only when first
    /// number i is not 0), the face picture; 0 where there is none.
    uint32_t pictureNumbers[kMetierPictureCount];
    uint32_t ownPage;     ///< SInitMetier word 1 of METIER_LIT_SLOT: 1 page variant, 0 plain
    uint32_t longSummary; ///< SInitMetier word 2 of METIER_LIT_SLOT
    /// The slot record of METIER_LIT_SLOT: operand length and version bytes; the routine is
    /// entered into the simulators' routine table when the slot is asked.
    SSlotMetier slot;
};
