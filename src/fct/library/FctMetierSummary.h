#pragma once

// The parameter summary of a function-block library's block, shown beside the block and as its
// tooltip: one line per item of the library's parameter description, and the rules that put the
// reference text "Voir détails plus loin" in place of the summary. The description comes from a
// plug-in: every count is clamped to the capacity of its table before a table is walked.

#include "base/BaseTypes.h"
#include "shared/MetierEntry.h"

#include <functional>
#include <optional>
#include <string>

/// The value a description item shows: parameter `parameter` (0-based) when it is not -1, else
/// setpoint output `setpoint` (0-based); nothing when the block has no such value.
using FctMetierValueLookup = std::function<std::optional<s32>(int parameter, int setpoint)>;

/// An item name without its leading "PA", digits and underscores ("PA01_Seuil" gives "Seuil").
std::string FctMetierItemName(const char* label, size_t capacity);

/// One line per list, numeric and choice item of the description, in that order, each ending
/// with "\n". Counts beyond a table's capacity are taken as the capacity.
std::string FctMetierDescriptionSummary(const SDescParamMetier& description,
                                        const FctMetierValueLookup& valueOf);

/// Whether the summary text is the reference text: a library with its own page that asks for
/// it, in the short form.
bool FctMetierReferenceInText(const SInitMetier& init, bool shortForm);

/// Whether the summary measured and drawn beside the block is the reference text: as in the
/// text for a library with its own page, else in the short form when the library has many
/// parameters.
bool FctMetierReferenceBeside(const SInitMetier& init, bool shortForm, bool hasManyParameters);

/// Whether the size a library gives for its block face can be used: not inverted, and every
/// coordinate within the 16-bit range of sheet coordinates, so that no later sum overflows.
bool FctMetierFaceIsPlausible(const RECT& face);

/// The slot count of a library's function record: its byte 39.
u8 FctMetierSlotCount(const SFonctionMetier& record);
