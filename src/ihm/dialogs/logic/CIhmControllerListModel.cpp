/*
 * Lists the matching controllers of a device container and tracks the highlighted row with an
 * operating mode. SelectRow settles the mode, and Accept applies it to the chosen device.
 */
#include "ihm/dialogs/logic/CIhmControllerListModel.h"

#include "base/CBaseGestObjet.h"
#include "dev/CDevJ9.h"

CIhmControllerListModel::CIhmControllerListModel(const CBaseGestObjet& devices)
{
    POSITION position = devices.GetHeadPosition();
    while (position != nullptr)
    {
        auto* device = dynamic_cast<CDevJ9*>(devices.GetNext(position));
        if (device != nullptr && device->GetType() == CDevJ9::kTypeCode)
            m_rows.push_back(IhmDeviceRow(*device));
    }
}

void CIhmControllerListModel::SelectRow(int row)
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
    {
        m_selected = -1;
        return;
    }
    m_selected = row;
    // The cast relies on the constructor, which admits CDevJ9 objects and nothing else.
    const auto* controller = static_cast<const CDevJ9*>(m_rows[row].device);
    // The remembered mode survives if the new controller has it; otherwise that controller's
    // current mode replaces it.
    if (m_mode == 0 || controller->GetModeById(m_mode, false) == nullptr)
        m_mode = controller->GetCurrentModeId();
}

CDevJ9* CIhmControllerListModel::Accept()
{
    if (m_selected < 0)
        return nullptr;
    auto* controller = static_cast<CDevJ9*>(m_rows[m_selected].device);
    if (m_mode != 0)
        controller->SelectMode(m_mode);
    return controller;
}

CDevJ9* CIhmControllerListModel::AcceptKeepingMode()
{
    // Mode 0 makes Accept skip SelectMode, so the controller keeps its current mode.
    m_mode = 0;
    return Accept();
}
