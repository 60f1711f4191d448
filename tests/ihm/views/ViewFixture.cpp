#include "ViewFixture.h"

#include "base/BaseSubscriptions.h"
#include "fct/core/CFctBase.h"
#include "gfx/CGfxFonction.h"
#include "gfx/GfxBlockGraphics.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxRegistration.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/IDocumentViews.h"
#include "ihm/views/IhmViewFactory.h"
#include "platform/ProgramFolders.h"

SViewHarness::SViewHarness(bool ladder)
    : views(IhmCreateHeadlessViews(ladder)), document(std::make_unique<CIhmProjetDoc>())
{
    document->Attach(*views, host, dialogs);
    if (ladder)
    {
        document->SetLanguage(IFctProjectDocument::kLanguageLadder);
    }
    for (CIhmViewObject* view : views->GetViews())
    {
        static_cast<CIhmBaseView*>(view)->SetProjectDocument(document.get());
    }
}

SViewHarness::~SViewHarness()
{
    for (CIhmViewObject* view : views->GetViews())
    {
        view->ResetContents();
    }
    document.reset();
}

CIhmBaseView& SViewHarness::Fbd() const
{
    return *static_cast<CIhmBaseView*>(document->FindViewOfType(GfxViewType::kFbd));
}

void ViewTest::SetUpTestSuite()
{
    DocTest::SetUpTestSuite();
    GfxRegisterObjectTypes();
    GfxRegisterWithModel();
}

void ViewTest::TearDownTestSuite()
{
    GfxUnregisterObjectTypes();
    DocTest::TearDownTestSuite();
}

void ViewTest::SetUp()
{
    DocTest::SetUp();
    GfxInitColours();
    ProgramFolders::SetUserDataFolder(TempPath("user") + "/");
}

void ViewTest::TearDown()
{
    ProgramFolders::SetUserDataFolder("");
    DocTest::TearDown();
}

CGfxFonction* ViewTest::PlaceBlock(CIhmProjetDoc& document, CIhmBaseView& view, u16 type, POINT at)
{
    CFctBase* block = AddBlock(document, type);
    if (block == nullptr)
    {
        return nullptr;
    }
    CGfxFonction* frame = GfxCreateGraphics(*block);
    frame->MoveTo(at);
    frame->SetZoom(view.GetZoomNum(), view.GetZoomDen());
    view.GetGraphics().Add(frame);
    CBaseGestObjet hanging(false);
    BaseCollectSubscribers(frame, &hanging, 0xFFFF, 0);
    for (POSITION position = hanging.GetHeadPosition(); position != nullptr;)
    {
        view.GetGraphics().Add(hanging.GetNext(position));
    }
    return frame;
}
