#pragma once

// What replacing the software of the controller or of its communication module asks of the
// main frame: the catalogue, the list of controllers to choose from when the connected one
// cannot be identified, the firmware choice, the simulator's display language of the
// preferences and the progress of the transfer. The window implements it with its dialogs;
// tests give a scripted fake.

#include "base/BaseTypes.h"
#include "ihm/frame/logic/IIhmTransferProgress.h"

#include <memory>

class CDevBinaireCible;
class CDevCatalogue;
class CDevJ9;

class IIhmSoftwareUpdateHost : public IIhmTransferProgress
{
public:
    virtual ~IIhmSoftwareUpdateHost() = default;

    virtual const CDevCatalogue& GetCatalogue() const = 0;
    /// The catalogue list of controllers; the one chosen, null when none was.
    virtual const CDevJ9* ChooseControllerFromList() = 0;
    /// The firmware choice for the model in that operating mode; the file chosen, null on
    /// cancel.
    virtual std::unique_ptr<CDevBinaireCible> ChooseFirmware(const CDevJ9& model, u16 modeId) = 0;
    /// The display language of the simulator in the preferences.
    virtual u8 GetSimulatorLanguage() const = 0;
    /// The open project's program view to the front; nothing without a project.
    virtual void ShowProgramView() = 0;
};
