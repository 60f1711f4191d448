/*
 * Holds the ladder analogue comparison as an operator code, two compared values and two raw
 * levels, and words it as a formula. Load translates stored input numbers into indexes and Store
 * reverses that. Formula picks the operator's texts, names both values through NameOf and fills
 * the pattern by position. The operator table and the pattern filler are free functions, so other
 * comparator models can use them.
 */
#include "ihm/params/logic/CIhmLdAnalogModel.h"

#include "base/BaseTypes.h"
#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/io/FctAnalogVolts.h"
#include "ihm/params/logic/IhmParamLookups.h"

#include <algorithm>

namespace
{

constexpr const char* kOperatorKey = "P1_TYPE_COMP";
constexpr const char* kValue1Key = "P2_ENTREE_ANAL_X1";
constexpr const char* kValue2Key = "P3_ENTREE_ANAL_X2";
constexpr const char* kRangeKey = "P4_POTARD";
constexpr const char* kReferenceKey = "O5R_VALEUR_REF";
constexpr const char* kHysteresisKey = "O4R_VALEUR_HYSTERESIS";
/// An input is stored as its index plus this.
constexpr int kInputOffset = 2;
constexpr int kMaxRaw = 255;

// Stored 2 is input 0 and stored 3 is input 1, but 255 is the reference on both sides and must
// skip the offset. A stored 0 becomes -2, which NameOf shows as empty and StoredFromValue turns
// back into 0.
int ValueFromStored(int stored)
{
    return stored == CIhmLdAnalogModel::kReference ? stored : stored - kInputOffset;
}

int StoredFromValue(int value)
{
    return value == CIhmLdAnalogModel::kReference ? value : value + kInputOffset;
}

void LoadRaw(const FCTMET_DES_PARAM& record, const char* key, int& field)
{
    if (const std::optional<int> value = IhmParamSetpoint16(record, key))
    {
        // Clamping keeps the level within a byte, since the formula casts it to u8: 300 becomes
        // 255, where a bare cast would give 44. A missing setpoint leaves the field alone.
        field = std::clamp(*value, 0, kMaxRaw);
    }
}

} // namespace

// The row at index i must hold operator i + 1, because IhmLdCompareOperator looks rows up by op -
// 1.
const SIhmLdCompareOperator kIhmLdCompareOperators[CIhmLdAnalogModel::kOperators] = {
    {1, ">", 36313, 36321},      {2, "\u2265", 36316, 36324}, {3, "=", 36311, 36319},
    {4, "\u2260", 36314, 36322}, {5, "\u2264", 36315, 36323}, {6, "<", 36312, 36320},
    {7, "\u00b1", 36317, 36325},
};

const SIhmLdCompareOperator& IhmLdCompareOperator(int op)
{
    return op >= 1 && op <= CIhmLdAnalogModel::kOperators ? kIhmLdCompareOperators[op - 1]
                                                          : kIhmLdCompareOperators[0];
}

// Copies the pattern in one pass. Inserted text goes straight to the output and is not scanned
// again, so a "%s" inside an input's name stays as it is. Missing arguments become empty text and
// surplus ones are ignored.
std::string IhmFillPattern(const std::string& pattern, const std::vector<std::string>& args)
{
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i)
    {
        if (pattern.compare(i, 2, "%s") == 0)
        {
            out += next < args.size() ? args[next] : std::string();
            ++next;
            // Together with the loop's own step this skips both characters of "%s".
            ++i;
        }
        else
        {
            out += pattern[i];
        }
    }
    return out;
}

void CIhmLdAnalogModel::Load(const FCTMET_DES_PARAM& record)
{
    if (const std::optional<int> value = IhmParamValue(record, kOperatorKey))
    {
        op = *value;
    }
    if (const std::optional<int> value = IhmParamValue(record, kValue1Key))
    {
        value1 = ValueFromStored(*value);
    }
    if (const std::optional<int> value = IhmParamValue(record, kValue2Key))
    {
        value2 = ValueFromStored(*value);
    }
    if (const std::optional<int> value = IhmParamValue(record, kRangeKey))
    {
        inputRange = *value;
    }
    LoadRaw(record, kReferenceKey, reference);
    LoadRaw(record, kHysteresisKey, hysteresis);
    modificationAllowed = IhmParamModificationAllowed(record);
}

void CIhmLdAnalogModel::Store(FCTMET_DES_PARAM& record) const
{
    IhmParamSetValue(record, kOperatorKey, op);
    IhmParamSetValue(record, kValue1Key, StoredFromValue(value1));
    IhmParamSetValue(record, kValue2Key, StoredFromValue(value2));
    IhmParamSetValue(record, kRangeKey, inputRange);
    IhmParamSetSetpoint16(record, kReferenceKey, reference);
    IhmParamSetSetpoint16(record, kHysteresisKey, hysteresis);
    IhmParamSetModificationAllowed(record, modificationAllowed);
}

int CIhmLdAnalogModel::RawFromVoltsText(const std::string& text)
{
    std::string digits = text;
    if (const std::size_t dot = digits.find('.'); dot != std::string::npos)
    {
        // Dropping the point turns volts into tenths: "2.5" is read as 25, and "2._" as 20 because
        // a blank counts as 0.
        digits.erase(dot, 1);
    }
    int tenths = 0;
    for (char c : digits)
    {
        if (c == '_')
        {
            c = '0';
        }
        if (c < '0' || c > '9')
        {
            break;
        }
        // The cap holds the result to 9.9 V and within the u8 passed on below: "10.0" goes 1, 10,
        // then 99 instead of 100.
        tenths = std::min(tenths * 10 + (c - '0'), 99);
    }
    return FctAnalogTenthsToRaw(static_cast<u8>(tenths));
}

std::string CIhmLdAnalogModel::NameOf(int value, const std::vector<std::string>& inputs) const
{
    if (value == kReference)
    {
        return FctFormatAnalogVolts(static_cast<u8>(reference));
    }
    // An index outside the controller's inputs gives an empty name instead of reading past the
    // list.
    return value >= 0 && value < static_cast<int>(inputs.size())
               ? inputs[static_cast<std::size_t>(value)]
               : std::string();
}

std::string CIhmLdAnalogModel::Formula(const std::vector<std::string>& inputs) const
{
    const SIhmLdCompareOperator& texts = IhmLdCompareOperator(op);
    const std::string first = NameOf(value1, inputs);
    const std::string second = NameOf(value2, inputs);
    const std::string h = FctFormatAnalogVolts(static_cast<u8>(hysteresis));
    // Arguments are matched to the pattern by position, so the window operator repeats value 1 and
    // the hysteresis in the list. An unknown op gets the first operator's texts with two
    // arguments.
    const std::vector<std::string> args = op == kWindow
                                              ? std::vector<std::string>{first, h, second, first, h}
                                              : std::vector<std::string>{first, second};
    return FctText(texts.genericText) + "\r\n\r\n" +
           IhmFillPattern(FctText(texts.patternText), args);
}
