// Guards the check of a macro definition on its own: the pseudo-blocks it hangs on the macro's
// outputs reach the compiler and are gone afterwards, whatever the result; a check given up at
// any moment stops and joins the compile before the link lists get back exactly what they held
// (the fake compiler reads them until it is stopped, so a list or block freed too early is a
// use after free under the sanitizers); a successful check hands the execution ranks to every
// instance.
#include "MacroTestSupport.h"

#include "FakeEntries.h"
#include "dll/CDllDC41.h"
#include "fct/blocks/FctRegisterBlockClasses.h"
#include "platform/DynamicLibrary.h"
#include "platform/ProgramFolders.h"

#include <chrono>
#include <cstring>
#include <random>
#include <thread>

namespace
{

/// Every entry of every output and setpoint-output list of the definition's blocks.
std::vector<std::vector<SBlocSource*>> ListsOf(CFctMacroDef& definition)
{
    std::vector<std::vector<SBlocSource*>> lists;
    for (CFctBase* block : definition.GetBlocks())
    {
        for (int i = 0; i < block->GetOutputCount(); ++i)
        {
            const SBlocLiens* links = block->GetOutputLinks(i);
            lists.emplace_back(links->links, links->links + links->count);
        }
        for (int i = 0; i < block->GetSetpointCount(); ++i)
        {
            const SBlocLiensConsigne* links = block->GetSetpointLinks(i);
            lists.emplace_back(links->links, links->links + links->count);
        }
    }
    return lists;
}

/// Used entries of the definition's block table.
int TableCount(CFctMacroDef& definition)
{
    int count = 0;
    while (count < kDiagrammeMaxBlocks && definition.GetDiagrammeBlocks()[count] != nullptr)
    {
        ++count;
    }
    return count;
}

class MacroCheck : public MacroTest
{
protected:
    /// Two gates, 0 feeding 1, with an input, two outputs (one already linked) and a setpoint
    /// output as macro pins, and one instance.
    void SetUp() override
    {
        MacroTest::SetUp();
        definition = Definition(0x30, 2);
        Link(*definition, 0, 0, kPinOutput, 1, 0);
        Pin(*definition, 0, 1, kPinInput);
        Pin(*definition, 1, 0, kPinOutput);
        Pin(*definition, 0, 0, kPinOutput);
        Pin(*definition, 1, 0, kPinSetpoint);
        instance = Place(*definition);
        ASSERT_NE(instance, nullptr);
        ASSERT_EQ(definition->AllocDiagramme(), 1);
        ASSERT_TRUE(definition->RebuildDiagrammeTable());
    }

    void LoadCompiler(const std::string& folder)
    {
        ProgramFolders::SetProgramFolder(folder);
        ASSERT_TRUE(g_DllCompiler.Load(kCompilateurFileName));
        ProgramFolders::SetProgramFolder(std::string(J9_PROGRAM_DIR) + "/");
    }
    void TearDown() override
    {
        g_DllCompiler.Unload();
        MacroTest::TearDown();
    }

