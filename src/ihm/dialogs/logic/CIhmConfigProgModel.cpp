/*
 * Holds the program settings as plain numbers between a page's controls and the settings record.
 * The constructor copies the record, GetInitialFields turns the codes into texts and list indexes,
 * and Leave takes the edited controls back through ReadBack and then CheckPassword. Store writes
 * whatever the members hold, so it belongs after a Leave that passed. The compile option takes no
 * part in these checks: it changes through its own setter and goes out with Store.
 */
#include "ihm/dialogs/logic/CIhmConfigProgModel.h"

#include "app/IhmDataExchange.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "app/IhmTextUtils.h"
#include "ihm/doc/SIhmProgramSettings.h"

#include <array>
#include <cstdio>
#include <optional>

namespace
{

constexpr unsigned kTextBaseCycle = 35653;
constexpr unsigned kTextAllZeros = 35658;
constexpr unsigned kTextIncomplete = 37237;
constexpr unsigned kTextDifferent = 37092;

constexpr std::array<CIhmConfigProgModel::SItem, 3> kWatchdogItems{{
    {38212, 0},
    {38213, 1},
    {38214, 2},
}};
// List order differs from code order here: index 0 is code 2 and index 1 is code 1, so an index
// must be translated through the table and never stored as the code.
constexpr std::array<CIhmConfigProgModel::SItem, 2> kFilterItems{{
    {38170, 2},
    {38171, 1},
}};
// Unlike the two tables above, the index itself is the stored value, so reordering these texts
// would change the meaning of saved settings.
constexpr std::array<const char*, 6> kPwmFrequencies{
    "1806.37 Hz", "451.59 Hz", "225.80 Hz", "112.90 Hz", "56.45 Hz", "14.11 Hz",
};

// Takes a ready-made message for prompts that carry values, such as the range prompt; the other
// overload loads the text by its number.
SIhmDialogCheck Refuse(unsigned textId, std::string message, int field)
{
    SIhmDialogCheck check;
    check.textId = textId;
    check.message = std::move(message);
    check.icon = MB_ICONEXCLAMATION;
    check.field = field;
    return check;
}

SIhmDialogCheck Refuse(unsigned textId, int field)
{
    return Refuse(textId, IhmLoadString(textId), field);
}

/// The number a password text gives, or `previous` for an empty or non-numeric text.
int ParsePassword(const std::string& text, int previous)
{
    // Numbers outside 0..9999 also fall back to `previous`: 10000 or -1 gives the old number. The
    // caller can't tell a fallback from a typed number, which is why CheckPassword also tests the
    // text lengths.
    const std::optional<long long> number = IhmScanNumber(text, "%d");
    return number && *number >= 0 && *number <= 9999 ? static_cast<int>(*number) : previous;
}

} // namespace

std::span<const CIhmConfigProgModel::SItem> CIhmConfigProgModel::WatchdogItems()
{
    // The span points at a constant with static storage, so callers may keep it.
    return kWatchdogItems;
}

std::span<const CIhmConfigProgModel::SItem> CIhmConfigProgModel::FilterItems()
{
    return kFilterItems;
}

std::span<const char* const> CIhmConfigProgModel::PwmFrequencies()
{
    return kPwmFrequencies;
}

int CIhmConfigProgModel::IndexOfCode(std::span<const SItem> items, int code)
{
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].code == code)
            return static_cast<int>(i);
    return -1;
}

// Password 0 stands for no protection. The one stored number fills both the password and its
// confirmation, so an untouched page compares equal. Without an open project the base cycle is 10
// ms instead of the record's.
CIhmConfigProgModel::CIhmConfigProgModel(const SIhmProgramSettings& settings, bool projectOpen)
    : m_projectOpen(projectOpen), m_fbd(settings.fbdProgram), m_hasPwm(settings.hasPwm),
      m_macrosLocked(settings.macrosLocked), m_baseCycleMs(projectOpen ? settings.baseCycleMs : 10),
      m_minCycleFactor(settings.minCycleFactor), m_maxCycleFactor(settings.maxCycleFactor),
      m_cycleFactor(settings.cycleFactor), m_watchdogAction(settings.watchdogAction),
      m_inputFilter(settings.inputFilter), m_pwmFrequency(settings.pwmFrequency),
      m_frontPanelLocked(settings.frontPanelLocked), m_protect(settings.macroPassword != 0),
      m_passwordNumber(settings.macroPassword), m_confirmationNumber(settings.macroPassword),
      m_compileOption(settings.compileOption)
{
}

CIhmConfigProgModel::SFields CIhmConfigProgModel::GetInitialFields() const
{
    SFields fields;
    fields.cycleFactor = std::to_string(m_cycleFactor);
    // A code missing from the table gives -1, an empty selection, which ReadBack then leaves as it
    // was.
    fields.watchdogIndex = IndexOfCode(kWatchdogItems, m_watchdogAction);
    fields.filterIndex = IndexOfCode(kFilterItems, m_inputFilter);
    fields.pwmIndex =
        m_pwmFrequency < static_cast<int>(kPwmFrequencies.size()) ? m_pwmFrequency : -1;
    fields.frontPanelLocked = m_frontPanelLocked;
    fields.protect = m_passwordNumber != 0 || m_confirmationNumber != 0;
    if (fields.protect)
    {
        char digits[16];
        // Leading zeros are needed for the length test in CheckPassword: 42 shows as "0042", which
        // passes when left untouched, while "42" would be refused as incomplete.
        std::snprintf(digits, sizeof digits, "%04d", m_passwordNumber);
        fields.password = digits;
        fields.confirmation = digits;
    }
    return fields;
}

