// The in-place editor of a sheet's texts, driven as a person would: typed keys then Enter
// commit the text as one undo step "Changer texte" that the undo takes back; Escape, or an edit
// that gives the same text back, leaves the text and the undo history alone; losing the focus
// commits; the text's own limit and alignment hold in the editor; a letter typed over a ladder
// comment edits the rung's line comment. The screenshot shows an editor open over a free text.
#include "LdViewFixture.h"

#include "gfx/CGfxTexte.h"
#include "gfx/GfxClassCodes.h"
#include "ihm/dialogs/CIhmCtrlColorEdit.h"

#include <QLineEdit>

namespace
{

// Opens the in-place editor on a text, sends it Qt key and mouse events, then checks the text in
// the model, the undo depth and whether the editor is gone. TextEditTest works on one free text of
// an FBD sheet; the last test uses the ladder fixture and starts from a character given to the
// view. The undo depth is read before the edit ends and compared afterwards, so a commit shows as
// exactly one more step and a cancelled or unchanged edit as none. An undo rebuilds the text
// object, so the tests look it up again instead of keeping a pointer.
constexpr u32 kTextChangeText = 39022;

class TextEditTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        m_harness = std::make_unique<SViewHarness>();
        ASSERT_TRUE(m_harness->NewProject());
        m_canvas = std::make_unique<CIhmCanvasWidget>(m_harness->Fbd());
        m_canvas->resize(700, 400);
        m_canvas->show();
    }
    void TearDown() override
    {
        // The canvas was built on a view that belongs to the harness, so it has to go first.
        m_canvas.reset();
        m_harness.reset();
        ViewTest::TearDown();
    }

    CIhmBaseView& Fbd() { return m_harness->Fbd(); }
    CIhmProjetDoc& Document() { return *m_harness->document; }

    /// A free text on the FBD sheet.
    CGfxTexte& AddText(const std::string& text, u32 style = CGfxTexte::kDefaultEditStyle,
                       u32 limit = 0)
    {
        CGfxTexte* free =
            GfxNewTexte(POINT{120, 96}, POINT{240, 36}, text, false, true, 1, 0, 0xC0FFFF);
        free->SetEditStyle(style, limit);
        u8 num = 1;
        u8 den = 1;
        // The text is scaled to the view's current zoom before it joins the sheet.
        Fbd().GetZoom(num, den);
        free->Rescale(num, den);
        Fbd().GetGraphics().Add(free);
        return *free;
    }
    /// The free text of the sheet (after an undo, the one rebuilt).
    CGfxTexte* FindText()
    {
        // The search stops at the first free text in sheet order, which is enough because each
        // test adds only one.
        for (POSITION position = Fbd().GetGraphics().GetHeadPosition(); position != nullptr;)
        {
            if (auto* text = dynamic_cast<CGfxTexte*>(Fbd().GetGraphics().GetNext(position)))
            {
                return text;
            }
        }
        return nullptr;
    }
    CIhmCtrlColorEdit* Begin(CGfxTexte& text, const std::string& typed = std::string())
    {
        const SGfxFont font = Fbd().GetFontNormal();
        // An empty typed string opens the editor on the present text, while a non-empty one
        // replaces it. The expectation does not stop the test, so callers check the returned
        // editor for null before using it.
        EXPECT_TRUE(text.BeginInPlaceEdit(&font, &Fbd(), typed));
        return m_canvas->GetEditor();
    }

    std::unique_ptr<SViewHarness> m_harness;
    std::unique_ptr<CIhmCanvasWidget> m_canvas;
};

TEST_F(TextEditTest, EnterCommitsTheTypedTextAsOneUndoStepThatTheUndoTakesBack)
{
    AddText("Pompe");
    const int depth = Document().GetUndoDepth();
    CIhmCtrlColorEdit* editor = Begin(*FindText());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("Pompe"));
    EXPECT_EQ(editor->selectedText(), QStringLiteral("Pompe")) << "all of it selected";
    EXPECT_NE(Fbd().GetEditedTextId(), 0u);

    // The whole text is selected on opening, so the next key would replace it. Moving the cursor
    // to the end drops the selection, and the typed keys give "Pompe 2" instead of " 2".
    editor->end(false);
    QTest::keyClicks(editor, " 2");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(m_canvas->GetEditor(), nullptr);
    // The line edit must also be gone from the viewport's children as soon as the key is handled,
    // not just forgotten by the canvas.
    EXPECT_EQ(m_canvas->viewport()->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(Fbd().GetEditedTextId(), 0u);
    EXPECT_EQ(FindText()->GetText(), "Pompe 2");
    EXPECT_EQ(Document().GetUndoDepth(), depth + 1);
    EXPECT_EQ(Document().GetUndoLabel(), IhmLoadString(kTextChangeText));

    ASSERT_TRUE(Document().Undo());
    ASSERT_NE(FindText(), nullptr);
    EXPECT_EQ(FindText()->GetText(), "Pompe");
}

TEST_F(TextEditTest, EscapeAndAnUnchangedTextLeaveTheTextAndTheUndoHistoryAlone)
{
    AddText("Vanne");
    const int depth = Document().GetUndoDepth();

    CIhmCtrlColorEdit* editor = Begin(*FindText());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "Moteur");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(m_canvas->GetEditor(), nullptr);
    EXPECT_EQ(FindText()->GetText(), "Vanne");
    EXPECT_EQ(Document().GetUndoDepth(), depth);

    // Typed over with the same text: modified, yet nothing changes.
    editor = Begin(*FindText());
    ASSERT_NE(editor, nullptr);
    // These keys replace the selected text with an identical one, so isModified is true although
    // the content is the same. The unchanged depth shows that the commit compares the texts and
    // does not rely on that flag.
    QTest::keyClicks(editor, "Vanne");
    EXPECT_TRUE(editor->isModified());
    QTest::keyClick(editor, Qt::Key_Enter);
    EXPECT_EQ(FindText()->GetText(), "Vanne");
    EXPECT_EQ(Document().GetUndoDepth(), depth);

    // Opened and closed without a key.
    editor = Begin(*FindText());
    ASSERT_NE(editor, nullptr);
    // Tab ends the edit too, and with nothing typed it adds no undo step.
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(m_canvas->GetEditor(), nullptr);
    EXPECT_EQ(Document().GetUndoDepth(), depth);
}

