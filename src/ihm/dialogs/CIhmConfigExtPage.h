#pragma once

// The Modbus extension page of the program configuration sheet: a list of the four parameters
// (wiring and frame format, baud rate, parity, slave address), the chosen one shown beside it.
// Its logic is CIhmConfigExtModel over the extension's settings block.

#include "ihm/dialogs/CIhmPropertyPage.h"
#include "ihm/dialogs/logic/CIhmConfigExtModel.h"

#include <array>

class QGroupBox;
class QListWidget;
class QRadioButton;
class QSpinBox;

class CIhmConfigExtPage : public CIhmPropertyPage
{
public:
    /// The parameters of the list, in its order.
    enum EParameter
    {
        kParameterWiring,
        kParameterBaudRate,
        kParameterParity,
        kParameterSlave,
    };

    explicit CIhmConfigExtPage(QWidget* parent = nullptr);

    void LoadConfig(std::span<const u8, CIhmConfigExtModel::kSize> bytes);
    void StoreConfig(std::span<u8, CIhmConfigExtModel::kSize> bytes) { m_model.StoreConfig(bytes); }

    QListWidget* ParameterList() const { return m_parameters; }
    QListWidget* ChoiceList() const { return m_choices; }
    QRadioButton* ParityRadio(int parity) const { return m_parity[parity]; }
    QSpinBox* SlaveSpin() const { return m_slave; }

protected:
    bool SaveData() override;

private:
    /// Shows the controls of the parameter selected in the list.
    void ShowParameter(int parameter);
    void OnChoice(int row);
    bool ReadSlave();

    CIhmConfigExtModel m_model;
    QListWidget* m_parameters;
    QGroupBox* m_group;
    QListWidget* m_choices;
    std::array<QRadioButton*, 3> m_parity;
    QSpinBox* m_slave;
    int m_shown = kParameterWiring;
};
