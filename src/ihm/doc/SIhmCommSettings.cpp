/*
 * Copies and compares the communication settings field by field, the three recipient books going
 * through their own CopyInto and IsEqual. Assignment and comparison both name the fields by hand,
 * so a field added to the struct must be added to each: otherwise a copy drops it silently, or a
 * difference in it goes unnoticed.
 */
#include "ihm/doc/SIhmCommSettings.h"

// The members start from their defaults and the assignment then overwrites them, so the list of
// copied fields stands in one place.
SIhmCommSettings::SIhmCommSettings(const SIhmCommSettings& other)
{
    *this = other;
}

SIhmCommSettings& SIhmCommSettings::operator=(const SIhmCommSettings& other)
{
    // Keeps CopyInto from running with one book as both source and target.
    if (this == &other)
    {
        return *this;
    }
    other.programRecipients.CopyInto(programRecipients);
    maxStationNameLength = other.maxStationNameLength;
    maxEmailLength = other.maxEmailLength;
    alarm1Conditions = other.alarm1Conditions;
    alarm2Conditions = other.alarm2Conditions;
    other.alarm1Recipients.CopyInto(alarm1Recipients);
    other.alarm2Recipients.CopyInto(alarm2Recipients);
    alarm1Subject = other.alarm1Subject;
    alarm2Subject = other.alarm2Subject;
    alarm1Body = other.alarm1Body;
    alarm2Body = other.alarm2Body;
    alarm1ErrorPosition = other.alarm1ErrorPosition;
    alarm2ErrorPosition = other.alarm2ErrorPosition;
    return *this;
}

bool SIhmCommSettings::IsEqual(const SIhmCommSettings& other) const
{
    return programRecipients.IsEqual(other.programRecipients) &&
           maxStationNameLength == other.maxStationNameLength &&
           maxEmailLength == other.maxEmailLength && alarm1Conditions == other.alarm1Conditions &&
           alarm2Conditions == other.alarm2Conditions &&
           alarm1Recipients.IsEqual(other.alarm1Recipients) &&
           alarm2Recipients.IsEqual(other.alarm2Recipients) &&
           alarm1Subject == other.alarm1Subject && alarm2Subject == other.alarm2Subject &&
           alarm1Body == other.alarm1Body && alarm2Body == other.alarm2Body &&
           alarm1ErrorPosition == other.alarm1ErrorPosition &&
           alarm2ErrorPosition == other.alarm2ErrorPosition;
}
