// Feeds arbitrary parameter words, as a project file gives them to the ladder dispatcher block,
// to the compiler's reading of the dispatcher table, then asks for the bits of arbitrary
// element numbers. Nothing may be read past the block's parameters, and an element's bits must
// lie inside the groups the table lays out, never on the constant bits 0 and 1.
#include "FuzzSupport.h"
#include "libs/compiler/CCompilLadderBits.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    SCompilIndexChars indexChars{};
    indexChars.count = input.U8();
    for (uint32_t i = 0; i < static_cast<uint32_t>(kCompilIndexCharCount); ++i)
        indexChars.chars[i] = '1' + i;
    const size_t paramCount = input.U16() % (kBlocMaxParams + 1);
    const size_t numberCount = input.U8() % 8;
    std::vector<uint16_t> numbers;
    for (size_t i = 0; i < numberCount; ++i)
        numbers.push_back(input.U16());

    // Only the parameters the block has are given values; the others stay without a record.
    auto block = std::make_unique<SBlocDiagramme>();
    block->type = 159;
    block->paramCount = static_cast<uint16_t>(paramCount);
    std::vector<SBlocValeur> values(paramCount);
    for (size_t i = 0; i < paramCount && !input.Empty(); ++i)
    {
        values[i].programmed = static_cast<int16_t>(input.U16());
        block->params[i].value = &values[i];
    }

    CCompilLadderBits bits(&indexChars);
    if (bits.Build(*block) != COMPIL_OK)
        return 0;
    if (bits.BitCount() < 2 || bits.Table().count > kDispatcheurMaxTypes)
        std::abort();
    for (const uint16_t number : numbers)
    {
        SLadderElementBits element;
        if (bits.Element(number, element) != COMPIL_OK)
            continue;
        if (element.base < 2 || element.base + element.inputCount >= bits.BitCount())
            std::abort();
    }
    return 0;
}
