// Guards the batch compile's handling of what the compiler answers: a blocking result (52)
// logged with nothing saved, a sequence warning (72) saved, the cycle adjustment (37037) and
// the question after a sequence warning (38021) answered No without waiting and logged, and a
// failed file never stopping the next one from being compiled and saved.
#include "../../platform/TemporaryFolder.h"
#include "BatchProjects.h"
#include "FakeControl.h"
#include "FakeEntries.h"

#include "app/IhmMessages.h"
#include "app/core/CAppBatchCompiler.h"
#include "base/BaseSubscriptions.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevJ9.h"
#include "dll/CDllDC42.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxFonction.h"
#include "gfx/GfxBlockGraphics.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmHeadlessDialogs.h"
#include "ihm/doc/CIhmHeadlessHost.h"
#include "ihm/doc/CIhmHeadlessViews.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/CIhmBaseView.h"
#include "ihm/views/IhmViewFactory.h"
#include "platform/Cp1252.h"
#include "platform/DynamicLibrary.h"
#include "shared/CompilateurEntry.h"
#include "shared/SCompilRapport.h"
#include "shared/SDiagramme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace BatchProjects;

namespace
{

/// "...Voulez-vous ajuster le temps de cycle du contrôleur à %d * %d ms ?..."
constexpr unsigned kTextAdjustCycle = 37037;
/// "Voulez-vous continuer ?"
constexpr unsigned kTextGoOn = 38021;

std::unique_ptr<TemporaryFolder> g_SuiteFolder;
std::vector<u8> g_Project31; ///< input, on-delay, output, active watchdog; version 31

class BatchCompiler : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        setenv("LANG", "fr_FR.UTF-8", 1);
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        unsetenv("LANGUAGE");
        g_SuiteFolder = std::make_unique<TemporaryFolder>();
        fs::create_directories(*g_SuiteFolder / "data/");
        ASSERT_TRUE(StartRuntime(*g_SuiteFolder / "data/"));
        const std::string scratch = *g_SuiteFolder / "scratch.pj9";
        // The watchdog acts: a too slow program asks before its cycle is changed.
        ASSERT_TRUE(Write(scratch,
                          [](CIhmProjetDoc& document)
                          {
                              document.GetGraphe()->GetDiagramme()->watchdogAction = 1;
                              document.GetGraphe()->GetDiagramme()->cycleFactor = 1;
                              return AddOnDelay(document);
                          }));
        g_Project31 = AsVersion31(ReadBytes(scratch));
        ASSERT_FALSE(g_Project31.empty());
    }
    static void TearDownTestSuite()
    {
        StopRuntime();
        g_SuiteFolder.reset();
    }
    void SetUp() override
    {
        m_previousFolder = fs::current_path();
        fs::current_path(m_work.Path());
        ASSERT_TRUE(g_DllCompiler.Load(std::string(J9_DLL_FAKES_DIR) + "/J9DC42_Compilateur.so"));
        using Getter = FakeCompilControl* (*)();
        auto getter = reinterpret_cast<Getter>(
            DynamicLibrary::FindSymbol(g_DllCompiler.GetModule(), "GetFakeCompilControl"));
        ASSERT_NE(getter, nullptr);
        m_control = getter();
        m_control->Reset();
    }
    void TearDown() override
    {
        // Batch mode off again also forgets the failures it logged.
        IhmSetBatchMode(false);
        g_DllCompiler.Load("J9DC42_Compilateur.so");
        fs::current_path(m_previousFolder);
    }

    std::vector<std::string> LogLines() const
    {
        std::ifstream in(m_work / "Erreur.txt", std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(Cp1252ToUtf8(line));
        return lines;
    }
    bool Logged(const std::string& text) const
    {
        const std::vector<std::string> lines = LogLines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line)
                           { return line.find(text) != std::string::npos; });
    }
    static std::string Text(unsigned id) { return Cp1252ToUtf8(IhmLoadString(id)); }

    TemporaryFolder m_work;
    fs::path m_previousFolder;
    FakeCompilControl* m_control = nullptr;
};

/// A generation pass that finds the program too slow by the report's times, once.
std::function<int(SFakeCompilCall&)> TooSlow(int checkResult, u32 resourceState)
{
    return [=](SFakeCompilCall& call)
    {
        if (call.command != COMPIL_FBD_SANS_VERIF)
            return checkResult;
        call.report->cycleCost = 90000;
        call.report->cycleAvailable = 10000;
        call.report->programStatus = resourceState;
        return static_cast<int>(COMPIL_ERR_PERFORMANCES);
    };
}

