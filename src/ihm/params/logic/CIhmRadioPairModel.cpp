/*
 * Translates a stored 1 or 0 into a choice of two buttons and back, with retention handled only
 * when the constructor asked for it.
 */
#include "ihm/params/logic/CIhmRadioPairModel.h"

#include "ihm/params/logic/IhmParamLookups.h"

namespace
{

constexpr const char* kChoiceKey = "P1";

} // namespace

void CIhmRadioPairModel::Load(const FCTMET_DES_PARAM& record)
{
    const std::optional<int> value = IhmParamValue(record, kChoiceKey);
    // An absent parameter equals neither number, so it gives kNone too.
    choice = value == 1 ? kFirst : value == 0 ? kSecond : kNone;
    if (m_withRetention)
    {
        retentive = IhmParamIsRetentive(record);
    }
}

void CIhmRadioPairModel::Store(FCTMET_DES_PARAM& record) const
{
    if (choice != kNone)
    {
        IhmParamSetValue(record, kChoiceKey, choice == kFirst ? 1 : 0);
    }
    if (m_withRetention)
    {
        IhmParamSetRetentive(record, retentive);
    }
}
