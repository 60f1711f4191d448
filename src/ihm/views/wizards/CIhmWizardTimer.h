#pragma once

// The timer wizard: which kind of timer to place (A-C, BW, Li/L, B/H or totaliser, with or
// without external setpoint), with its symbol and its timing diagram. In an FBD project OK
// makes the timer block for the caller; in a ladder project it answers the chosen kind.

#include "base/BaseTypes.h"

#include <QDialog>

#include <array>

class CBaseGestObjet;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

class CIhmWizardTimer : public QDialog
{
public:
    /// `ladder` for a ladder project (no symbol, no external setpoint); `result` receives the
    /// FBD block's frame (not owned; null in a ladder project).
    CIhmWizardTimer(bool ladder, CBaseGestObjet* result, QWidget* parent = nullptr);

    int GetChoice() const;
    bool GetExternalSetpoint() const;
    /// The ladder kind chosen, 1 to 5.
    u32 GetLadderAnswer() const { return m_ladderAnswer; }
    QRadioButton* Choice(int index) const { return m_choices[index]; }
    QCheckBox* SetpointBox() const { return m_setpoint; }
    QGroupBox* SymbolGroup() const { return m_symbolGroup; }

    void accept() override;

private:
    void UpdatePictures();

    bool m_ladder;
    CBaseGestObjet* m_result;
    u32 m_ladderAnswer = 1;
    std::array<QRadioButton*, 5> m_choices{};
    QCheckBox* m_setpoint;
    QGroupBox* m_symbolGroup;
    QLabel* m_symbol;
    QLabel* m_diagram;
};

/// The ladder view's question: the timer kind chosen in the wizard, 1 when it is cancelled.
u32 IhmAskTimerTypes(QWidget* parent);