    CFctMacroDef* definition = nullptr;
    CFctMacro* instance = nullptr;
};

TEST_F(MacroCheck, AGivenUpCheckStopsTheCompileBeforeTheListsGoBack)
{
    LoadCompiler(std::string(J9_DLL_FAKES_DIR) + "/");
    using Getter = FakeCompilControl* (*)();
    auto* const control = reinterpret_cast<Getter>(
        DynamicLibrary::FindSymbol(g_DllCompiler.GetModule(), kFakeCompilControl))();
    ASSERT_NE(control, nullptr);
    control->Reset();

    std::mt19937 random(17);
    std::atomic<int> runForMs{0};
    std::atomic<int> seenPseudoBlocks{0};
    // The fake compiler walks the table and every link list it names, as a compile does,
    // until it is stopped or its time is up.
    control->SetRespond(
        [&](SFakeCompilCall& call)
        {
            const auto start = std::chrono::steady_clock::now();
            int pseudo = 0;
            while (call.interruptFlag->load() == 0 &&
                   std::chrono::steady_clock::now() - start <
                       std::chrono::milliseconds(runForMs.load()))
            {
                pseudo = 0;
                for (int k = 0; k < kDiagrammeMaxBlocks && call.diagram->blocks[k] != nullptr; ++k)
                {
                    const SBlocDiagramme& record = *call.diagram->blocks[k];
                    pseudo += record.type == CDllDC41::kMacroInputPinType ||
                              record.type == CDllDC41::kMacroOutputPinType;
                    for (int i = 0; i < record.outputCount; ++i)
                    {
                        const SBlocLiens* links = record.outputs[i].links;
                        for (int e = 0; e < links->count; ++e)
                        {
                            pseudo += links->links[e]->output == links ? 0 : 1000;
                        }
                    }
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            if (pseudo != 0)
            {
                seenPseudoBlocks.store(pseudo);
            }
            return call.interruptFlag->load() != 0 ? 53 : 0;
        });

    const std::vector<std::vector<SBlocSource*>> before = ListsOf(*definition);
    const int ownRecords = TableCount(*definition);
    int givenUp = 0;
    for (int round = 0; round < 25; ++round)
    {
        SCOPED_TRACE(round);
        runForMs = static_cast<int>(random() % 160);
        const int cancelAfterMs = static_cast<int>(random() % 80);
        services.progress = [cancelAfterMs](CDllDC42& compiler)
        {
            const auto start = std::chrono::steady_clock::now();
            while (compiler.IsCompiling() && std::chrono::steady_clock::now() - start <
                                                 std::chrono::milliseconds(cancelAfterMs))
            {
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            }
            return !compiler.IsCompiling();
        };
        const int deferred = services.deferredCommands;
        int result = -1;
        const int checked = definition->Check(&result);
        EXPECT_FALSE(g_DllCompiler.IsCompiling());
        if (checked == 0)
        {
            ++givenUp;
            EXPECT_EQ(services.deferredCommands, deferred + 1);
        }
        else
        {
            EXPECT_EQ(result, 0);
        }
        EXPECT_EQ(ListsOf(*definition), before);
        EXPECT_EQ(TableCount(*definition), ownRecords);
    }
    // The bit outputs and the word setpoint output had their pseudo-blocks, each linked back.
    EXPECT_EQ(seenPseudoBlocks.load() % 1000, 3);
    EXPECT_GT(givenUp, 0);
    control->Reset();
}

TEST_F(MacroCheck, AFailedCheckLeavesOnlyTheDefinitionsOwnBlocks)
{
    // The gates are no blocks the compiler knows: it refuses them.
    LoadCompiler(std::string(J9_PROGRAM_DIR) + "/");
    const std::vector<std::vector<SBlocSource*>> before = ListsOf(*definition);
    int result = 0;
    EXPECT_EQ(definition->Check(&result), 0);
    EXPECT_NE(result, 0);
    EXPECT_TRUE(CDllDC42::IsBlockingResult(result));
    EXPECT_EQ(sink.GetMessages().size(), 1u);
    EXPECT_EQ(ListsOf(*definition), before);
    EXPECT_EQ(TableCount(*definition), 2);
}

TEST_F(MacroCheck, ACheckedDefinitionGivesItsRanksToTheInstances)
{
    LoadCompiler(std::string(J9_DLL_FAKES_DIR) + "/");
    using Getter = FakeCompilControl* (*)();
    auto* const control = reinterpret_cast<Getter>(
        DynamicLibrary::FindSymbol(g_DllCompiler.GetModule(), kFakeCompilControl))();
    ASSERT_NE(control, nullptr);
    control->Reset();
    // The compiler writes an execution order into every record it is given.
    control->SetRespond(
        [](SFakeCompilCall& call)
        {
            for (int k = 0; k < kDiagrammeMaxBlocks && call.diagram->blocks[k] != nullptr; ++k)
            {
                call.diagram->blocks[k]->blockOrder = 10u + static_cast<u32>(k);
            }
            return call.command == COMPIL_FBD ? 0 : 1;
        });
    int result = -1;
    EXPECT_EQ(definition->Check(&result), 1);
    EXPECT_EQ(result, 0);
    for (CFctBase* inner : instance->GetInnerBlocks().GetBlocks())
    {
        const CFctBase* twin = instance->FindTwin(*inner);
        ASSERT_NE(twin, nullptr);
        EXPECT_EQ(inner->GetBlocDiagramme()->blockOrder, twin->GetBlocDiagramme()->blockOrder);
        EXPECT_GE(inner->GetBlocDiagramme()->blockOrder, 10u);
    }
    EXPECT_TRUE(services.progressTexts.empty()); // it ended within the first 100 ms
    control->Reset();
}

} // namespace
