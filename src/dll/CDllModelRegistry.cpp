/*
 * Passes each catalogue request straight to the library wrapper under the same key, turning the
 * references into the pointers it takes. The wrapper's own answer is returned unchanged, and no
 * model is kept here.
 */
#include "dll/CDllModelRegistry.h"

#include "dll/CDllDC41.h"

bool CDllModelRegistry::GetControllerModel(u8 key, SModeleControleur& model)
{
    return m_library.GetControllerModel(key, &model, CDllDC41::OnFailure::Quiet);
}

bool CDllModelRegistry::AddControllerModel(u8 key, const SModeleControleur& model)
{
    return m_library.AddControllerModel(key, &model);
}

bool CDllModelRegistry::RemoveControllerModel(u8 key)
{
    return m_library.RemoveControllerModel(key, CDllDC41::OnFailure::Quiet);
}

bool CDllModelRegistry::AddExtensionModel(u8 key, const SModeleExtension& model)
{
    return m_library.AddExtensionModel(key, &model);
}

bool CDllModelRegistry::AddPerformanceTable(u8 key, const SModelePerf& table)
{
    return m_library.AddPerformanceTable(key, &table);
}
