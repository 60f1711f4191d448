#pragma once

// The hardware page of the diagnostics sheet: model, versions, state and error code of the
// controller, the extensions grid and the Ethernet extension's grid.

#include "ihm/dialogs/CIhmCtrlColorPropertyPage.h"

class CIhmCtrlGrid;
class QLabel;
class QLineEdit;
struct SIhmHardwarePage;

class CIhmDiagnostiqueMaterielPage : public CIhmCtrlColorPropertyPage
{
public:
    explicit CIhmDiagnostiqueMaterielPage(QWidget* parent = nullptr);

    /// Copies what the page shows into its controls; 37121 when the controller has no model.
    void Fill(const SIhmHardwarePage& page);

    QLineEdit* StateValue() const { return m_state; }
    QLineEdit* ErrorValue() const { return m_error; }
    CIhmCtrlGrid* ExtensionsGrid() const { return m_extensions; }
    CIhmCtrlGrid* EthernetGrid() const { return m_ethernet; }

private:
    QLineEdit* m_model;
    QLineEdit* m_hardware;
    QLineEdit* m_boot;
    QLineEdit* m_inputs;
    QLineEdit* m_outputs;
    QLineEdit* m_programming;
    QLineEdit* m_firmware;
    QLineEdit* m_state;
    QLineEdit* m_error;
    QLabel* m_extensionsLabel;
    CIhmCtrlGrid* m_extensions;
    QLabel* m_ethernetLabel;
    CIhmCtrlGrid* m_ethernet;
};
