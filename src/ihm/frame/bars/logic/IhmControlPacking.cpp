/*
 * Keeps the row packed by shifting positions, not by computing them afresh. SetVisible only sets a
 * flag; Repack compares the flags with the remembered ones and moves what follows each change.
 */
#include "ihm/frame/bars/logic/IhmControlPacking.h"

// The given x values must be those of the row with everything shown; a control passed as hidden
// loses its room at the first Repack.
CIhmControlPacking::CIhmControlPacking(std::vector<SIhmPackedControl> controls)
    : m_controls(std::move(controls)), m_remembered(m_controls.size(), true)
{
}

void CIhmControlPacking::SetVisible(u32 id, bool visible)
{
    for (SIhmPackedControl& control : m_controls)
    {
        if (control.id == id)
        {
            control.visible = visible;
        }
    }
}

s32 CIhmControlPacking::Repack()
{
    for (std::size_t i = 0; i < m_controls.size(); ++i)
    {
        const SIhmPackedControl& control = m_controls[i];
        if (control.visible == m_remembered[i])
        {
            continue;
        }
        m_remembered[i] = control.visible;
        const s32 shift = (control.visible ? 1 : -1) * (control.width + kGap);
        // Hidden controls move too, so they reappear in the right place. With widths 20, 30, 40 at
        // 0, 23, 56, hiding the second moves the third by -33 to 23.
        for (std::size_t later = i + 1; later < m_controls.size(); ++later)
        {
            m_controls[later].x += shift;
        }
    }
    return GetBarWidth();
}

s32 CIhmControlPacking::GetBarWidth() const
{
    for (auto control = m_controls.rbegin(); control != m_controls.rend(); ++control)
    {
        if (control->visible)
        {
            return control->x + control->width + kRightMargin;
        }
    }
    return kRightMargin;
}

const SIhmPackedControl* CIhmControlPacking::Find(u32 id) const
{
    for (const SIhmPackedControl& control : m_controls)
    {
        if (control.id == id)
        {
            return &control;
        }
    }
    return nullptr;
}
