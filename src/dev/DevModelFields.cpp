/*
 * Maps catalogue keywords to keys and writes keyed values into a controller model. The two keyword
 * tables are indexed by the numeric value of their enum, which serves both directions: a key picks
 * its word directly, while a word is searched for and its position becomes the key. The setters
 * then route a value to its field, the five memory areas going through AreaOf and the remaining
 * memory keys through a switch.
 */
#include "dev/DevModelFields.h"

#include "shared/SModeleControleur.h"

#include <array>

namespace
{

// The order must follow EDevMemoryKey, since the position is the key: "NB_SLOTS_METIER" at index 7
// is LibrarySlots. Too short a list would still compile and leave empty words at the end.
constexpr std::array<std::string_view, kDevMemoryKeyCount> kMemoryKeywords = {
    "PARAMETRES",          "DONNEES_SORTIES_SUR_BIT", "DONNEES_SORTIES_SUR_BYTE",
    "DONNEES_VI_BIT",      "DONNEES_VI_BYTE",         "PROGRAMME_BYTE",
    "PROGRAMME_INIT_BYTE", "NB_SLOTS_METIER",         "LITTLE_ENDIAN",
    "TAILLE_FLASH"};

constexpr std::array<std::string_view, kDevPerformanceKeyCount> kPerformanceKeywords = {
    "CYCLE_TOTAL", "COEF_MAX", "COEF_MIN", "COEF_DEFAULT", "CYCLE_NON_DISPO", "CATEG_PERF"};

SAreaSize* AreaOf(SModeleControleur& model, EDevMemoryKey key)
{
    switch (key)
    {
    case EDevMemoryKey::Parameters:
        return &model.parameters;
    case EDevMemoryKey::BitOutputs:
        return &model.bitOutputs;
    case EDevMemoryKey::ByteOutputs:
        return &model.byteOutputs;
    case EDevMemoryKey::BitVariables:
        return &model.bitVariables;
    case EDevMemoryKey::ByteVariables:
        return &model.byteVariables;
    default:
        // Null tells DevSetMemoryValue that the key is not an area and has no element size to
        // store.
        return nullptr;
    }
}

} // namespace

std::string_view DevMemoryKeyword(EDevMemoryKey key)
{
    // The index is not checked, so the key must be one of the enumerators.
    return kMemoryKeywords[static_cast<std::size_t>(key)];
}

std::string_view DevPerformanceKeyword(EDevPerformanceKey key)
{
    return kPerformanceKeywords[static_cast<std::size_t>(key)];
}

std::optional<EDevMemoryKey> DevFindMemoryKey(std::string_view keyword)
{
    for (std::size_t i = 0; i < kMemoryKeywords.size(); ++i)
    {
        // The match is exact, case included, so a lower-case spelling is not found.
        if (kMemoryKeywords[i] == keyword)
        {
            return static_cast<EDevMemoryKey>(i);
        }
    }
    return std::nullopt;
}

std::optional<EDevPerformanceKey> DevFindPerformanceKey(std::string_view keyword)
{
    for (std::size_t i = 0; i < kPerformanceKeywords.size(); ++i)
    {
        if (kPerformanceKeywords[i] == keyword)
        {
            return static_cast<EDevPerformanceKey>(i);
        }
    }
    return std::nullopt;
}

bool DevIsMemoryArea(EDevMemoryKey key)
{
    // Relies on the areas holding keys 0 to 4, ahead of the scalar ones; an area added after
    // ByteVariables would need this bound moved.
    return static_cast<u8>(key) <= static_cast<u8>(EDevMemoryKey::ByteVariables);
}

bool DevIsByteField(EDevMemoryKey key)
{
    return key == EDevMemoryKey::LibrarySlots;
}

bool DevIsByteField(EDevPerformanceKey key)
{
    return key == EDevPerformanceKey::MaxCycleFactor || key == EDevPerformanceKey::MinCycleFactor ||
           key == EDevPerformanceKey::DefaultCycleFactor ||
           key == EDevPerformanceKey::PerformanceTable;
}

void DevSetMemoryValue(SModeleControleur& model, EDevMemoryKey key, s32 value, s32 elementSize)
{
    // elementSize is used only here; the scalar keys below ignore it.
    if (SAreaSize* area = AreaOf(model, key))
    {
        area->count = value;
        area->elementSize = elementSize;
        return;
    }
    switch (key)
    {
    case EDevMemoryKey::ProgramSize:
        model.programSize = value;
        break;
    case EDevMemoryKey::InitProgramSize:
        model.initProgramSize = value;
        break;
    case EDevMemoryKey::LibrarySlots:
        // Only the low eight bits are kept: 300 would be stored as 44. DevIsByteField tells which
        // keys this applies to.
        model.librarySlotCount = static_cast<u8>(value);
        break;
    case EDevMemoryKey::LittleEndian:
        model.littleEndian = value;
        break;
    case EDevMemoryKey::FlashSize:
        model.flashSize = value;
        break;
    default:
        break;
    }
}

void DevSetPerformanceValue(SModeleControleur& model, EDevPerformanceKey key, s32 value)
{
    switch (key)
    {
    case EDevPerformanceKey::BaseCycle:
        model.baseCycleMs = value;
        break;
    case EDevPerformanceKey::MaxCycleFactor:
        model.maxCycleFactor = static_cast<u8>(value);
        break;
    case EDevPerformanceKey::MinCycleFactor:
        model.minCycleFactor = static_cast<u8>(value);
        break;
    case EDevPerformanceKey::DefaultCycleFactor:
        model.defaultCycleFactor = static_cast<u8>(value);
        break;
    case EDevPerformanceKey::UnavailableCycle:
        model.unavailableCycle = value;
        break;
    case EDevPerformanceKey::PerformanceTable:
        model.perfTableNumber = static_cast<u8>(value);
        break;
    }
}
