/*
 * Fills the shared slot list during a pass. Display blocks append in execution order; a text block
 * overwrites entry 0, cuts the count to 1 and sets Flag_BlocText, which turns away later display
 * blocks.
 */
#include "libs/simulator/fbd/FbdDisplayRegistration.h"

#include <algorithm>

namespace FbdDisplayRegistration
{

namespace
{
constexpr uint8_t kRegistrationOpen = 0x01;
} // namespace

void RegisterDisplay(SInterfVariables& v, uint32_t descriptionSlot)
{
    if ((v.Flags & kRegistrationOpen) == 0 || v.Flag_BlocText != 0 ||
        v.Compteur_FBD_Display >= kMaxDisplays)
        return;
    v.DisplaySlots[v.Compteur_FBD_Display++] = descriptionSlot;
}

void RegisterText(SInterfVariables& v, uint8_t block, uint32_t descriptionSlot)
{
    if ((v.Flags & kRegistrationOpen) == 0)
        return;
    // Max_Num_Texte matters once something is registered: into an empty list any text block goes.
    // After block 5, block 3 is refused and another block 5 replaces the slot.
    if (v.Compteur_FBD_Display != 0 && block < v.Max_Num_Texte)
        return;
    v.DisplaySlots[0] = descriptionSlot;
    v.Compteur_FBD_Display = 1;
    v.Max_Num_Texte = block;
    v.Flag_BlocText = 1;
}

std::span<const uint32_t> Entries(const SInterfVariables& v)
{
    return std::span<const uint32_t>(v.DisplaySlots,
                                     std::min<std::size_t>(v.Compteur_FBD_Display, kMaxDisplays));
}

} // namespace FbdDisplayRegistration
