// A program of one block with operands and parameter records on any bytes, browsed on the
// front panel with a key sequence from the input: the parameter layouts, the counts of a
// time-switch or cam record and the pointers of the operands never lead an access outside the
// controller's memories, and every write stays inside the 72 bytes of the screen.

#include "libs/simulator/CSimuAddressMap.h"
#include "libs/simulator/CSimuHandlerTable.h"
#include "libs/simulator/panel/CSimuFrontPanel.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
constexpr std::size_t kHead = 3;
constexpr std::size_t kKeys = 32;
constexpr std::size_t kOperands = 64;
constexpr std::size_t kFixed = kHead + kKeys + kOperands;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kFixed)
        return 0;
    static const std::unique_ptr<SInterfVariables> vars = std::make_unique<SInterfVariables>();
    static std::unique_ptr<CSimuFrontPanel> panels[2][kPanelLanguageCount];
    SInterfVariables& v = *vars;
    const bool ladder = (data[0] & 0x01) != 0;
    const int language = ((data[0] >> 1) & 0x07) % kPanelLanguageCount;
    std::unique_ptr<CSimuFrontPanel>& slot = panels[ladder ? 1 : 0][language];
    if (!slot)
        slot = std::make_unique<CSimuFrontPanel>(v, ladder, language);
    CSimuFrontPanel& panel = *slot;

    std::memset(v.IS160_ProgNormal, 0, 256);
    std::memset(v.IS162_ParamNormal, 0, kParamNormalSize);
    std::memset(v.IS161_Mots, 0, sizeof v.IS161_Mots);
    v.IS156_TableConf2[204] = 0;
    v.IS156_TableConf2[215] = (data[0] >> 4) & 0x03;
    v.IS180_Cartouche = 0x20;
    v.IS163_EtatJ9 = 0;
    v.No_FBD = 0;
    v.No_Macro = 0;
    v.No_Par = 0;
    panel.Reset();

    const uint8_t code = data[1];
    const std::size_t length = std::min<std::size_t>(
        kOperands,
        CSimuHandlerTable::OperandLength(ladder ? SimuBuild::Ladder : SimuBuild::Fbd, code));
    v.IS160_ProgNormal[0] = code;
    v.IS160_ProgNormal[1] = 1;
    std::memcpy(v.IS160_ProgNormal + 3, data + kHead + kKeys, length);
    const std::size_t rest = size - kFixed;
    // The records at the end of the parameter memory, so that counts run past it.
    const std::size_t record = std::min<std::size_t>(rest, kParamNormalSize);
    std::memcpy(v.IS162_ParamNormal + kParamNormalSize - record, data + kFixed, record);
    std::memcpy(v.IS161_Mots, data + kFixed, std::min<std::size_t>(rest, sizeof v.IS161_Mots));

    const uint32_t icons = 0xA5A5A5A5;
    v.IS144_Icone = icons;
    // From the parameter line of the main menu into the block's parameters, then the keys.
    v.Etat_courant = 8;
    const uint8_t keys[] = {0x01, 0, 0, 0};
    const std::size_t count = data[2] % (kKeys + 1);
    for (std::size_t i = 0; i < 4 + count; ++i)
    {
        v.Touches = i < 4 ? keys[i] : data[kHead + i - 4];
        panel.RunMenu();
        std::memset(v.IS144_Ecran, ' ', sizeof v.IS144_Ecran);
        panel.RenderScreen();
        panel.BlinkCursor();
        if (v.IS144_Icone != icons)
            std::abort(); // the drawing ran past the screen
    }
    return 0;
}
