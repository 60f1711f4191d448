#pragma once

// The values page of the ladder counter: its current value, refreshed from the running program
// until the user enters the field or ticks "Modification"; at OK the typed value is written only
// when "Modification" is ticked.

#include "base/BaseTypes.h"
#include "ihm/params/CIhmValeurPropPage.h"

class CIhmSpinBox;
class QCheckBox;
class QTimer;

class CIhmValeurLdCounter : public CIhmValeurPropPage
{
public:
    /// The counter's value is output 1 of the values record.
    static constexpr int kCounterOutput = 1;

    explicit CIhmValeurLdCounter(QWidget* parent = nullptr);

    void LoadValues(const SBlocValeurs& record) override;
    void StoreValues(SBlocValeurs& record) override;
    bool OnOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // For the page's tests.
    CIhmSpinBox* ValueField() const { return m_field; }
    QCheckBox* ModifiedBox() const { return m_modifiedBox; }
    /// One refresh, as the timer does.
    void Refresh();

private:
    void OnInitDialog() override;
    void ReadControls();
    s32 LiveValue() const;

    int m_value = 0;
    int m_current = 0;
    bool m_modified = false;
    CIhmSpinBox* m_field = nullptr;
    QCheckBox* m_modifiedBox = nullptr;
    QTimer* m_timer = nullptr;
};
