/*
 * Translates a six-byte summer-time rule and a date format to list selections and back. Rule bytes
 * count from 1 with 0 for none, while list indexes count from 0 with -1 for none, so month 3
 * becomes index 2 and returns as 3. Edits through Change and ChooseZone pass through MarkModified;
 * SetRule does not.
 */
#include "ihm/dialogs/logic/CIhmFormatDateModel.h"

#include "dev/DevSummerTimeZones.h"

namespace
{

/// A 1-based rule value as a 0-based list index; 0 gives -1 (nothing selected).
int IndexOf(u8 value)
{
    return static_cast<int>(value) - 1;
}

/// A list index as a rule byte; no selection gives 0.
u8 ByteOf(int index)
{
    // The upper bound keeps index + 1 within a byte: 254 gives 255, while 255 would wrap.
    return index >= 0 && index < 255 ? static_cast<u8>(index + 1) : 0;
}

} // namespace

int CIhmFormatDateModel::GetPredefinedZoneCount()
{
    return static_cast<int>(DevSummerTimeZones().size());
}

void CIhmFormatDateModel::SetRule(const Rule& rule, u8 dateFormat)
{
    // Formats above 2 fall back to 0. Byte 0 of the rule is not read, as GetRule writes the
    // constant shift there.
    m_fields.dateFormat = dateFormat <= 2 ? dateFormat : 0;
    m_fields.enabled = rule[1] != 0;
    m_fields.summerMonth = IndexOf(rule[2]);
    m_fields.summerSunday = IndexOf(rule[3]);
    m_fields.winterMonth = IndexOf(rule[4]);
    m_fields.winterSunday = IndexOf(rule[5]);
}

void CIhmFormatDateModel::GetRule(Rule& rule, u8& dateFormat) const
{
    rule[0] = kTimeShift;
    rule[1] = m_fields.enabled ? 1 : 0;
    rule[2] = ByteOf(m_fields.summerMonth);
    rule[3] = ByteOf(m_fields.summerSunday);
    rule[4] = ByteOf(m_fields.winterMonth);
    rule[5] = ByteOf(m_fields.winterSunday);
    dateFormat = static_cast<u8>(m_fields.dateFormat);
}

void CIhmFormatDateModel::Change(const SFields& fields)
{
    m_fields = fields;
    MarkModified();
}

int CIhmFormatDateModel::GetZoneIndex() const
{
    // The zone is derived from the four selections, not stored, so editing one of them can change
    // the result.
    const int zone =
        DevFindSummerTimeZone(ByteOf(m_fields.summerMonth), ByteOf(m_fields.summerSunday),
                              ByteOf(m_fields.winterMonth), ByteOf(m_fields.winterSunday));
    // No selection (byte 0) never matches a zone, whose values all start at 1.
    return zone < 0 ? GetPredefinedZoneCount() : zone;
}

void CIhmFormatDateModel::ChooseZone(int zone)
{
    // The index one past the last zone, which GetZoneIndex gives for no match, keeps the
    // selections but still counts as a change.
    if (zone >= 0 && zone < GetPredefinedZoneCount())
    {
        const SDevSummerTimeZone& chosen = DevSummerTimeZones()[zone];
        m_fields.summerMonth = IndexOf(chosen.summerMonth);
        m_fields.summerSunday = IndexOf(chosen.summerSunday);
        m_fields.winterMonth = IndexOf(chosen.winterMonth);
        m_fields.winterSunday = IndexOf(chosen.winterSunday);
    }
    MarkModified();
}

void CIhmFormatDateModel::MarkModified()
{
    // Changes made before initialisation are not counted as edits.
    if (m_initialised)
        m_modified = true;
}
