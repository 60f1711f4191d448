/*
 * Turns write options into dialog fields, checks the edited fields and turns them back into
 * options. The constructor prepares the initial fields once; Check then works on the caller's copy
 * and stops at the first refusal, in the order passwords, keys, station name, e-mail addresses. It
 * can change the keys in that copy, so Apply must receive the same fields after Check has passed.
 * Everything about stations, keys and e-mails depends on the communication module being present.
 */
#include "ihm/doc/CIhmWriteOptionsLogic.h"

#include "app/IhmDataExchange.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "app/IhmTextUtils.h"

#include <algorithm>
#include <optional>

namespace
{

constexpr unsigned kTextFbdProtection = 36084;
constexpr unsigned kTextLadderProtection = 36085;
constexpr unsigned kTextEnabled = 41586;
constexpr unsigned kTextDisabled = 41587;
constexpr unsigned kTextConfirmationDiffers = 37092;
constexpr unsigned kTextIncomplete = 37237;
constexpr unsigned kTextKeyLength = 37642;
constexpr unsigned kTextStationTooLong = 37590;
constexpr unsigned kTextEmailsTooLong = 37591;

constexpr u32 kPasswordMaximum = 9999;
constexpr std::size_t kKeyLength = 8;
constexpr std::size_t kLabelWidth = 5;
constexpr std::size_t kNameWidth = 15;

SIhmDialogCheck Refusal(unsigned textId, std::string message, int field)
{
    return {textId, std::move(message), MB_ICONEXCLAMATION, field};
}

/// The number of a password field; empty is 0.
std::optional<long long> ParsePassword(const std::string& text)
{
    // Empty and 0 give the same value, so callers that must tell them apart test the text itself.
    if (text.empty())
        return 0;
    return IhmScanNumber(text, "%u");
}

/// A field's own refusal of what it holds: not a number, or a number outside 1..9999.
SIhmDialogCheck CheckPasswordField(const std::string& text, int field)
{
    const std::optional<long long> value = ParsePassword(text);
    if (!value)
        return Refusal(kPromptParseInt, IhmLoadString(kPromptParseInt), field);
    // A typed "0" is refused because 0 < 1, while an empty field passes here and is left to
    // CheckPasswords when protection is on.
    if (!text.empty() && (*value < 1 || *value > kPasswordMaximum))
        return Refusal(kPromptIntRange, IhmIntRangePrompt(1, kPasswordMaximum), field);
    return {};
}

/// True when the key has a free position; those (and any missing) become the fill character.
bool FillKey(std::string& key)
{
    // A short key counts as having holes before it is padded: "AB12" becomes "AB120000" and still
    // returns true. Taking the larger size for the resize means a longer key is never cut.
    bool holes = key.size() < kKeyLength;
    key.resize(std::max(key.size(), kKeyLength), CIhmWriteOptionsLogic::kKeyFill);
    for (char& c : key)
    {
        if (c == '_')
        {
            c = CIhmWriteOptionsLogic::kKeyFill;
            holes = true;
        }
    }
    return holes;
}

std::string PadRight(std::string text, std::size_t width)
{
    // Text already wider than the column is kept whole and pushes the following columns to the
    // right.
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

} // namespace

CIhmWriteOptionsLogic::CIhmWriteOptionsLogic(const SIhmWriteOptions& options,
                                             const SIhmWriteOptionsContext& context)
    : m_options(options), m_context(context)
{
    m_initial.protect = options.protect;
    m_initial.password = options.password == 0 ? "" : std::to_string(options.password);
    m_initial.confirmation = options.confirmation == 0 ? "" : std::to_string(options.confirmation);
    m_initial.saveFirst = options.saveFirst;
    m_initial.runAfter = options.runAfter;
    m_initial.monitorAfter = options.monitorAfter;
    m_initial.setClock = options.setClock;
    // Without the module the station stays -1 and both keys stay empty.
    if (!context.commExtension)
        return;
    // Both keys open as the blank template, even when the options passed in already hold keys.
    m_initial.maintenanceKey = kKeyTemplate;
    m_initial.recipientsKey = kKeyTemplate;
    if (!context.stations.empty())
        m_initial.station = 0;
    // A fixed station is locked only if its name is in the list. Otherwise the first station, if
    // there is one, stays selected and the user can still change it.
    if (context.stationFixed)
    {
        const std::string& wanted =
            options.stationName.empty() ? context.defaultStation : options.stationName;
        const auto found = std::find(context.stations.begin(), context.stations.end(), wanted);
        if (found != context.stations.end())
        {
            m_initial.station = static_cast<int>(found - context.stations.begin());
            m_stationLocked = true;
        }
    }
}

unsigned CIhmWriteOptionsLogic::GetProtectionTextId() const
{
    return m_context.fbdProgram ? kTextFbdProtection : kTextLadderProtection;
}

unsigned CIhmWriteOptionsLogic::GetFrontPanelTextId() const
{
    return m_context.frontPanelLocked ? kTextEnabled : kTextDisabled;
}

SIhmDialogCheck CIhmWriteOptionsLogic::CheckPasswords(const SFields& fields) const
{
    // Both values are dereferenced below once both fields are typed, so Check must first have run
    // CheckPasswordField on each of them.
    const std::optional<long long> password = ParsePassword(fields.password);
    const std::optional<long long> confirmation = ParsePassword(fields.confirmation);
    const bool bothEmpty = fields.password.empty() && fields.confirmation.empty();
    const bool bothTyped = !fields.password.empty() && !fields.confirmation.empty();
    // The pair is compared as numbers, the lengths afterwards. "0012" and "12" are equal here, and
    // the confirmation is then refused for having 2 digits instead of 4.
    if (!bothEmpty && !(bothTyped && *password == *confirmation))
        return Refusal(kTextConfirmationDiffers, IhmLoadString(kTextConfirmationDiffers),
                       kFieldConfirmation);
    // Both empty thus ends here too: a protected program needs a password.
    if (fields.password.size() != kPasswordDigits)
        return Refusal(kTextIncomplete, IhmLoadString(kTextIncomplete), kFieldPassword);
    if (fields.confirmation.size() != kPasswordDigits)
        return Refusal(kTextIncomplete, IhmLoadString(kTextIncomplete), kFieldConfirmation);
    return {};
}

SIhmDialogCheck CIhmWriteOptionsLogic::Check(SFields& fields) const
{
    // These tests run even with protection off, so a malformed password blocks OK although it
    // would not be required.
    for (const auto& [text, field] : {std::pair{&fields.password, kFieldPassword},
                                      std::pair{&fields.confirmation, kFieldConfirmation}})
    {
        if (SIhmDialogCheck check = CheckPasswordField(*text, field); !check.Passed())
            return check;
    }
    if (fields.protect)
    {
        if (SIhmDialogCheck check = CheckPasswords(fields); !check.Passed())
            return check;
    }
    if (!m_context.commExtension)
        return {};
    // The keys are the module's: without it their hidden fields are not read.
    for (const auto& [key, field] : {std::pair{&fields.maintenanceKey, kFieldMaintenanceKey},
                                     std::pair{&fields.recipientsKey, kFieldRecipientsKey}})
    {
        // The key is filled before the refusal, so the same fields pass this test next time. With
        // both keys blank, the first OK refuses the maintenance key, the second the recipients
        // key, and the third goes on to the station.
        if (FillKey(*key))
            return Refusal(kTextKeyLength, IhmLoadString(kTextKeyLength), field);
    }
    // The limit also applies to the default station's name, which ChosenStation returns when no
    // list entry is selected.
    if (ChosenStation(fields).size() > m_context.maxStationNameLength)
        return Refusal(kTextStationTooLong,
                       IhmFormat(kTextStationTooLong, {m_context.maxStationNameLength}),
                       kFieldStation);
    return CheckEmails();
}

SIhmDialogCheck CIhmWriteOptionsLogic::CheckEmails() const
{
    // Collects every address over the limit into one message, one line each, instead of stopping
    // at the first. An address of exactly the maximum length is accepted.
    std::string report;
    for (const SIhmMessageEmail& email : m_context.emails)
    {
        if (email.address.size() <= m_context.maxEmailLength)
            continue;
        // The heading is added with the first offending address, so an empty report means that all
        // of them fit.
        if (report.empty())
            report = IhmFormat(kTextEmailsTooLong, {m_context.maxEmailLength});
        report += '\n';
        report += PadRight(email.blockLabel, kLabelWidth);
        report += PadRight(email.recipientName, kNameWidth);
        report += ' ';
        report += email.address;
    }
    if (report.empty())
        return {};
    // Field -1 matches no EField value, since the addresses are not fields of this dialog.
    return Refusal(kTextEmailsTooLong, std::move(report), -1);
}

std::string CIhmWriteOptionsLogic::ChosenStation(const SFields& fields) const
{
    // Covers both -1 and an index past the end of the list.
    if (fields.station >= 0 && fields.station < static_cast<int>(m_context.stations.size()))
        return m_context.stations[static_cast<std::size_t>(fields.station)];
    return m_context.defaultStation;
}

SIhmWriteOptions CIhmWriteOptionsLogic::Apply(const SFields& fields) const
{
    // Starting from the original options keeps whatever the dialog does not set, including station
    // and keys when the module is absent.
    SIhmWriteOptions options = m_options;
    options.protect = fields.protect;
    // An empty password is stored as 0, which the constructor shows as an empty field again.
    options.password = static_cast<u32>(ParsePassword(fields.password).value_or(0));
    options.confirmation = static_cast<u32>(ParsePassword(fields.confirmation).value_or(0));
    options.saveFirst = fields.saveFirst;
    options.runAfter = fields.runAfter;
    options.monitorAfter = fields.monitorAfter;
    options.setClock = fields.setClock;
    if (m_context.commExtension)
    {
        options.stationName = ChosenStation(fields);
        options.maintenanceKey = fields.maintenanceKey;
        options.recipientsKey = fields.recipientsKey;
    }
    return options;
}
