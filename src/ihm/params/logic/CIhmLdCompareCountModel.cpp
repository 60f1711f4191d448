/*
 * Keeps the operator and the two counter offsets of the ladder counter comparison, words it as a
 * formula, and reads or replaces the link feeding an element's input. The formula shares the
 * analogue comparator's operator table and pattern filler. Relinking uses IhmLdInputSource to find
 * the block at the other end of the old link, so both ends are undone before a new link is made.
 */
#include "ihm/params/logic/CIhmLdCompareCountModel.h"

#include "base/BaseTypes.h"
#include "fct/blocks/FctBlockText.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGestFonction.h"
#include "ihm/params/logic/CIhmLdAnalogModel.h"
#include "ihm/params/logic/IhmParamLookups.h"
#include "shared/SBlocDiagramme.h"

#include <algorithm>
#include <cctype>

namespace
{

constexpr const char* kOperatorKey = "P1_TYPE_COMP";
constexpr const char* kOffsetXKey = "O2R_OFFSET_X";
constexpr const char* kOffsetYKey = "O3R_OFFSET_Y";
constexpr unsigned kTextCx = 36357; ///< "Cx"
constexpr unsigned kTextCy = 36358; ///< "Cy"

// Without a counter the offset stands alone as a constant. A negative offset keeps its sign after
// the plus: "C1" with -5 gives "C1 + -5".
std::string Compared(const std::string& counter, int offset)
{
    const std::string number = std::to_string(offset);
    return counter.empty() ? number : counter + " + " + number;
}

} // namespace

void CIhmLdCompareCountModel::Load(const FCTMET_DES_PARAM& record)
{
    if (const std::optional<int> value = IhmParamValue(record, kOperatorKey))
    {
        op = *value;
    }
    IhmParamLoadSetpoint16(record, kOffsetXKey, offsetX);
    IhmParamLoadSetpoint16(record, kOffsetYKey, offsetY);
    modificationAllowed = IhmParamModificationAllowed(record);
}

void CIhmLdCompareCountModel::Store(FCTMET_DES_PARAM& record) const
{
    IhmParamSetValue(record, kOperatorKey, op);
    IhmParamSetSetpoint16(record, kOffsetXKey, offsetX);
    IhmParamSetSetpoint16(record, kOffsetYKey, offsetY);
    IhmParamSetModificationAllowed(record, modificationAllowed);
}

std::string CIhmLdCompareCountModel::Formula(const std::string& counterX,
                                             const std::string& counterY) const
{
    const std::string pattern = FctText(IhmLdCompareOperator(op).patternText);
    std::string values =
        IhmFillPattern(pattern, {Compared(counterX, offsetX), Compared(counterY, offsetY)});
    // Uppercasing comes after filling, because a pattern turned to "%S" would no longer match. The
    // unsigned char parameter keeps UTF-8 bytes from reaching toupper as negative numbers. The
    // generic line built below keeps its case.
    std::transform(values.begin(), values.end(), values.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return "\r\n" +
           IhmFillPattern(pattern, {FctText(kTextCx) + " + x", FctText(kTextCy) + " + y"}) +
           "\r\n\r\n" + values;
}

// Finds which block and output feed the input by searching the graph for the owner of the linked
// output. An unlinked input, or an output no block owns, gives nullopt.
std::optional<SDescES> IhmLdInputSource(CFctGestFonction& graph, CFctBase& element, int input)
{
    const SBlocSource* source = element.GetInputSource(input);
    if (source == nullptr || source->output == nullptr)
    {
        return std::nullopt;
    }
    u8 index = 0;
    CFctBase* owner = graph.FindOutputOwner(source->output, &index);
    if (owner == nullptr)
    {
        return std::nullopt;
    }
    return SDescES{owner, index, kPinOutput};
}

void IhmLdRelinkInput(CFctGestFonction& graph, CFctBase& element, int input,
                      const std::optional<SDescES>& source)
{
    SBlocSource* in = element.GetInputSource(input);
    if (in == nullptr)
    {
        return;
    }
    // This must run while the input still points at its old output, since that pointer is how the
    // old block is found.
    if (const std::optional<SDescES> old = IhmLdInputSource(graph, element, input))
    {
        old->block->Unlink(old->index, kPinOutput, in);
    }
    element.Unlink(input, kPinInput, nullptr);
    // With no source, or one without a block, the input is left disconnected.
    if (source && source->block != nullptr)
    {
        SBlocLiens* links = source->block->GetOutputLinks(source->index);
        // The input is pointed at the output only once the source block has accepted the link, so
        // the two ends agree; if it refuses, the old link is not restored.
        if (links != nullptr && source->block->AddOutputLink(in, source->index) != 0)
        {
            in->output = links;
        }
    }
}
