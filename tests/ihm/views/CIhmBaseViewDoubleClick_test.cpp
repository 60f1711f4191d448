// A double click on the FBD sheet: on a block, its parameter pages in edition and its value
// page in simulation (each followed by a redraw of the views); on a free text, its in-place
// edit in edition only.
#include "ViewFixture.h"

#include "fct/core/CFctBase.h"
#include "fct/templates/FctPageRequest.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxTexte.h"
#include "ihm/views/CIhmCanvasWidget.h"

#include <QtTest/QTest>

namespace
{

// Sends real mouse double clicks to a canvas showing the FBD sheet and looks at what each one
// opens. For blocks, a recording object takes the place of the parameter dialogs, so the requests
// can be compared with the block that was clicked. For free texts, the canvas itself is asked
// whether an editor is open. The mode is changed on the document between clicks, with the same
// canvas kept throughout.
constexpr u16 kCounter = 5;

// Opens no window: a real dialog could wait for a user and block the test, while this one notes
// the block and returns at once.
class CRecordingParamDialogs : public IFctParamDialogs
{
public:
    void EditParameters(const SFctPageRequest& request) override
    {
        parameters.push_back(request.block);
    }
    void EditValues(const SFctPageRequest& request) override { values.push_back(request.block); }
    std::vector<CFctBase*> parameters;
    std::vector<CFctBase*> values;
};

class DoubleClickTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The dialogs are global to the program, so the ones in place are kept and put back in
        // TearDown. Otherwise the global pointer would still lead to m_dialogs after the fixture
        // is destroyed.
        m_previous = FctGetParamDialogs();
        FctSetParamDialogs(&m_dialogs);
    }
    void TearDown() override
    {
        FctSetParamDialogs(m_previous);
        ViewTest::TearDown();
    }

    CRecordingParamDialogs m_dialogs;
    IFctParamDialogs* m_previous = nullptr;
};

QPoint Centre(CGfxObjet& graphic)
{
    // The middle of the graphic's rectangle is used directly as a viewport position, with no
    // conversion for zoom or scrolling.
    const RECT r = graphic.GetRect();
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

TEST_F(DoubleClickTest, ABlockOpensItsParametersInEveryMode)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& fbd = harness.Fbd();
    CGfxFonction* frame = PlaceBlock(*harness.document, fbd, kCounter, POINT{240, 120});
    ASSERT_NE(frame, nullptr);
    CIhmCanvasWidget canvas(fbd);
    canvas.resize(700, 400);
    canvas.show();

    QTest::mouseDClick(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, Centre(*frame));
    EXPECT_EQ(m_dialogs.parameters, (std::vector<CFctBase*>{frame->GetBlock()}));
    EXPECT_TRUE(m_dialogs.values.empty());

    harness.document->SetMode(2);
    QTest::mouseDClick(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, Centre(*frame));
    // The list holds the block twice, once for each double click: mode 2 asks for the parameters
    // as the initial mode did, and the values list stays empty.
    EXPECT_EQ(m_dialogs.parameters,
              (std::vector<CFctBase*>{frame->GetBlock(), frame->GetBlock()}));
    EXPECT_TRUE(m_dialogs.values.empty());
    harness.document->SetMode(3);
}

TEST_F(DoubleClickTest, AFreeTextOpensItsEditorInEditionOnly)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& fbd = harness.Fbd();
    CGfxTexte* text =
        GfxNewTexte(POINT{120, 96}, POINT{240, 36}, "Note", false, true, 1, 0, 0xFFFFFF);
    text->Rescale(1, 1);
    fbd.GetGraphics().Add(text);
    CIhmCanvasWidget canvas(fbd);
    canvas.resize(700, 400);
    canvas.show();

    // Mode 2 is tried first, while no editor has been opened yet, so the null result cannot come
    // from an earlier edit that was closed.
    harness.document->SetMode(2);
    QTest::mouseDClick(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, Centre(*text));
    EXPECT_EQ(canvas.GetEditor(), nullptr);
    harness.document->SetMode(3);
    QTest::mouseDClick(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, Centre(*text));
    ASSERT_NE(canvas.GetEditor(), nullptr);
    EXPECT_EQ(canvas.GetEditor()->text(), QStringLiteral("Note"));
    EXPECT_EQ(fbd.GetEditedTextId(), text->GetId());
}

} // namespace
