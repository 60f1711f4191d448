/*
 * Sets the bottom of the tab area from the first id in the fixed order that has a visible button,
 * whatever order the buttons are passed in.
 */
#include "ihm/dialogs/logic/IhmSheetLayout.h"

bool IhmSheetTabArea(const SIhmRect& client, const std::vector<SIhmSheetButton>& buttons,
                     SIhmRect& tabArea)
{
    // tabArea is left unwritten on this path.
    if (client.right <= client.left || client.bottom <= client.top)
        return false;
    int bottom = client.bottom;
    bool found = false;
    for (const int id : kIhmSheetButtonOrder) {
        for (const SIhmSheetButton& button : buttons) {
            if (button.id == id && button.visible) {
                bottom = button.rect.top;
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    tabArea = {client.left, 2, client.right, bottom};
    return true;
}