TEST_F(TextEditTest, AKeyThatStartsTheEditReplacesTheTextAndAPressOnTheSheetCommitsIt)
{
    AddText("Alarme");
    CIhmCtrlColorEdit* editor = Begin(*FindText(), "N");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("N"));
    // The cursor stands after the first letter, so the following keys extend it to Niveau instead
    // of overwriting it.
    EXPECT_EQ(editor->cursorPosition(), 1);
    QTest::keyClicks(editor, "iveau");
    const int depth = Document().GetUndoDepth();
    // The text covers x 120 to 360 and y 96 to 132, so this point lies on the sheet well outside
    // it but inside the 700 by 400 canvas.
    QTest::mouseClick(m_canvas->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 350));
    EXPECT_EQ(m_canvas->GetEditor(), nullptr);
    EXPECT_EQ(FindText()->GetText(), "Niveau");
    EXPECT_EQ(Document().GetUndoDepth(), depth + 1);
}

TEST_F(TextEditTest, LosingTheFocusCommitsTheEdit)
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    // The canvas and the other field share one window so that the focus can pass between them; the
    // field sits at y 420, below the 400 high canvas.
    m_canvas->setParent(&window);
    other->move(0, 420);
    window.resize(720, 460);
    window.show();
    window.activateWindow();
    // Qt gives keyboard focus only within an active window, so without this wait the focus check
    // and the loss of focus below would depend on timing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    AddText("Four");
    CIhmCtrlColorEdit* editor = Begin(*FindText());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->hasFocus());
    QTest::keyClicks(editor, "Cuve");
    other->setFocus();
    EXPECT_EQ(m_canvas->GetEditor(), nullptr);
    EXPECT_EQ(FindText()->GetText(), "Cuve");
    // A QWidget deletes its children, but m_canvas owns this one. It is detached before the local
    // window is destroyed, so that it is deleted only once, in TearDown.
    m_canvas->setParent(nullptr);
}

TEST_F(TextEditTest, TheTextsLimitAndAlignmentHoldInTheEditor)
{
    constexpr u32 kCentred = 0x1;
    AddText("Ab", kCentred, 4);
    CIhmCtrlColorEdit* editor = Begin(*FindText());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->maxLength(), 4);
    EXPECT_TRUE(editor->alignment() & Qt::AlignHCenter);
    editor->end(false);
    QTest::keyClicks(editor, "cdef");
    // Two characters are already there and the limit is 4, so only c and d of the four typed
    // letters are taken. The editor itself refuses the rest; nothing is cut at the commit.
    EXPECT_EQ(editor->text(), QStringLiteral("Abcd"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(FindText()->GetText(), "Abcd");
}

TEST_F(TextEditTest, ScreenshotOfAnEditorOverAFreeText)
{
    AddText("Consigne de temp\xE9rature"); // Windows-1252, as the model keeps texts
    Fbd().Redraw(false);
    CIhmCtrlColorEdit* editor = Begin(*FindText());
    ASSERT_NE(editor, nullptr);
    editor->end(false);
    QTest::keyClicks(editor, " haute");
    // Saving an image does not create missing folders, so the target folder is made first.
    QDir().mkpath(J9_SCREENSHOT_DIR);
    EXPECT_TRUE(m_canvas->grab().save(J9_SCREENSHOT_DIR "/views_text_in_place_editor.png", "PNG"));
}

TEST_F(LdEditViewTest, ALetterTypedOverACommentEditsTheRungsLineCommentInOneStep)
{
    Build(4);
    Sheet().SetLineComment(1, "Pompe");
    QTest::mouseMove(m_canvas->viewport(), Centre(&Cell(0, 1)));
    // The pointer is left over the comment of rung 1 before the character is sent, since
    // HandleChar receives no position of its own.
    QTest::mouseMove(m_canvas->viewport(), Centre(Sheet().GetCommentCell(1)));
    ASSERT_TRUE(m_view->HandleChar('M', 0));
    // The cast also gives null when no line edit was found, so the assertion below covers both a
    // missing editor and one of another class.
    auto* editor = dynamic_cast<CIhmCtrlColorEdit*>(m_canvas->viewport()->findChild<QLineEdit*>());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("M"));
    QTest::keyClicks(editor, "oteur");
    // The depth is read once the letters are typed, so the single extra step expected below comes
    // from the Return key alone.
    const int depth = Document().GetUndoDepth();
    QTest::keyClick(editor, Qt::Key_Return);
    // The comment behind the cell's pointer and the text the cell itself holds are read
    // separately, as a commit has to bring both up to date.
    EXPECT_EQ(*Sheet().GetCommentCell(1)->GetComment(), "Moteur");
    EXPECT_EQ(Sheet().GetCommentCell(1)->GetText(), "Moteur");
    EXPECT_EQ(Document().GetUndoDepth(), depth + 1);
    EXPECT_EQ(Document().GetUndoLabel(), IhmLoadString(kTextChangeText));
}

} // namespace
