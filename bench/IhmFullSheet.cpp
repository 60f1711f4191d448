/*
 * Sets up the shared fixture of the document benchmarks: a project on headless views, the
 * process-wide registrations, and a sheet of 255 gates. BenchLoadProgram comes before any sheet is
 * built, because blocks are created by type number from the classes it registers. The build then
 * works in two passes, first blocks with their frames and pins, then links between the collected
 * pins. Model objects go to the document's graph, drawn ones to the FBD view's graphics.
 */
#include "IhmFullSheet.h"

#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"
#include "base/BaseSubscriptions.h"
#include "dll/CDllDC41.h"
#include "fct/blocks/FctRegisterBlockClasses.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/diagram/FctObjectTypes.h"
#include "fct/macro/CFctMacroDef.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/GfxBlockGraphics.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxRegistration.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/IhmDocumentObjectTypes.h"
#include "ihm/views/CIhmBaseView.h"
#include "ihm/views/IhmViewFactory.h"
#include "platform/ProgramFolders.h"
#include "shared/ModLogEntries.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

constexpr int kBlocks = 255;
/// The two-input gate.
constexpr u16 kGateType = 3;
constexpr int kColumns = 15;

} // namespace

SBenchProject::SBenchProject() : views(IhmCreateHeadlessViews(false))
{
    // Members are destroyed in reverse order of declaration, so the document goes before the
    // dialogs, host and views attached here.
    document.Attach(*views, host, dialogs);
    for (CIhmViewObject* view : views->GetViews())
    {
        static_cast<CIhmBaseView*>(view)->SetProjectDocument(&document);
    }
}

void BenchLoadProgram()
{
    static bool done = false;
    if (done)
    {
        return;
    }
    // Set before the work starts, so the registrations below run at most once per process.
    done = true;
    ProgramFolders::SetProgramFolder(std::string(J9_PROGRAM_DIR) + "/");
    g_DllModLog.Load(kModLogFileName);
    FctRegisterBuiltInBlockClasses();
    FctRegisterMacroClasses();
    FctRegisterObjectTypes();
    IhmRegisterDocumentObjectTypes();
    GfxRegisterObjectTypes();
    GfxRegisterWithModel();
}

void BenchLoadTextsAndColours()
{
    g_Ressources.SetLanguage(0);
    g_Ressources.SetModule(CLanguageModule::Load(std::string(J9_PROGRAM_DIR) + "/", 0));
    GfxInitColours();
}

CIhmBaseView& BenchFbdView(SBenchProject& project)
{
    for (CIhmViewObject* view : project.views->GetViews())
    {
        if (view->GetType() == GfxViewType::kFbd)
        {
            return *static_cast<CIhmBaseView*>(view);
        }
    }
    // The result is a reference and cannot express "not found", so a project without an FBD view
    // ends the process.
    std::abort();
}

// Each block framed with its pins, each input linked from an output of the block before it (the
// first from the last).
void BenchBuildFullSheet(SBenchProject& project)
{
    project.document.OnNewDocument();
    project.document.InitialiseViews();
    CIhmBaseView& view = BenchFbdView(project);
    CFctGraphe& graph = *project.document.GetGraphe();
    // Pins are collected over the whole grid before linking, since the first input takes the last
    // output, which exists only once the block loop ends.
    std::vector<CGfxConnexion*> inputs;
    std::vector<CGfxConnexion*> outputs;
    for (int i = 0; i < kBlocks; ++i)
    {
        CFctBase* block = FctNewBlock(kGateType);
        block->LoadModele();
        block->AllocBlocDiagramme();
        graph.AddBlock(block, true);
        CGfxFonction* frame = GfxCreateGraphics(*block);
        // Fifteen columns give 17 full rows: block 17 is in column 2, row 1, at (312, 132), and
        // block 254 at (1896, 1392).
        frame->MoveTo(POINT{48 + 132 * (i % kColumns), 48 + 84 * (i / kColumns)});
        view.GetGraphics().Add(frame);
        CBaseGestObjet hanging(false);
        BaseCollectSubscribers(frame, &hanging, 0xFFFF, 0);
        for (POSITION at = hanging.GetHeadPosition(); at != nullptr;)
        {
            CBaseObjet* object = hanging.GetNext(at);
            view.GetGraphics().Add(object);
            // Whatever hangs on the frame is drawn, but only connection pins take part in linking.
            if (auto* pin = dynamic_cast<CGfxConnexion*>(object))
            {
                (pin->IsInput() ? inputs : outputs).push_back(pin);
            }
        }
    }
    // With no outputs the modulo below would divide by zero, so the loop does not start.
    for (std::size_t i = 0; i < inputs.size() && !outputs.empty(); ++i)
    {
        const std::size_t from = (i + outputs.size() - 1) % outputs.size();
        if (CGfxLien* link = GfxNewLink(outputs[from], inputs[i], true))
        {
            view.GetGraphics().Add(link);
        }
    }
}
