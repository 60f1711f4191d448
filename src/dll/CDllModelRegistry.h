#pragma once

#include "dev/IDevModelRegistry.h"

class CDllDC41;

/// The catalogue's registry of controller, extension and performance models kept in the logic
/// model library, through the program's wrapper. Lookups and removals of a model that is not
/// registered are part of normal work (a mode change removes before it adds), so their failures
/// are quiet, call by call; refused additions are reported as the wrapper does.
class CDllModelRegistry : public IDevModelRegistry
{
public:
    explicit CDllModelRegistry(CDllDC41& library) : m_library(library) {}

    bool GetControllerModel(u8 key, SModeleControleur& model) override;
    bool AddControllerModel(u8 key, const SModeleControleur& model) override;
    bool RemoveControllerModel(u8 key) override;
    bool AddExtensionModel(u8 key, const SModeleExtension& model) override;
    bool AddPerformanceTable(u8 key, const SModelePerf& table) override;

private:
    CDllDC41& m_library;
};
