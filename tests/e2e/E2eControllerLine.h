#pragma once

// The roads that reach a real controller through the window: the project's virtual controller
// on a pseudo-terminal, made as a controller of the installed catalogue (its identity and its
// program kernel), and the port typed into the connection settings as a person does.

#include "E2eOnDelayRoad.h"

#include <memory>

class CVirtualController;
class CVirtualKernelSlave;

class E2eControllerLine : public E2eOnDelayRoad
{
protected:
    E2eControllerLine();
    ~E2eControllerLine() override;

    /// A controller of the catalogue that the virtual controller can be: its memory little
    /// endian, as the kernel that runs a program written to it has it, with a clock.
    static bool Connectable(const CDevJ9& controller);
    /// The virtual controller with the identity of that catalogue controller in FBD.
    void MakeVirtualController(const CDevJ9& controller);
    /// Controller > Connection > Set up...: the serial port, the virtual controller's line typed
    /// into the port's field, OK.
    void ChooseThePort();

    std::unique_ptr<CVirtualController> device;
    std::shared_ptr<CVirtualKernelSlave> slave;
};
