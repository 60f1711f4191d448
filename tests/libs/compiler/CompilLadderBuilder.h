#pragma once

#include "CompilTestDiagram.h"
#include "shared/CompilateurEntry.h"

#include <array>
#include <cstdint>
#include <vector>

/// One element type of a test dispatcher, as the grid block stores its record.
struct SLdTestType
{
    uint32_t symbol;
    uint32_t inverted;
    uint32_t maxCount;
    uint32_t firstChar;
    uint32_t base; ///< the code of its first element's contact
    std::vector<uint32_t> inputSymbols;
};

using LdTestRung = std::array<uint32_t, 6>;

/// Gives a dispatcher block (type 159) the parameter list the grid block keeps: rung count and
/// type count (data type 7), six cells per rung (8), then each type's record (7, its base code
/// 8).
void SetDispatcherParams(CompilTestDiagram& diagram, SBlocDiagramme& dispatcher,
                         const std::vector<LdTestRung>& rungs,
                         const std::vector<SLdTestType>& types);

/// The index characters the program passes: "123456789ABCDEFGHIJKLMNOPQRSTUV", position n
/// numbering the n-th element of a type.
const SCompilIndexChars& TestIndexChars();

/// A ladder element's block number: its letter in the high byte, its index in the low byte.
constexpr uint16_t LdNumber(char letter, int index)
{
    return static_cast<uint16_t>((static_cast<unsigned>(letter) << 8) |
                                 static_cast<unsigned>(index));
}
