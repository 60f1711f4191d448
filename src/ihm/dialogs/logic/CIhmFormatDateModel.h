#pragma once

// What the date-format page shows and gives back: the program's date format and the
// controller's summer-time rule, with the zone that the four month and Sunday choices make
// and the predefined zones that set them.

#include "base/BaseTypes.h"

#include <array>

class CIhmFormatDateModel
{
public:
    /// Byte 0 time shift (60), 1 change enabled, 2 summer month 1..12, 3 its Sunday 1..5,
    /// 4 winter month, 5 its Sunday.
    using Rule = std::array<u8, 6>;
    static constexpr u8 kTimeShift = 60;

    /// The page's controls, as 0-based list indexes (-1: nothing selected).
    struct SFields
    {
        int dateFormat = 0; ///< 0 day/month/year, 1 month/day/year, 2 year/month/day
        bool enabled = false;
        int summerMonth = -1;
        int summerSunday = -1;
        int winterMonth = -1;
        int winterSunday = -1;

        bool operator==(const SFields&) const = default;
    };

    /// The number of predefined zones; the zone list has one more entry, "Autres".
    static int GetPredefinedZoneCount();

    /// The document's rule and format: a format beyond 2 loads as 0; byte 0 is not read.
    void SetRule(const Rule& rule, u8 dateFormat);
    /// The rule with byte 0 set to 60, and the format.
    void GetRule(Rule& rule, u8& dateFormat) const;

    const SFields& GetFields() const { return m_fields; }
    /// A change of a control: the controls read back, the page marked modified once it is
    /// initialised.
    void Change(const SFields& fields);
    /// The zone list's entry for the four choices: the first predefined zone that has them
    /// all, else GetPredefinedZoneCount() ("Autres").
    int GetZoneIndex() const;
    /// A choice in the zone list: a predefined zone sets the four choices; "Autres" changes
    /// nothing. Marks the page modified once it is initialised.
    void ChooseZone(int zone);

    /// The month, Sunday and zone lists and their labels follow the enabling box.
    bool AreRuleControlsEnabled() const { return m_fields.enabled; }

    /// The controller has a hardware clock: the summer-time controls are shown.
    void SetHasClock(bool hasClock) { m_hasClock = hasClock; }
    bool HasClock() const { return m_hasClock; }

    /// The end of the page's opening: from now on every change marks it modified.
    void SetInitialised() { m_initialised = true; }
    bool IsModified() const { return m_modified; }

private:
    void MarkModified();

    SFields m_fields;
    bool m_hasClock = false;
    bool m_initialised = false;
    bool m_modified = false;
};
