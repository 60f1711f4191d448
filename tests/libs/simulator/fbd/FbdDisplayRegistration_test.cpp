// Guards the display registration of two simulated controllers in one process (a virtual
// controller beside the workbench's own simulator): each keeps the display slots its own
// program registered, and one kernel's power-up never overwrites the other's screen entries.
#include "HandlerBench.h"

#include "libs/simulator/CSimuKernel.h"
#include "libs/simulator/fbd/FbdDisplayRegistration.h"
#include "shared/SimuEntries.h"

#include <memory>
#include <vector>

namespace
{

constexpr uint8_t kRegistrationOpen = 0x01;

/// One simulated controller with its own shared variables and kernel.
struct SController
{
    explicit SController(std::initializer_list<CInstr> program)
        : vars(std::make_unique<SInterfVariables>()), kernel(*vars, build)
    {
        RegisterFbdHandlers(handlers);
        vars->IS156_TableConf2[256] = 0x55; // a valid program is loaded
        vars->IS156_TableConf2[210] = 1;    // cycle factor 1
        uint8_t* at = vars->IS160_ProgNormal;
        for (const CInstr& i : program)
            at = std::copy(i.Bytes().begin(), i.Bytes().end(), at);
        *at = 0;
        vars->Flags = kRegistrationOpen;
    }

    std::vector<uint32_t> Slots() const
    {
        const auto entries = FbdDisplayRegistration::Entries(*vars);
        return {entries.begin(), entries.end()};
    }

    std::unique_ptr<SInterfVariables> vars;
    CSimuHandlerTable handlers{SimuBuild::Fbd};
    SSimuBuildDescription build{kSimuFbdVersion, kSimuFbdSlotVersion, 0, &handlers, nullptr,
                                nullptr};
    CSimuKernel kernel;
};

TEST(FbdDisplayRegistration, TwoControllersKeepTheirOwnDisplays)
{
    // Each program sets bit 30 with a constant 1 (code 39, 2 operand bytes) and has one display
    // block (code 7) enabled by it; the block registers the slot of its description operand,
    // 6 bytes after its operands. First controller: the display block's operands start at
    // byte 5 + 3, its slot is byte 14 of the cyclic program. Second controller: one more
    // constant first, operands at 10 + 3, slot at byte 19.
    SController first({CInstr(39).Bit(30), CInstr(7).Bit(30).Word(0).Par(0)});
    SController second(
        {CInstr(39).Bit(31), CInstr(39).Bit(30), CInstr(7).Bit(30).Word(0).Par(100)});

    // The power-up cycle runs each program once.
    ASSERT_EQ(first.kernel.Init(), SIMU_OK);
    ASSERT_EQ(second.kernel.Init(), SIMU_OK);

    const uint32_t base = CSimuAddressMap::kProgBase;
    EXPECT_EQ(first.Slots(), std::vector<uint32_t>{base + 14});
    EXPECT_EQ(second.Slots(), std::vector<uint32_t>{base + 19});

    // A text registered on the second takes its screen only.
    FbdDisplayRegistration::RegisterText(*second.vars, 9, base + 500);
    EXPECT_EQ(first.Slots(), std::vector<uint32_t>{base + 14});
    EXPECT_EQ(second.Slots(), std::vector<uint32_t>{base + 500});
}

} // namespace
