// Guards the ladder limits of the installed catalogue: a project made as the new-project sheet
// makes it holds every element of the controller's ladder mode, used or not, and the compiler
// counts the areas of every one of them; a small program on each ladder controller of the
// range must still fit, with every resource within its limit. The same program read back: its
// decompiled image counted for the diagnostics sheet, with the extensions the controller reports.
#include "../../platform/TemporaryFolder.h"
#include "BatchProjects.h"

#include "dev/CDevCatalogue.h"
#include "dev/CDevJ9.h"
#include "dll/CDllDC42.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "fct/diagram/CFctGraphe.h"
#include "ihm/doc/CIhmLadderStatisticsBuilder.h"
#include "ihm/doc/CIhmLoaderIdentity.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/SIhmDiagnostics.h"
#include "shared/CompilateurEntry.h"
#include "shared/SCompilRapport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

namespace fs = std::filesystem;
using namespace BatchProjects;

namespace
{

/// Where the identity holds the reference of the extension in the first slot.
constexpr std::size_t kFirstExtensionReference = 85;
/// The bit a cell reads or drives.
constexpr u16 kCellBits = 0x03FF;

std::unique_ptr<TemporaryFolder> g_Folder;

/// A ladder controller of the range and what its mode's element limits give, worked out from
/// the limits of the installed catalogue: each element owns its output bit and one bit per
/// coil (inputs, keys, comparators, clocks, summer time: none; outputs and memories 4;
/// counters 3; timers, texts and the fast counter 2; backlight and messages 1), the types in
/// limit order after the two constant bits.
struct SLadderController
{
    const char* reference;
    u32 outputBits; ///< 2 + the sum over the limits of count x (coils + 1)
    u32 o1Coil;     ///< the first coil bit of O1: past every input's bit
    u32 t1Coil;     ///< the first coil bit of T1: past the inputs, outputs, keys and memories
    int rungs;      ///< the grid's rows (the mode's MAXLIGNELD)
    int inputs;     ///< I elements of the controller itself (no extension fitted)
    int outputs;    ///< O elements of the controller itself
    int timers;     ///< T elements
};

void PrintTo(const SLadderController& controller, std::ostream* out)
{
    *out << controller.reference;
}

class LadderCatalogueCompile : public ::testing::TestWithParam<SLadderController>
{
protected:
    static void SetUpTestSuite()
    {
        g_Folder = std::make_unique<TemporaryFolder>();
        const std::string data = *g_Folder / "data/";
        fs::create_directories(data);
        ASSERT_TRUE(StartRuntime(data));
    }
    static void TearDownTestSuite()
    {
        StopRuntime();
        g_Folder.reset();
    }
};

/// Within the limit (1) or at it (2); 0 (not evaluated), 3 and 4 (over) block the compile.
bool Fits(u32 status)
{
    return status == 1 || status == 2;
}

} // namespace

TEST_P(LadderCatalogueCompile, TwoRungsAndATimerFitEveryResourceOfTheController)
{
    const SLadderController& controller = GetParam();
    int result = -1;
    SCompilRapport report{};
    u16 cells[3] = {};
    ASSERT_TRUE(WithLadderProject(controller.reference, AddTwoRungs,
                                  [&](CIhmProjetDoc& document)
                                  {
                                      const auto* grid = dynamic_cast<const CFctLdDispatcher*>(
                                          document.GetGraphe()->FindDispatcher());
                                      cells[0] = grid->GetCellCode(0, 1);
                                      cells[1] = grid->GetCellCode(0, 5);
                                      cells[2] = grid->GetCellCode(1, 5);
                                      document.Compile(&result, true, 0, false, 7, 1);
                                      std::memcpy(&report, document.GetCompileResult(),
                                                  sizeof report);
                                      return true;
                                  }));
    // i2 reads I2's output bit, the element after I1's; the coils drive their first input.
    EXPECT_EQ(cells[0] & kCellBits, 3u);
    EXPECT_EQ(cells[1] & kCellBits, controller.o1Coil);
    EXPECT_EQ(cells[2] & kCellBits, controller.t1Coil);
    EXPECT_FALSE(CDllDC42::IsBlockingResult(result)) << result;
    EXPECT_NE(result, COMPIL_ERR_PERFORMANCES);
    EXPECT_TRUE(Fits(report.setpointStatus))
        << report.setpointBytes << " of " << report.setpointLimit;
    EXPECT_EQ(report.outputBits, controller.outputBits);
    EXPECT_TRUE(Fits(report.bitStatus))
        << report.outputBits << " of " << report.outputBitLimit << ", " << report.internalBits
        << " of " << report.internalBitLimit;
    EXPECT_TRUE(Fits(report.wordStatus))
        << report.outputWordBytes << " of " << report.outputWordLimit << ", "
        << report.internalWordBytes << " of " << report.internalWordLimit;
    EXPECT_TRUE(Fits(report.programStatus))
        << report.cyclicSize << " of " << report.cyclicLimit << ", " << report.initSize << " of "
        << report.initLimit;
    EXPECT_TRUE(Fits(report.userTypeStatus));
}

