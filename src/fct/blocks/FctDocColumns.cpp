/*
 * Reads an output's current value from a block's value record and formats it for the count column.
 */
#include "fct/blocks/FctDocColumns.h"

#include "fct/core/CFctBase.h"
#include "fct/blocks/FctBlockText.h"
#include "shared/SBlocValeurs.h"

#include <memory>

s32 FctDocOutputValue(const CFctBase& block, int output)
{
    // An output outside the record reads as 0 instead of indexing past the array.
    if (output < 0 || output >= kBlocMaxOutputs)
    {
        return 0;
    }
    auto record = std::make_unique<SBlocValeurs>();
    block.FillValueRecord(*record);
    return record->outputs[output].value;
}

std::string FctDocCountText(const CFctBase& block, int output)
{
    const int value = static_cast<s16>(FctDocOutputValue(block, output));
    if (value == -1)
    {
        return {};
    }
    // The value is padded to five places: 42 gives 00042, -5 gives -0005.
    return FctPrintf("%s = %05d", block.GetLabel(true).c_str(), value);
}
