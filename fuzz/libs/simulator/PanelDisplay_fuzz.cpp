// A display description of a program image on any bytes, drawn on the front panel with the
// cursor and the state taken from the input, then one run of the menu machine with a key from
// the input: every write stays inside the 72 bytes of the screen and no access leaves the
// controller's memories.

#include "libs/simulator/CSimuAddressMap.h"
#include "libs/simulator/fbd/FbdDisplayRegistration.h"
#include "libs/simulator/panel/CSimuFrontPanel.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
void PutAddress(uint8_t* at, uint32_t address)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(address >> (8 * i));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    static const std::unique_ptr<SInterfVariables> vars = std::make_unique<SInterfVariables>();
    static CSimuFrontPanel panel(*vars, false, 0);
    SInterfVariables& v = *vars;
    std::memset(v.IS162_ParamNormal, 0, 4096);
    std::memset(v.IS161_Mots, 0, sizeof v.IS161_Mots);
    panel.Reset();
    // Value slots point into the words, which hold the input too; the last slot holds the
    // description, at the start of the parameters.
    const uint32_t slot = CSimuAddressMap::kProgBase + 100;
    for (uint32_t i = 1; i <= 8; ++i)
        PutAddress(v.IS160_ProgNormal + 100 - 4 * i, CSimuAddressMap::kMotsBase + 2 * i);
    PutAddress(v.IS160_ProgNormal + 100, CSimuAddressMap::kParamBase);
    const std::size_t length = std::min<std::size_t>(size - 4, 4096);
    std::memcpy(v.IS162_ParamNormal, data + 4, length);
    std::memcpy(v.IS161_Mots, data + 4, std::min<std::size_t>(length, sizeof v.IS161_Mots));

    v.Flags = 1;
    v.Compteur_FBD_Display = 0;
    v.Flag_BlocText = 0;
    FbdDisplayRegistration::RegisterDisplay(v, slot);
    v.DC65_Curseur = data[0];
    v.Etat_courant =
        data[1] % 2 == 0 ? 315 : static_cast<uint16_t>(data[2] + (data[1] & 0x02 ? 256 : 0));
    v.Combi_touche = 0;
    const uint32_t icons = 0xA5A5A5A5;
    v.IS144_Icone = icons;
    panel.RenderScreen();
    if (v.IS144_Icone != icons)
        std::abort(); // the drawing ran past the screen
    v.Touches = data[3];
    panel.RunMenu();
    panel.RenderScreen();
    for (int i = 0; i < 12; ++i)
        panel.BlinkCursor();
    if (v.IS144_Icone != icons)
        std::abort();
    return 0;
}
