#pragma once

// What the program configuration page shows, checks and gives back: the cycle factor within
// the controller's range, the watchdog action, input filter and PWM frequency as codes behind
// their list items, the front-panel restriction, and the macro password typed twice with the
// rules that decide whether the page may be left.

#include "base/BaseTypes.h"
#include "ihm/doc/SIhmDialogCheck.h"

#include <span>
#include <string>

struct SIhmProgramSettings;

class CIhmConfigProgModel
{
public:
    /// The fields of the page that a check may put the focus on.
    enum EField
    {
        kFieldCycleFactor,
        kFieldPassword,
        kFieldConfirmation,
    };
    /// A list item: its text number and the code it stands for.
    struct SItem
    {
        unsigned textId;
        int code;
    };
    /// The page's controls, as the user left them.
    struct SFields
    {
        std::string cycleFactor; ///< as typed
        int watchdogIndex = 0;   ///< selection of the watchdog list, -1 for none
        int filterIndex = 0;     ///< selection of the input-filter list, -1 for none
        int pwmIndex = 0;        ///< selection of the PWM list, -1 for none
        bool frontPanelLocked = false;
        bool protect = false;
        std::string password; ///< as typed
        std::string confirmation;
    };

    static constexpr int kPasswordDigits = 4;

    /// The watchdog actions "Inactif", "Alarme", "Erreur" with the codes 0, 1, 2.
    static std::span<const SItem> WatchdogItems();
    /// The input filters "Lent (3ms)" with code 2 and "Rapide (0,3 ms)" with code 1.
    static std::span<const SItem> FilterItems();
    /// The six PWM frequencies, in the order of their index.
    static std::span<const char* const> PwmFrequencies();
    /// The index of the item of that code, -1 when no item has it.
    static int IndexOfCode(std::span<const SItem> items, int code);

    /// The page over the document's values. Without an open project the macro password cannot
    /// be changed and the PWM row is not shown.
    explicit CIhmConfigProgModel(const SIhmProgramSettings& settings, bool projectOpen = true);

    /// The controls as the page opens: a stored password shows as its four digits with the
    /// protection ticked.
    SFields GetInitialFields() const;
    /// "x %d ms" with the controller's base cycle.
    std::string GetBaseCycleText() const;

    int GetMinCycleFactor() const { return m_minCycleFactor; }
    int GetMaxCycleFactor() const { return m_maxCycleFactor; }
    bool IsPwmRowShown() const { return m_projectOpen && m_fbd; }
    bool IsPwmEnabled() const { return m_hasPwm; }
    /// A ladder program has no macros: the whole password group is hidden.
    bool IsPasswordGroupShown() const { return m_fbd; }
    /// The protection check box can be changed only in an open project whose macros were
    /// unlocked at opening.
    bool IsProtectionCheckEnabled() const { return m_projectOpen && !m_macrosLocked; }
    /// The two edits, their labels and the hint follow the check box when it can be changed.
    bool ArePasswordEditsEnabled(bool protect) const
    {
        return IsProtectionCheckEnabled() && protect;
    }
    /// 4 for an FBD program, 0 (no limit) otherwise.
    int GetPasswordMaxLength() const { return m_fbd ? kPasswordDigits : 0; }

    /// Reads the first group back: the cycle factor is checked against the controller's range
    /// (an empty text keeps it), the list selections become their codes. The members change
    /// only when the check passes.
    SIhmDialogCheck ReadBack(const SFields& fields);
    /// The check of leaving the page (also run by OK): the read-back, then the macro password.
    /// The members change only when it passes; a refusal leaves them as they were.
    SIhmDialogCheck Leave(const SFields& fields);

    /// Copies the page's values into the document's record.
    void Store(SIhmProgramSettings& settings) const;

    int GetCycleFactor() const { return m_cycleFactor; }
    int GetWatchdogAction() const { return m_watchdogAction; }
    int GetInputFilter() const { return m_inputFilter; }
    int GetPwmFrequency() const { return m_pwmFrequency; }
    bool IsFrontPanelLocked() const { return m_frontPanelLocked; }
    bool IsProtectionEnabled() const { return m_protect; }
    int GetPasswordNumber() const { return m_passwordNumber; }
    int GetConfirmationNumber() const { return m_confirmationNumber; }
    int GetCompileOption() const { return m_compileOption; }
    void SetCompileOption(int option) { m_compileOption = option; }

private:
    SIhmDialogCheck CheckPassword(const SFields& fields, int& password, int& confirmation) const;

    bool m_projectOpen;
    bool m_fbd;
    bool m_hasPwm;
    bool m_macrosLocked;
    int m_baseCycleMs;
    int m_minCycleFactor;
    int m_maxCycleFactor;

    int m_cycleFactor;
    int m_watchdogAction;
    int m_inputFilter;
    int m_pwmFrequency;
    bool m_frontPanelLocked;
    bool m_protect;
    int m_passwordNumber;
    int m_confirmationNumber;
    int m_compileOption;
};
