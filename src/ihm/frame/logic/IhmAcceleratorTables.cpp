/*
 * Holds two fixed key lists and hands one out by table number, as a view into static storage that
 * stays valid for the whole run.
 */
#include "ihm/frame/logic/IhmAcceleratorTables.h"

namespace
{

// Command 57643 has two rows, so a search by command must not stop at the first key.
constexpr SAccelerator kMainKeys[] = {
    {"Ctrl+N", 57600}, {"Ctrl+O", 57601},        {"Ctrl+S", 57603}, {"Ctrl+P", 57607},
    {"Ctrl+Z", 57643}, {"Alt+Backspace", 57643}, {"Ctrl+Y", 57644}, {"Ctrl+X", 57635},
    {"Ctrl+C", 57634}, {"Ctrl+V", 57637},        {"Ctrl+A", 57642}, {"Ctrl+F", 57636},
    {"Ctrl+M", 42000},
};

constexpr SAccelerator kFrontPanelKeys[] = {
    {"Ctrl+N", 57600}, {"Ctrl+O", 57601}, {"F1", 32908}, {"F6", 57680}, {"Shift+F6", 57681},
};

} // namespace

std::span<const SAccelerator> IhmAcceleratorTable(uint32_t table)
{
    switch (table)
    {
    case 128:
        return kMainKeys;
    case 246:
        return kFrontPanelKeys;
    default:
        return {};
    }
}
