/*
 * Picks the tooltip text for a control, either from the project's slot counts or from the
 * command's string resource, then limits its length.
 */
#include "ihm/frame/logic/IhmFrameTooltip.h"

#include "app/IhmMessages.h"
#include "ihm/frame/logic/IIhmFrameProject.h"

namespace
{
constexpr uint32_t kMdiClient = 0xE900;
constexpr uint32_t kSlotGauge = 32775;
constexpr unsigned kTextFreeSlots = 38055;
constexpr std::size_t kMaximumLength = 80;
} // namespace

std::string IhmFrameTooltip(uint32_t controlId, const IIhmFrameProject* project)
{
    std::string text;
    if (controlId == 0 || (controlId == kMdiClient && project == nullptr))
        return text;
    // Without a project the gauge falls through to the string of its own number.
    if (controlId == kSlotGauge && project != nullptr)
    {
        text = IhmFormat(kTextFreeSlots,
                         {project->GetFreeLibrarySlots(), project->GetTotalLibrarySlots()});
    }
    else
    {
        const std::string command = IhmLoadString(controlId);
        const std::size_t newline = command.find('\n');
        // A text such as "Open a file\nOpen" gives "Open"; one with no newline leaves the tooltip
        // empty.
        if (newline != std::string::npos)
            text = command.substr(newline + 1);
    }
    if (text.size() > kMaximumLength)
        text.resize(kMaximumLength);
    return text;
}
