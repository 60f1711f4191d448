/*
 * Builds an input or output label from the active document's device lines, giving an empty string
 * whenever a step finds nothing.
 */
#include "dev/DevIoLabel.h"

#include "app/IActiveDocument.h"
#include "app/IhmSimulationSettings.h"
#include "dev/CDevExtension.h"
#include "dev/CDevJ9.h"

std::string DevGetIoLabel(int slot, int number, bool input)
{
    constexpr int kControllerSlot = 0;
    const IActiveDocument* document = IhmGetActiveDocument();
    const CDevJ9* controller = document != nullptr ? document->GetController() : nullptr;
    if (controller == nullptr)
    {
        return {};
    }
    const CDevBase* device = slot == kControllerSlot
                                 ? static_cast<const CDevBase*>(controller)
                                 : controller->GetExtensionBySlot(slot);
    if (device == nullptr)
    {
        return {};
    }
    // Callers count from 1, GetIoLine from 0.
    const std::string line = device->GetIoLine(number - 1, input);
    const std::size_t dash = line.find('-');
    if (dash == std::string::npos)
    {
        return {};
    }
    // A line "I1-Start" gives "I1"; on an extension labelled "EXT" the result is "I1", a line feed
    // and "EXT".
    std::string label = line.substr(0, dash);
    if (slot != kControllerSlot && !device->GetLabel().empty())
    {
        label += "\n" + device->GetLabel();
    }
    return label;
}