TEST_P(LadderCatalogueCompile, TheDecompiledImageGivesTheRungsAndElementsOfTheProgram)
{
    // What the diagnostics sheet shows of a ladder program read back from the controller:
    // the program compiled, its image decompiled and its blocks counted on the controller,
    // which reports no extension.
    const SLadderController& controller = GetParam();
    const auto* listed = dynamic_cast<const CDevJ9*>(
        Catalogue().FindDevice(controller.reference, CDevJ9::kTypeCode));
    ASSERT_NE(listed, nullptr);
    CDevJ9 device;
    device.CopyFrom(*listed);
    device.SelectMode(1);
    std::array<u8, CIhmLoaderIdentity::kSize> bytes{};
    bytes[CIhmLoaderIdentity::kLanguageByte] = 1;
    const CIhmLoaderIdentity identity(bytes);
    CIhmLadderStatisticsBuilder builder(Catalogue());
    SIhmLadderStatistics statistics;
    bool built = false;
    ASSERT_TRUE(WithLadderProject(controller.reference, AddTwoRungs,
                                  [&](CIhmProjetDoc& document)
                                  {
                                      int result = -1;
                                      document.Compile(&result, true, 0, false, 7, 1);
                                      if (CDllDC42::IsBlockingResult(result))
                                          return false;
                                      built = builder.Build(*document.GetProgramImage(), device,
                                                            identity, statistics);
                                      return true;
                                  }));
    ASSERT_TRUE(built);
    EXPECT_EQ(statistics.rungsAvailable, controller.rungs);
    EXPECT_EQ(statistics.rungsUsed, 2);
    const auto component = [&](char letter)
    {
        for (const SIhmLadderComponent& c : statistics.components)
            if (c.letter == letter)
                return std::pair{c.used, c.available};
        return std::pair{-1, -1};
    };
    EXPECT_EQ(component('I'), (std::pair{2, controller.inputs})) << "I1 and I2";
    EXPECT_EQ(component('O'), (std::pair{1, controller.outputs}));
    EXPECT_EQ(component('T'), (std::pair{1, controller.timers}));
    EXPECT_EQ(device.GetExtensionPos1(), nullptr);
}

/// The same runtime, for the cases of one controller.
class LadderReadBack : public LadderCatalogueCompile
{
};

TEST_F(LadderReadBack, TheExtensionTheControllerReportsCountsForTheReadOnly)
{
    // FJ920D24 with the discrete relay extension in its first slot: its six inputs (IH to IO)
    // and four outputs (OB to OE) are offered too; the second slot's elements stay out.
    const auto* listed =
        dynamic_cast<const CDevJ9*>(Catalogue().FindDevice("FJ920D24", CDevJ9::kTypeCode));
    ASSERT_NE(listed, nullptr);
    CDevJ9 device;
    device.CopyFrom(*listed);
    device.SelectMode(1);
    std::array<u8, CIhmLoaderIdentity::kSize> bytes{};
    bytes[CIhmLoaderIdentity::kLanguageByte] = 1;
    const std::string extension = "FJ9XD10R";
    std::copy(extension.begin(), extension.end(), bytes.begin() + kFirstExtensionReference);
    const CIhmLoaderIdentity identity(bytes);
    CIhmLadderStatisticsBuilder builder(Catalogue());
    SIhmLadderStatistics statistics;
    bool built = false;
    ASSERT_TRUE(WithLadderProject("FJ920D24", AddTwoRungs,
                                  [&](CIhmProjetDoc& document)
                                  {
                                      int result = -1;
                                      document.Compile(&result, true, 0, false, 7, 1);
                                      built = builder.Build(*document.GetProgramImage(), device,
                                                            identity, statistics);
                                      return true;
                                  }));
    ASSERT_TRUE(built);
    int inputs = -1;
    int outputs = -1;
    for (const SIhmLadderComponent& c : statistics.components)
    {
        if (c.letter == 'I')
            inputs = c.available;
        if (c.letter == 'O')
            outputs = c.available;
    }
    EXPECT_EQ(inputs, 12 + 6);
    EXPECT_EQ(outputs, 8 + 4);
    EXPECT_EQ(device.GetExtensionPos1(), nullptr) << "the extension was fitted for the count";
    EXPECT_EQ(device.GetCount(), listed->GetCount());
}

INSTANTIATE_TEST_SUITE_P(
    Range, LadderCatalogueCompile,
    ::testing::Values(SLadderController{"FJ910D12", 215, 9, 115, 80, 6, 4, 8},
                      SLadderController{"FJ910D24", 215, 9, 115, 80, 6, 4, 8},
                      SLadderController{"FJ920A23", 480, 23, 219, 120, 12, 8, 16},
                      SLadderController{"FJ920D24", 480, 23, 219, 120, 12, 8, 16},
                      SLadderController{"FJ926A23", 514, 27, 253, 160, 16, 10, 16},
                      SLadderController{"FJ926D12", 514, 27, 253, 160, 16, 10, 16},
                      SLadderController{"FJ926D24", 514, 27, 253, 160, 16, 10, 16}));
