#pragma once

// The date-format page of the program configuration sheet: the program's date format and, for
// a controller with a hardware clock, the summer-time rule chosen by zone or by month and
// Sunday. Its logic is CIhmFormatDateModel; the page copies between its controls and it.

#include "ihm/dialogs/CIhmPropertyPage.h"
#include "ihm/dialogs/logic/CIhmFormatDateModel.h"

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

class CIhmReglageFormatDatePage : public CIhmPropertyPage
{
public:
    using Rule = CIhmFormatDateModel::Rule;

    explicit CIhmReglageFormatDatePage(QWidget* parent = nullptr);

    /// Before the sheet runs: the document's rule and date format.
    void SetRule(const Rule& rule, u8 dateFormat);
    /// After OK: the rule (byte 0 = 60) and the date format.
    void GetRule(Rule& rule, u8& dateFormat) const { m_model.GetRule(rule, dateFormat); }
    /// Before the sheet runs: whether the controller has a hardware clock.
    void SetHasClock(bool hasClock);
    /// Fills the controls from the members, enables and shows them (the page's opening).
    void OnInitDialog();

    const CIhmFormatDateModel& Model() const { return m_model; }
    QRadioButton* FormatRadio(int format) const { return m_formats[format]; }
    QCheckBox* EnableCheck() const { return m_enable; }
    QComboBox* SummerMonthCombo() const { return m_summerMonth; }
    QComboBox* SummerSundayCombo() const { return m_summerSunday; }
    QComboBox* WinterMonthCombo() const { return m_winterMonth; }
    QComboBox* WinterSundayCombo() const { return m_winterSunday; }
    QComboBox* ZoneCombo() const { return m_zone; }

protected:
    bool SaveData() override;

private:
    CIhmFormatDateModel::SFields ReadFields() const;
    void WriteFields();
    void OnControlChanged();
    void OnZoneChosen(int zone);
    void ApplyEnabling();

    CIhmFormatDateModel m_model;
    std::array<QRadioButton*, 3> m_formats;
    QCheckBox* m_enable;
    QComboBox* m_summerMonth;
    QComboBox* m_summerSunday;
    QComboBox* m_winterMonth;
    QComboBox* m_winterSunday;
    QComboBox* m_zone;
    QCheckBox* m_applyToDocument;
    std::array<QLabel*, 4> m_ruleLabels; ///< summer and winter texts, the two Sunday labels
    std::vector<QWidget*> m_clockControls;
};
