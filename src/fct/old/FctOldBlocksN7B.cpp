// Block data of the partner-branded range, minors 15 and 16: the ladder input contact and
// compare elements stored their outputs in the old form (names only in file streams), every
// other section in the current one.

#include "fct/old/FctOldBlockReaders.h"

#include "base/CBaseBuffer.h"
#include "fct/core/CFctBase.h"
#include "fct/old/FctOldSections.h"
#include "shared/SBlocDiagramme.h"

#include <vector>

namespace
{

void MarkUnlessUntyped(CFctBase& block, bool mismatch)
{
    if (mismatch && block.GetType() != 0)
    {
        FctMarkOldBlockMismatched(block);
    }
}

} // namespace

void FctReadOldLdContact(CFctBase& block, CBaseBuffer& stream)
{
    const bool inputsDiffer = block.SerializeInputs(stream);
    const std::vector<u32> outputs =
        FctReadOldPins(stream, block, kPinOutput, EFctOldNames::FileOnly);
    block.SerializeParams(stream, false);
    MarkUnlessUntyped(block, inputsDiffer || outputs.size() != 1);
}

void FctReadOldLdCompare16(CFctBase& block, CBaseBuffer& stream)
{
    const bool inputsDiffer = block.SerializeInputs(stream);
    const std::vector<u32> outputs =
        FctReadOldPins(stream, block, kPinOutput, EFctOldNames::FileOnly, 1);
    block.SerializeParams(stream, false);
    const bool outputsDiffer =
        outputs.size() != 3 || outputs[0] != block.GetPinDataType(kPinOutput, 0);
    MarkUnlessUntyped(block, inputsDiffer || outputsDiffer);
}
