/*
 * Builds the bar's items from the function groups, one button per group with the group's own four
 * pictures.
 */
#include "ihm/frame/bars/CIhmN7BarFct.h"

#include "fct/diagram/CFctGroupe.h"
#include "fct/registry/CFctModeFonc.h"
#include "ihm/dialogs/CIhmN7ButtonFct.h"

CIhmN7BarFct::CIhmN7BarFct(QWidget* parent) : CIhmN7ToolBar(QString(), kBarId, parent) {}

void CIhmN7BarFct::FillFromCategories(const CFctModeFonc& groups)
{
    // Keeps the low 8 bits of the count, so 256 groups would give none.
    const u32 count = groups.GetGroupCount() & 0xFF;
    std::vector<SIhmN7Item> items;
    for (u32 j = 0; j < count; ++j)
    {
        // An item with command 0 precedes each button: group 2 has its button at index 5, with
        // command kFirstCommand + 2.
        items.push_back({0, 0, 0, 0, 0, 0, 0, 1});
        SIhmN7Item button{0, 0, 0, 0, kFirstCommand + j, 0, 0, 1};
        // A group that is not found still gets its button, with picture ids 0, so later commands
        // keep their numbers.
        if (const CFctGroupe* group = groups.FindGroup(static_cast<u16>(j)))
        {
            button.normal = group->GetPicture(0);
            button.pressed = group->GetPicture(1);
            button.hover = group->GetPicture(2);
            button.disabled = group->GetPicture(3);
        }
        items.push_back(button);
    }
    SetItems(std::move(items));
    m_fromCategories = true;
}

CIhmN7Button* CIhmN7BarFct::NewItemButton(QWidget* parent)
{
    return new CIhmN7ButtonFct(parent);
}
