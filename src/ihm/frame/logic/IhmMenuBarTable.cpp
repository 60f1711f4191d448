#include "ihm/frame/logic/IhmMenuBarTable.h"

namespace
{

constexpr EMenuRowType kSub = EMenuRowType::SubMenu;

// "&Dessin" comes twice: for the supervision view of a ladder program and for an FBD program.
constexpr SMenuRow kMenuBar[] = {
    {kSubMenuFile, kSub, 35092, 0x0FFFFFFF},         // "&Fichier"
    {kSubMenuEdit, kSub, 35093, 0x0FFFE5FA},         // "&Edition"
    {kSubMenuMode, kSub, 35094, 0x0FFFFF02},         // "&Mode"
    {kSubMenuCommModule, kSub, 35183, 0x0FF9FFF3},   // "J&9MOD"
    {kSubMenuView, kSub, 35084, 0x0FFFFFFF},         // "&Affichage"
    {kSubMenuTools, kSub, 35096, 0x0FF9FFFA},        // "&Outils"
    {kSubMenuController, kSub, 35101, 0x0FFFFFFF},   // "Contrôle&ur"
    {kSubMenuOptions, kSub, 35104, 0x0FFFFFFA},      // "O&ptions"
    {kSubMenuAddressBooks, kSub, 35188, 0x0FF9FFF3}, // "Annua&ires"
    {kSubMenuDrawing, kSub, 35106, 0x01010402},      // "&Dessin"
    {kSubMenuDrawing, kSub, 35106, 0x0201FF02},      // "&Dessin"
    {kSubMenuWindow, kSub, 35108, 0x0FFFFFFA},       // "Fe&nêtre"
    {kSubMenuHelp, kSub, 35091, 0x0FFFFFFF},         // "&?"
};

} // namespace

std::span<const SMenuRow> IhmMenuBarRows()
{
    return kMenuBar;
}
