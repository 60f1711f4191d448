#pragma once

// The memory and execution fields of a controller model record, by the key the catalogue gives
// them: what the catalogue's resources set and what an operating mode's limits override.

#include "base/BaseTypes.h"

#include <optional>
#include <string_view>

struct SModeleControleur;

/// Memory keywords in their order, which is the key of a memory value.
enum class EDevMemoryKey : u8
{
    Parameters = 0,      ///< "PARAMETRES"
    BitOutputs = 1,      ///< "DONNEES_SORTIES_SUR_BIT"
    ByteOutputs = 2,     ///< "DONNEES_SORTIES_SUR_BYTE"
    BitVariables = 3,    ///< "DONNEES_VI_BIT"
    ByteVariables = 4,   ///< "DONNEES_VI_BYTE"
    ProgramSize = 5,     ///< "PROGRAMME_BYTE"
    InitProgramSize = 6, ///< "PROGRAMME_INIT_BYTE"
    LibrarySlots = 7,    ///< "NB_SLOTS_METIER"
    LittleEndian = 8,    ///< "LITTLE_ENDIAN"
    FlashSize = 9,       ///< "TAILLE_FLASH", the page size of the parameter area
};
inline constexpr int kDevMemoryKeyCount = 10;

/// Execution keywords in their order, which is the key of an execution value.
enum class EDevPerformanceKey : u8
{
    BaseCycle = 0,          ///< "CYCLE_TOTAL"
    MaxCycleFactor = 1,     ///< "COEF_MAX"
    MinCycleFactor = 2,     ///< "COEF_MIN"
    DefaultCycleFactor = 3, ///< "COEF_DEFAULT"
    UnavailableCycle = 4,   ///< "CYCLE_NON_DISPO"
    PerformanceTable = 5,   ///< "CATEG_PERF"
};
inline constexpr int kDevPerformanceKeyCount = 6;

/// The keyword of a memory or execution key.
std::string_view DevMemoryKeyword(EDevMemoryKey key);
std::string_view DevPerformanceKeyword(EDevPerformanceKey key);
/// The key of a keyword; nothing for a word that is none of them.
std::optional<EDevMemoryKey> DevFindMemoryKey(std::string_view keyword);
std::optional<EDevPerformanceKey> DevFindPerformanceKey(std::string_view keyword);

/// True for the five areas, which carry an element size besides their count.
bool DevIsMemoryArea(EDevMemoryKey key);
/// True for the keys whose field in the record is one byte.
bool DevIsByteField(EDevMemoryKey key);
bool DevIsByteField(EDevPerformanceKey key);

/// Writes a memory value into its field (and, for an area, its element size in bytes).
void DevSetMemoryValue(SModeleControleur& model, EDevMemoryKey key, s32 value, s32 elementSize);
/// Writes an execution value into its field.
void DevSetPerformanceValue(SModeleControleur& model, EDevPerformanceKey key, s32 value);
