#pragma once

// The Ethernet extension page of the program configuration sheet: dynamic or static
// addressing, the IP address, subnet mask and gateway of a static address, the reserved
// address and the connection time-out. Its logic is CIhmConfigExtEthModel over the extension's
// settings block.

#include "ihm/dialogs/CIhmPropertyPage.h"
#include "ihm/dialogs/logic/CIhmConfigExtEthModel.h"

#include <array>

class CIhmHeldSpinBox;
class QCheckBox;
class QLineEdit;
class QRadioButton;

class CIhmConfigExtEthPage : public CIhmPropertyPage
{
public:
    /// The four address fields.
    enum EAddress
    {
        kAddressIp,
        kAddressMask,
        kAddressGateway,
        kAddressReserved,
    };

    explicit CIhmConfigExtEthPage(QWidget* parent = nullptr);

    void LoadConfig(std::span<const u8, CIhmConfigExtEthModel::kSize> bytes);
    void StoreConfig(std::span<u8, CIhmConfigExtEthModel::kSize> bytes)
    {
        m_model.StoreConfig(bytes);
    }

    QRadioButton* DynamicRadio() const { return m_dynamic; }
    QRadioButton* StaticRadio() const { return m_static; }
    QLineEdit* AddressEdit(int address) const { return m_addresses[address]; }
    QCheckBox* ReservedBox() const { return m_hasReserved; }
    CIhmHeldSpinBox* TimeoutSpin() const { return m_timeout; }

protected:
    bool SaveData() override;

private:
    void ShowModel();
    /// The address fields of a static address, the reserved one with its box.
    void ApplyEnablingRules();
    /// Leaving an address field: the four read back, the gateway filled from the IP address.
    void ReadAddresses();
    bool ReadTimeout();

    CIhmConfigExtEthModel m_model;
    QRadioButton* m_dynamic;
    QRadioButton* m_static;
    std::array<QLineEdit*, 4> m_addresses{};
    QCheckBox* m_hasReserved;
    CIhmHeldSpinBox* m_timeout;
};
