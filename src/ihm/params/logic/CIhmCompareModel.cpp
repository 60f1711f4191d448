/*
 * Turns the "P1" parameter into an operator code and back, and finds the table row to show for it;
 * showing a row never changes the code held in op.
 */
#include "ihm/params/logic/CIhmCompareModel.h"

#include "base/BaseTypes.h"
#include "ihm/params/logic/IhmParamLookups.h"

namespace
{

constexpr const char* kOperatorKey = "P1";

} // namespace

const std::array<SIhmCompareOperator, 6> CIhmCompareModel::kOperators = {{
    {kGreater, ">"},
    {kGreaterOrEqual, "\u2265"},
    {kEqual, "="},
    {kNotEqual, "\u2260"},
    {kLessOrEqual, "\u2264"},
    {kLess, "<"},
}};

void CIhmCompareModel::Load(const FCTMET_DES_PARAM& record)
{
    op = IhmParamValue(record, kOperatorKey).value_or(-1);
}

void CIhmCompareModel::Store(FCTMET_DES_PARAM& record) const
{
    IhmParamSetValue(record, kOperatorKey, static_cast<u8>(op));
}

const SIhmCompareOperator& CIhmCompareModel::Shown() const
{
    for (const SIhmCompareOperator& candidate : kOperators)
    {
        if (candidate.code == op)
        {
            return candidate;
        }
    }
    // Row 2 is the kEqual entry, so reordering the table would change this fallback.
    return kOperators[2];
}
