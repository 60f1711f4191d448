/*
 * Flattens a ladder grid and its element types into the single parameter list of a dispatcher
 * block, and supplies the index characters for ladder compiles. Types and values grow in step as
 * two parallel lists, then replace the block's parameters in one call.
 */
#include "CompilLadderBuilder.h"

#include <cstring>

void SetDispatcherParams(CompilTestDiagram& diagram, SBlocDiagramme& dispatcher,
                         const std::vector<LdTestRung>& rungs,
                         const std::vector<SLdTestType>& types)
{
    // The list length follows from the counts: two rungs with types of 0 and 4 input symbols give
    // 2 + 12 + 6 + 10 = 30 entries.
    std::vector<uint32_t> dataTypes = {7, 7};
    std::vector<int32_t> values = {static_cast<int32_t>(rungs.size()),
                                   static_cast<int32_t>(types.size())};
    for (const LdTestRung& rung : rungs)
        for (const uint32_t cell : rung)
        {
            dataTypes.push_back(8);
            values.push_back(static_cast<int32_t>(cell));
        }
    for (const SLdTestType& type : types)
    {
        // The sixth field tells how many symbol entries follow the record; field 4, the base code,
        // is the one stored as type 8.
        const uint32_t fields[6] = {type.symbol,   type.inverted,
                                    type.maxCount, type.firstChar,
                                    type.base,     static_cast<uint32_t>(type.inputSymbols.size())};
        for (int i = 0; i < 6; ++i)
        {
            dataTypes.push_back(i == 4 ? 8 : 7);
            values.push_back(static_cast<int32_t>(fields[i]));
        }
        for (const uint32_t symbol : type.inputSymbols)
        {
            dataTypes.push_back(7);
            values.push_back(static_cast<int32_t>(symbol));
        }
    }
    diagram.SetOwnParamList(dispatcher, dataTypes, values);
}

const SCompilIndexChars& TestIndexChars()
{
    // Built on first use and kept, so callers may hold its address.
    static const SCompilIndexChars table = []
    {
        SCompilIndexChars chars{};
        const char* text = "123456789ABCDEFGHIJKLMNOPQRSTUV";
        // Gives 31 characters, with '1' at position 0 and 'A' at position 9; the terminating zero
        // is not counted or copied.
        chars.count = static_cast<uint32_t>(std::strlen(text));
        for (uint32_t i = 0; i < chars.count; ++i)
            chars.chars[i] = static_cast<uint8_t>(text[i]);
        return chars;
    }();
    return table;
}
