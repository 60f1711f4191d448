// Byte-code handlers of the display and text blocks (FBD codes 7 and 98, ladder text element
// 154): they register their descriptions for the screen.

#include "libs/simulator/CSimuAddressMap.h"
#include "libs/simulator/fbd/FbdDisplayRegistration.h"
#include "libs/simulator/fbd/FbdHandlerGroups.h"
#include "libs/simulator/fbd/FbdOperands.h"

using namespace FbdOperands;

namespace
{

/// The controller address of the operand slot at off, when the description it points to lies
/// in the simulated memory; the screen drawing then never follows a pointer outside it.
bool DescriptionSlot(CSimuMachine& m, uint32_t off, uint32_t& slot)
{
    SInterfVariables& v = m.Vars();
    if (CSimuAddressMap::Translate(v, m.OperandU32(off), 1) == nullptr)
        return false;
    slot = v.Index + off;
    return true;
}

void Display(CSimuMachine& m) // code 7
{
    uint32_t slot = 0;
    if (B(m, 0) && DescriptionSlot(m, 6, slot))
        FbdDisplayRegistration::RegisterDisplay(m.Vars(), slot);
    m.IncIndex(10);
}

void Text(CSimuMachine& m) // codes 98 and 154
{
    uint32_t slot = 0;
    if (B(m, 0) && !B(m, 2) && DescriptionSlot(m, 20, slot))
    {
        const uint8_t block = static_cast<uint8_t>(m.HeadByte(1));
        FbdDisplayRegistration::RegisterText(m.Vars(), block, slot);
    }
    m.IncIndex(24);
}

} // namespace

void FbdRegisterDisplayHandlers(CSimuHandlerTable& table)
{
    if (table.Build() == SimuBuild::Fbd)
    {
        table.Set(7, Display);
        table.Set(98, Text);
    }
    else
    {
        table.Set(154, Text);
    }
}
