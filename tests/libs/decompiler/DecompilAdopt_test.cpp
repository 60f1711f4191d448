// Guards the showing of a program read back: the records the decompiler rebuilds through the
// program's allocator are adopted by the program graph's blocks of the same numbers, links
// between them kept, and freed with the graph (the leak check of the test run sees every one).
#include "CompilGoldenImage.h"
#include "FctManagerTestSupport.h"
#include "FctTestBlock.h"
#include "dll/DllAllocCallback.h"
#include "libs/decompiler/CDecompilateur.h"
#include "shared/ModLogEntries.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

TEST(DecompilAdopt, AProgramReadBackIsAdoptedByTheGraphsBlocks)
{
    FctUseInstalledFrenchTexts();
    const std::string path = std::string(J9_PROGRAM_DIR) + "/" + kModLogFileName;
    void* modLog = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(modLog, nullptr) << dlerror();
    const auto logic = reinterpret_cast<ModLogLogicEntry>(dlsym(modLog, "J9DC41_MODELE_LOGIQUE"));
    ASSERT_NE(logic, nullptr);

    // The on-delay program: IN_TOR #1 -> DELAY #2 -> OUT_TOR #3.
    auto image = std::make_unique<SProgImage>();
    std::string error;
    ASSERT_TRUE(
        ReadGoldenImage(std::string(J9_TEST_DATA_DIR) + "/compiler/on_delay.hex", *image, error))
        << error;
    auto decompiled = std::make_unique<SDiagramme>();
    uint16_t detail = 0;
    SDecompilArgs args;
    args.command = DECOMPIL_PROGRAMME;
    args.diagram = decompiled.get();
    args.image = image.get();
    args.modLogModule = modLog;
    args.detail = &detail;
    args.allocBlock = DllAllocCallback;
    args.freeBlock = DllFreeCallback;
    ASSERT_EQ(CDecompilateur(args).Run(), DECOMPIL_OK);

    // Declared outside the inner scope because the blocks receive raw pointers to these models,
    // which therefore have to outlive the document and its graph.
    std::vector<std::unique_ptr<SModeleLogique>> models;
    {
        CFakeProjectDocument document;
        CFctGraphe& graph = document.graph;
        ASSERT_EQ(graph.InitDiagramme(&document), 1);
        std::vector<CTestBlock*> blocks;
        // Listed in block-number order, as the loop reads types[number - 1]: number 2 gets type 6,
        // the delay.
        const uint16_t types[] = {35, 6, 38};
        for (uint16_t number = 1; number <= 3; ++number)
        {
            uint16_t type = types[number - 1];
            auto& model = models.emplace_back(std::make_unique<SModeleLogique>());
            ASSERT_EQ(logic(MODLOG_LIT_LOGIQUE, nullptr, &type, model.get()), MODLOG_OK);
            // Nothing here deletes the block: it is handed over through AddPlain, and the vector
            // only keeps a pointer for the checks below.
            auto* block = new CTestBlock(type, model.get());
            block->SetNumber(number);
            graph.AddPlain(block);
            blocks.push_back(block);
        }
        // Taken before the adoption, which leaves the source table empty; afterwards these
        // addresses could no longer be read from it.
        const std::vector<SBlocDiagramme*> records(decompiled->blocks, decompiled->blocks + 3);
        graph.AdoptDiagramme(*decompiled);

        for (SBlocDiagramme* entry : decompiled->blocks)
            ASSERT_EQ(entry, nullptr) << "every record was taken";
        const SDiagramme& diagram = *graph.GetDiagramme();
        EXPECT_STREQ(diagram.title, "Titre");
        for (int b = 0; b < 3; ++b)
        {
            SCOPED_TRACE(b);
            EXPECT_EQ(blocks[b]->GetBlocDiagramme(), records[b]);
            EXPECT_EQ(diagram.blocks[b], records[b]);
        }
        const SBlocDiagramme& input = *blocks[0]->GetBlocDiagramme();
        const SBlocDiagramme& delay = *blocks[1]->GetBlocDiagramme();
        const SBlocDiagramme& output = *blocks[2]->GetBlocDiagramme();
        // A link is a shared address: the consumer's source must point to the very links record
        // that the feeding block's output holds.
        EXPECT_EQ(delay.inputs[0].source->output, input.outputs[0].links);
        EXPECT_EQ(output.inputs[0].source->output, delay.outputs[0].links);
        EXPECT_EQ(delay.setpoints[0].setpoint->programmed, 50);
        EXPECT_EQ(blocks[2]->GetParam(0), 1);
    }
    // Closed after the inner scope, once the graph and its blocks are gone.
    dlclose(modLog);
}
