/*
 * Sets up a virtual controller that identifies itself as a chosen catalogue controller, then
 * enters its device path in the connection dialog. MakeVirtualController has to run before
 * ChooseThePort, which reads the path from the device created there. Connectable screens for the
 * FBD mode that MakeVirtualController needs for the version bytes.
 */
#include "E2eControllerLine.h"

#include "CVirtualController.h"
#include "CVirtualKernelSlave.h"

#include "dev/CDevJ9.h"
#include "dev/CDevModeFonc.h"
#include "ihm/dialogs/CIhmDlgComConfig.h"
#include "shared/SModeleControleur.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>

#include <cstring>
#include <span>

// Defined here, where both virtual classes are complete, because the unique_ptr member cannot
// destroy a type that is only forward declared.
E2eControllerLine::E2eControllerLine() = default;
E2eControllerLine::~E2eControllerLine() = default;

bool E2eControllerLine::Connectable(const CDevJ9& controller)
{
    return controller.GetModel().littleEndian != 0 && controller.HasClock() &&
           controller.GetModeById(2, false) != nullptr;
}

void E2eControllerLine::MakeVirtualController(const CDevJ9& controller)
{
    SVirtualControllerSetup setup;
    setup.littleEndian = true;
    setup.outputWordBase = 0x0400;
    setup.internalWordBase = 0x0600;
    device = std::make_unique<CVirtualController>(setup);
    // A failed ASSERT returns from this function only, so the caller carries on, here with slave
    // still unset.
    ASSERT_TRUE(device->IsReady());
    slave = std::make_shared<CVirtualKernelSlave>(setup, controller.GetModel());
    device->SetSlave(1, slave);
    const SModeleControleur& model = controller.GetModel();
    const CDevModeFonc* fbd = controller.GetModeById(2, false);
    ASSERT_NE(fbd, nullptr);
    // Held until the function returns, so all the identity bytes are written under one lock.
    const auto lock = device->Lock();
    const u32 base = CVirtualControllerSlave::kIdentity;
    // strnlen stops at the array's size, so a reference that fills it without a terminator is not
    // overrun; no terminating zero is copied.
    slave->Poke(base + 12, std::span(reinterpret_cast<const u8*>(model.reference),
                                     strnlen(model.reference, sizeof model.reference)));
    slave->PokeByte(base + 29, static_cast<u8>(model.modelKey));
    slave->PokeByte(base + 20, model.hardwareVersion[0]);
    slave->PokeByte(base + 50, model.bootVersion[0]);
    slave->PokeByte(base + 51, model.bootVersion[1]);
    slave->PokeByte(base + 54, fbd->GetSoftwareMajor());
    slave->PokeByte(base + 55, fbd->GetSoftwareMinor());
    slave->PokeByte(base + 58, 2);
    slave->PokeByte(base + 59, fbd->GetFirmwareVersion()[0]);
    slave->PokeByte(base + 60, fbd->GetFirmwareVersion()[1]);
}

void E2eControllerLine::ChooseThePort()
{
    const QString port = QString::fromStdString(device->DevicePath());
    // Registered before the menu is chosen, so the handler is in place when the dialog opens.
    ExpectModal(
        [this, port](QDialog& dialog)
        {
            auto* settings = dynamic_cast<CIhmDlgComConfig*>(&dialog);
            ASSERT_NE(settings, nullptr) << dialog.windowTitle().toStdString();
            settings->SerialRadio()->click();
            QLineEdit* field = settings->PortCombo()->lineEdit();
            ASSERT_NE(field, nullptr);
            field->setFocus();
            // With the old text selected, typing replaces it instead of adding to it.
            field->selectAll();
            Type(port, field);
            Screenshot("transfer_02_connection_settings", &dialog);
            ASSERT_TRUE(ClickButton(dialog, "OK"));
        });
    ASSERT_TRUE(ChooseMenu({"Controller", "Connection", "Set up..."}));
    ASSERT_EQ(PendingModals(), 0u);
}