std::string CIhmConfigProgModel::GetBaseCycleText() const
{
    return IhmFormat(kTextBaseCycle, {m_baseCycleMs});
}

SIhmDialogCheck CIhmConfigProgModel::ReadBack(const SFields& fields)
{
    // Starting from the current factor makes an empty text keep it, though it still goes through
    // the range test below.
    long long factor = m_cycleFactor;
    if (!fields.cycleFactor.empty())
    {
        const std::optional<long long> number = IhmScanNumber(fields.cycleFactor, "%d");
        if (!number)
            return Refuse(kPromptParseInt, kFieldCycleFactor);
        factor = *number;
    }
    // The comparison is done in long long, before the narrowing to int. It is the last test that
    // can refuse, and no member has been written yet, so a refusal changes nothing.
    if (factor < m_minCycleFactor || factor > m_maxCycleFactor)
        return Refuse(kPromptIntRange, IhmIntRangePrompt(m_minCycleFactor, m_maxCycleFactor),
                      kFieldCycleFactor);
    m_cycleFactor = static_cast<int>(factor);
    // A list without a selection keeps the code it had.
    if (fields.watchdogIndex >= 0 && fields.watchdogIndex < static_cast<int>(kWatchdogItems.size()))
        m_watchdogAction = kWatchdogItems[fields.watchdogIndex].code;
    if (fields.filterIndex >= 0 && fields.filterIndex < static_cast<int>(kFilterItems.size()))
        m_inputFilter = kFilterItems[fields.filterIndex].code;
    if (fields.pwmIndex >= 0 && fields.pwmIndex < static_cast<int>(kPwmFrequencies.size()))
        m_pwmFrequency = fields.pwmIndex;
    m_frontPanelLocked = fields.frontPanelLocked;
    return {};
}

SIhmDialogCheck CIhmConfigProgModel::CheckPassword(const SFields& fields, int& password,
                                                   int& confirmation) const
{
    // Both numbers are parsed first, but the branches below may replace them. The results go to
    // the caller's variables, and Leave stores them only after a pass.
    password = ParsePassword(fields.password, m_passwordNumber);
    confirmation = ParsePassword(fields.confirmation, m_confirmationNumber);
    if (m_macrosLocked)
    {
        // The password was not given at opening: it stays as loaded.
        password = m_passwordNumber;
        confirmation = m_confirmationNumber;
        return {};
    }
    // Clearing the box removes the password whatever the two edits still contain.
    if (!fields.protect)
    {
        password = 0;
        confirmation = 0;
        return {};
    }
    // Both fields emptied with the box ticked: refused, the stored password kept.
    if (fields.password.empty() && fields.confirmation.empty())
        return Refuse(kTextIncomplete, kFieldPassword);
    // Tested before the lengths, so "0" typed twice is refused as all zeros rather than as
    // incomplete.
    if (password == 0 && confirmation == 0)
        return Refuse(kTextAllZeros, kFieldPassword);
    // Catches a single emptied field too: with 1234 stored, an empty password parses as 1234 and
    // would match a confirmation of "1234".
    if (fields.password.size() != kPasswordDigits)
        return Refuse(kTextIncomplete, kFieldPassword);
    if (fields.confirmation.size() != kPasswordDigits)
        return Refuse(kTextIncomplete, kFieldConfirmation);
    if (password != confirmation)
        return Refuse(kTextDifferent, kFieldConfirmation);
    return {};
}

SIhmDialogCheck CIhmConfigProgModel::Leave(const SFields& fields)
{
    // ReadBack writes these five members as soon as its own test passes, while the password can
    // still be refused. The copies let that refusal undo the write.
    const int savedFactor = m_cycleFactor;
    const int savedWatchdog = m_watchdogAction;
    const int savedFilter = m_inputFilter;
    const int savedPwm = m_pwmFrequency;
    const bool savedFrontPanel = m_frontPanelLocked;
    SIhmDialogCheck check = ReadBack(fields);
    // Nothing to restore here, because a failed ReadBack has changed no member.
    if (!check.Passed())
        return check;
    int password = 0;
    int confirmation = 0;
    check = CheckPassword(fields, password, confirmation);
    if (!check.Passed())
    {
        m_cycleFactor = savedFactor;
        m_watchdogAction = savedWatchdog;
        m_inputFilter = savedFilter;
        m_pwmFrequency = savedPwm;
        m_frontPanelLocked = savedFrontPanel;
        return check;
    }
    // With locked macros the check box has no effect, in line with CheckPassword keeping the
    // loaded numbers.
    m_protect = m_macrosLocked ? m_protect : fields.protect;
    m_passwordNumber = password;
    m_confirmationNumber = confirmation;
    return {};
}

void CIhmConfigProgModel::Store(SIhmProgramSettings& settings) const
{
    // Limits, base cycle and lock state are not written back, as the page doesn't edit them. The
    // confirmation isn't either, since it equals the password after a successful Leave.
    settings.cycleFactor = static_cast<u16>(m_cycleFactor);
    settings.watchdogAction = static_cast<u8>(m_watchdogAction);
    settings.inputFilter = static_cast<u8>(m_inputFilter);
    settings.pwmFrequency = static_cast<u8>(m_pwmFrequency);
    settings.frontPanelLocked = m_frontPanelLocked;
    settings.macroPassword = m_passwordNumber;
    settings.compileOption = m_compileOption;
}