TEST_F(BatchCompiler, WhatTheCompilerAnswersDecidesTheSaveAndTheStatus)
{
    struct Case
    {
        const char* name;
        std::function<int(SFakeCompilCall&)> respond;
        bool saved;
        int status;
        unsigned loggedText; ///< a text the run logs, 0 when none is fixed
    };
    const Case cases[] = {
        {"blocking result 52",
         [](SFakeCompilCall& call) { return call.command == COMPIL_FBD_SANS_VERIF ? 0 : 52; },
         false, 1, 0},
        {"sequence warning 72",
         [](SFakeCompilCall& call) { return call.command == COMPIL_FBD_SANS_VERIF ? 0 : 72; }, true,
         0, 0},
        {"cycle adjustment answered No", TooSlow(0, 1), true, 1, kTextAdjustCycle},
        {"exceeded resource after a sequence warning: go on? No", TooSlow(72, 3), false, 1,
         kTextGoOn},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        IhmSetBatchMode(false);
        fs::remove(m_work / "Erreur.txt");
        const std::string path = m_work / "project.pj9";
        const std::string next = m_work / "next.pj9";
        WriteBytes(path, g_Project31);
        WriteBytes(next, g_Project31);
        // The first file gets the case's answers, the next one a clean compile.
        auto files = std::make_shared<int>(0);
        std::function<int(SFakeCompilCall&)> respond = c.respond;
        m_control->SetRespond(
            [files, respond](SFakeCompilCall& call)
            {
                if (call.command != COMPIL_FBD_SANS_VERIF &&
                    call.command != COMPIL_VERIFIE_ETENDU && call.command != COMPIL_VERIFIE)
                    return 0;
                if (call.command != COMPIL_FBD_SANS_VERIF)
                    ++*files;
                return *files == 1 ? respond(call) : 0;
            });

        CAppBatchCompiler compiler(Catalogue(), m_work.Path(), IhmCreateHeadlessViews);
        EXPECT_EQ(compiler.Run({path, next}), c.status);
        EXPECT_EQ(ReadBytes(path) != g_Project31, c.saved);
        EXPECT_NE(ReadBytes(next), g_Project31) << "the next file is saved";
        if (c.loggedText != 0)
        {
            EXPECT_TRUE(Logged(Text(c.loggedText).substr(0, 40)));
        }
        EXPECT_EQ(LogLines().front(), path);
    }
}

/// The FBD sheet of a project's views.
CIhmBaseView* FbdSheet(CIhmHeadlessViews& views)
{
    for (CIhmViewObject* view : views.GetViews())
    {
        if (view->GetType() == GfxViewType::kFbd)
            return dynamic_cast<CIhmBaseView*>(view);
    }
    return nullptr;
}

/// The number of graphics on the FBD sheet of the project saved at path, read back through
/// views that keep them; -1 when it cannot be opened.
int SheetGraphicsOf(const std::string& path)
{
    std::unique_ptr<CIhmHeadlessViews> views = IhmCreateHeadlessViews(false);
    CIhmHeadlessHost host;
    host.catalogue = &Catalogue();
    CIhmHeadlessDialogs dialogs;
    CIhmProjetDoc document;
    document.Attach(*views, host, dialogs);
    CIhmBaseView* sheet = FbdSheet(*views);
    const bool opened = sheet != nullptr && document.OnOpenDocument(path);
    const int count = opened ? static_cast<int>(sheet->GetGraphics().GetCount()) : -1;
    document.OnCloseDocument();
    return count;
}

TEST_F(BatchCompiler, ACompiledAndSavedProjectKeepsTheGraphicsOfItsSheet)
{
    const std::string path = m_work / "drawn.pj9";
    {
        std::unique_ptr<CIhmHeadlessViews> views = IhmCreateHeadlessViews(false);
        CIhmHeadlessHost host;
        host.catalogue = &Catalogue();
        CIhmHeadlessDialogs dialogs;
        CIhmProjetDoc document;
        document.Attach(*views, host, dialogs);
        auto* controller =
            dynamic_cast<CDevJ9*>(Catalogue().FindDevice(kController, CDevJ9::kTypeCode));
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(document.OnNewDocument());
        ASSERT_TRUE(document.ApplyControllerChoice(*controller, false));
        ASSERT_TRUE(AddOnDelay(document));
        CIhmBaseView* sheet = FbdSheet(*views);
        ASSERT_NE(sheet, nullptr);
        // Each block framed on the sheet with what hangs on its frame, as a drop leaves it.
        int x = 40;
        CFctGraphe& graph = *document.GetGraphe();
        for (POSITION at = graph.GetHeadPosition(); at != nullptr;)
        {
            auto* block = dynamic_cast<CFctBase*>(graph.GetNext(at));
            ASSERT_NE(block, nullptr);
            CGfxFonction* frame = GfxCreateGraphics(*block);
            ASSERT_NE(frame, nullptr);
            frame->MoveTo({x, 60});
            sheet->GetGraphics().Add(frame);
            CBaseGestObjet hanging(false);
            BaseCollectSubscribers(frame, &hanging, 0xFFFF, 0);
            for (POSITION h = hanging.GetHeadPosition(); h != nullptr;)
                sheet->GetGraphics().Add(hanging.GetNext(h));
            x += 120;
        }
        ASSERT_TRUE(document.OnSaveDocument(path));
        document.OnCloseDocument();
    }
    const int drawn = SheetGraphicsOf(path);
    ASSERT_GE(drawn, 3) << "three block frames and what hangs on them";

    CAppBatchCompiler compiler(Catalogue(), m_work.Path(), IhmCreateHeadlessViews);
    EXPECT_TRUE(compiler.CompileFile(path));
    EXPECT_EQ(SheetGraphicsOf(path), drawn) << "the sheet is saved as it was read";
}

} // namespace
