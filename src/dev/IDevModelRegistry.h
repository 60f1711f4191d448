#pragma once

// Where the catalogue registers the controller, extension and performance models that the
// compiler, the loader and the simulators read: the logic-model library, through its wrapper
// in the program, or a fake in tests. Keys are bytes, as the library files them.

#include "base/BaseTypes.h"

struct SModeleControleur;
struct SModeleExtension;
struct SModelePerf;

class IDevModelRegistry
{
public:
    virtual ~IDevModelRegistry() = default;

    /// Copies the controller model registered under the key; false, without any report to the
    /// user, when there is none.
    virtual bool GetControllerModel(u8 key, SModeleControleur& model) = 0;
    /// Registers a copy of the controller model under the key; false when refused (a duplicate
    /// key or a full registry), the implementation telling the user why.
    virtual bool AddControllerModel(u8 key, const SModeleControleur& model) = 0;
    /// Removes the controller model of that key; false, without any report, when there is none.
    virtual bool RemoveControllerModel(u8 key) = 0;
    /// Registers a copy of the extension model under the key and its 8-byte reference; false
    /// when refused, the implementation telling the user why.
    virtual bool AddExtensionModel(u8 key, const SModeleExtension& model) = 0;
    /// Registers a copy of the performance table under its number; false when refused, the
    /// implementation telling the user why.
    virtual bool AddPerformanceTable(u8 key, const SModelePerf& table) = 0;
};
