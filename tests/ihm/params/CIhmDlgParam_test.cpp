// Guards the block parameter dialog's protocol over a real document: the later page wins a
// shared name, a tab never opened stores what it loaded, one refusing page keeps the dialog and
// every page is still asked, a field out of range refuses OK (it never reaches the block),
// letters then Cancel show no message, Escape cancels from any page; the tab titles; and the
// undo steps that OK records ("Changer texte" for a comment alone, "Paramètres" only when a
// parameter changes too, none when nothing changed, for every block type).

#include "ParamDialogFixture.h"

#include "FctTestBlock.h"
#include "app/IhmDataExchange.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/templates/FctTypeTable.h"
#include "gfx/CGfxFonction.h"
#include "ihm/params/CIhmParamCommun.h"
#include "ihm/params/CIhmParamPropPage.h"
#include "ihm/params/CIhmParamPropSheet.h"
#include "ihm/params/CIhmSpinBox.h"
#include "platform/Cp1252.h"
#include "platform/ProgramFolders.h"
#include "shared/FCTMET_DES_PARAM.h"
#include "shared/IParamPage.h"
#include "shared/SModeleLogique.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include <cstring>
#include <optional>

namespace
{

/// A parameter page with one numeric field bound to one named parameter.
class CFakePage : public CIhmParamPropPage
{
public:
    // Plain data with no block or widget in it, so the case tables further down can hold specs by
    // value; the pages are made from them later, once a block exists.
    struct SSpec
    {
        // An index into the params of the block's model. The constructor uses it unchecked, so it
        // must name a parameter the type really has.
        int param = 0; ///< the block's parameter the field holds
        int minimum = 0;
        int maximum = 100;
        // The answer Validate gives. It shows no message, unlike a number out of range, which OnOK
        // refuses with one.
        bool validates = true;
        std::optional<s32> stores; ///< stored whatever the field holds
        EIhmTabPage kind = EIhmTabPage::kOther;
    };

    // The page is bound to the parameter's name, not its index, and keeps the model's own string
    // pointer, so the model must outlive the page. No widget is made here: field stays null until
    // OnInitDialog.
    CFakePage(const SSpec& spec, CFctBase& block)
        : m_spec(spec), m_key(block.GetModele()->params[spec.param].name)
    {
    }

    // Fills value before the field exists; OnInitDialog then shows it. A record without the
    // parameter gives -1, the same as a page never loaded. For the first page of a new Timer(),
    // value becomes 10.
    void LoadParams(const FCTMET_DES_PARAM& record) override
    {
        const int index = Find(record);
        value = index >= 0 ? record.params[index].value : -1;
        loaded = value;
    }
    // Writes one slot and leaves the rest of the shared record alone, so two pages on the same
    // name overwrite each other in the order they are called. Only an accepted OnOK changes value
    // after loading, so a page never opened writes back the number it read.
    void StoreParams(FCTMET_DES_PARAM& record) override
    {
        const int index = Find(record);
        if (index >= 0)
        {
            record.params[index].value = m_spec.stores ? *m_spec.stores : value;
        }
    }
    // Counts the calls, so a test can tell that this page was asked although an earlier one had
    // already refused.
    bool Validate() override
    {
        ++validated;
        return m_spec.validates;
    }
    // Checks in a fixed order: cancelled, then number, then range. value is written last, so a
    // refused entry leaves the loaded number in place. It reads field, so it must only run on a
    // page that has been opened.
    bool OnOK() override
    {
        // Without this test, leaving the dialog by Cancel with "12a" in the field would reach the
        // parse below and show its message.
        if (IsCancelled())
        {
            return true;
        }
        bool number = false;
        // toInt gives 0 for letters and for an empty field, which is also a valid entry here; only
        // the flag tells the two apart.
        const int read = field->text().toInt(&number);
        if (!number)
        {
            IhmMessageBoxId(kPromptParseInt, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        // Both limits belong to the range: with the defaults 0 and 100, an entry of 100 passes and
        // 400 is refused.
        if (read < m_spec.minimum || read > m_spec.maximum)
        {
            IhmMessageBox(IhmIntRangePrompt(m_spec.minimum, m_spec.maximum),
                          MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        value = read;
        return true;
    }
    EIhmTabPage GetTabKind() const override { return m_spec.kind; }

    int value = -1;
    int loaded = -1;
    int validated = 0;
    // Null until the tab is first opened; a test must bring the page to the front before typing
    // into it. The page owns it as its Qt parent.
    QLineEdit* field = nullptr;

private:
    // Runs after LoadParams, since the text of the field is taken from value once and is not
    // refreshed afterwards.
    void OnInitDialog() override
    {
        auto* layout = new QVBoxLayout(this);
        field = new QLineEdit(QString::number(value), this);
        layout->addWidget(field);
    }
    // The used slots end at the first null name or at kBlocMaxParams, whichever comes first. Names
    // are compared by their text, so the record need not share the model's pointers. Returns -1
    // when the name is not there.
    int Find(const FCTMET_DES_PARAM& record) const
    {
        for (int i = 0; i < kBlocMaxParams && record.params[i].name != nullptr; ++i)
        {
            if (std::strcmp(record.params[i].name, m_key) == 0)
            {
                return i;
            }
        }
        return -1;
    }

    SSpec m_spec;
    // Borrowed from the block's model, never freed here.
    const char* m_key;
};

using Spec = CFakePage::SSpec;

Spec Page(int param)
{
    Spec spec;
    spec.param = param;
    return spec;
}

// OnOK still checks the text of the field, but the record receives this fixed value. A change can
// thus be made without typing, and two pages can disagree about one parameter.
Spec Stores(int param, s32 value)
{
    Spec spec = Page(param);
    spec.stores = value;
    return spec;
}

// Refuses through Validate alone: the field still takes a good number and no message appears.
Spec Refuses(int param)
{
    Spec spec = Page(param);
    spec.validates = false;
    return spec;
}

// Differs from Page only in its kind, which decides the title of the tab.
Spec TimeSwitch(int param)
{
    Spec spec = Page(param);
    spec.kind = EIhmTabPage::kTimeSwitch;
    return spec;
}

// Sends real key events instead of calling setText, so the entry passes through the same key
// handling as a user's. The old text is selected and deleted first; otherwise the new digits would
// be added to it.
void Retype(QLineEdit* edit, const char* text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// A real mouse click on the button, so the dialog may stay open afterwards: the refusing cases
// rely on that and check isVisible themselves.
void ClickOk(CIhmDlgParam& dialog)
{
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
}

// Numbers of block types, as AddBlock and PlaceBlock take them. The dialog also uses this number
// as its help topic.
constexpr u16 kTimerAc = 6;
constexpr u16 kDiscreteInput = 35;

class DlgParamTest : public ParamDialogTest
{
protected:
    /// A timer with its two delays at 10 and 20.
    CFctBase& Timer()
    {
        CFctBase* block = AddBlock(doc(), kTimerAc);
        EXPECT_NE(block, nullptr);
        // The two delays differ on purpose in the tests' eyes: a value written to the wrong slot
        // shows up against the expected 10 and 20.
        block->SetParam(0, 10);
        block->SetParam(1, 20);
        return *block;
    }
    /// The block's pages made from the specs, shown in its parameter dialog.
    void Edit(CFctBase& block, const std::vector<CFakePage::SSpec>& specs,
              std::function<void(CIhmDlgParam&, std::vector<std::unique_ptr<CFakePage>>&)> drive)
    {
        // The pages belong to the fixture, which lends raw pointers to the dialog. They are kept
        // after Edit returns and dropped when the next Edit begins, so no test may hold a page
        // pointer across two calls.
        pages.clear();
        for (const CFakePage::SSpec& spec : specs)
        {
            pages.push_back(std::make_unique<CFakePage>(spec, block));
        }
        std::vector<IFctParamPage*> list;
        for (auto& page : pages)
        {
            list.push_back(page.get());
        }
        // The driver must be registered before EditParameters, which opens the dialog it waits
        // for. It holds its own copy of drive and reaches the pages through the fixture.
        WhenShown([this, drive](CIhmDlgParam& dialog) { drive(dialog, pages); });
        block.EditParameters("Timer", list);
    }

    std::vector<std::unique_ptr<CFakePage>> pages;
};

using Pages = std::vector<std::unique_ptr<CFakePage>>;

// One row of the protocol test: the pages to build, what the user does in the dialog, and the
// state of the block afterwards.
struct SProtocolCase
{
    const char* name;
    std::vector<CFakePage::SSpec> pages;
    std::function<void(CIhmDlgParam&, Pages&)> drive;
    // The value expected in the block once the dialog is done, from a start of 10 here and 20 in
    // param1.
    s32 param0;
    s32 param1;
    // How many steps the dialog adds to the undo history, not the depth of the whole history.
    int undoSteps;
    // Whether at least one message was shown; the text and the number of messages are not
    // compared.
    bool messages;
};

// Rows that refuse or cancel expect 10, 20 and no undo step, the state Timer() builds. In the
// first row both pages write parameter 0 into one record, first 5 and then 7, so the block gets 7,
// and the two writes still make a single undo step.
const SProtocolCase kProtocolCases[] = {
    {"the later page wins a shared name",
     {Stores(0, 5), Stores(0, 7)},
     [](CIhmDlgParam& dialog, Pages&) { ClickOk(dialog); },
     7,
     20,
     1,
     false},
    {"a tab never opened stores what it loaded",
     {Page(0), Page(1)},
     [](CIhmDlgParam& dialog, Pages& pages)
     {
         // The dialog opens with the first block page in front, so pages[0] already has its field
         // while pages[1] has not been opened.
         EXPECT_FALSE(pages[1]->IsInitialised());
         Retype(pages[0]->field, "9");
         ClickOk(dialog);
         // OK must not open the tab just to store it. The page hands back the 20 it loaded, which
         // is why param1 is expected unchanged.
         EXPECT_FALSE(pages[1]->IsInitialised());
     },
     9,
     20,
     1,
     false},
    {"one refusal keeps the dialog and every page is asked",
     {Refuses(0), Page(1)},
     [](CIhmDlgParam& dialog, Pages& pages)
     {
         // 9 is a valid entry, so the refusal can come from Validate alone; the block keeps 10
         // because nothing is written when one page refuses.
         Retype(pages[0]->field, "9");
         ClickOk(dialog);
         EXPECT_TRUE(dialog.isVisible());
         EXPECT_EQ(pages[0]->validated, 1);
         // A loop that stopped at the first refusal would leave this count at 0.
         EXPECT_EQ(pages[1]->validated, 1);
     },
     10,
     20,
     0,
     false},
    {"a number out of range refuses OK",
     {Page(0), Page(1)},
     [](CIhmDlgParam& dialog, Pages& pages)
     {
         // Tab 0 is the common page, so pages[1] sits at index 2. Opening it creates its field,
         // which the next line needs.
         dialog.GetSheet().setCurrentIndex(2);
         Retype(pages[1]->field, "400");
         ClickOk(dialog);
         EXPECT_TRUE(dialog.isVisible());
         // The page with the wrong number stays in front, where the user can correct it.
         EXPECT_EQ(dialog.GetSheet().currentIndex(), 2);
     },
     10,
     20,
     0,
     true},
    {"letters then Cancel show no message",
     {Page(0)},
     [](CIhmDlgParam& dialog, Pages& pages)
     {
         // "12a" would fail the parse in OnOK and raise a message. The row expects none, so
         // cancelling must be known to the page before it is asked.
         Retype(pages[0]->field, "12a");
         QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
         EXPECT_FALSE(dialog.isVisible());
         EXPECT_TRUE(pages[0]->IsCancelled());
     },
     10,
     20,
     0,
     false},
    {"Escape on the common page cancels",
     {Page(0)},
     [](CIhmDlgParam& dialog, Pages& pages)
     {
         Retype(pages[0]->field, "9");
         dialog.GetSheet().setCurrentIndex(0);
         // The key goes to the comment editor, not to the dialog itself, so this checks that
         // Escape pressed inside the editor still closes the dialog.
         QTest::keyClick(dialog.GetCommonPage().CommentEdit(), Qt::Key_Escape);
         EXPECT_FALSE(dialog.isVisible());
     },
     10,
     20,
     0,
     false},
    {"Escape on a block page cancels",
     {Page(0), Page(1)},
     [](CIhmDlgParam& dialog, Pages& pages)
     {
         dialog.GetSheet().setCurrentIndex(2);
         // 9 is in range and would be stored by OK; param1 staying at 20 shows that Escape dropped
         // it.
         Retype(pages[1]->field, "9");
         QTest::keyClick(pages[1]->field, Qt::Key_Escape);
         EXPECT_FALSE(dialog.isVisible());
     },
     10,
     20,
     0,
     false},
};

// Runs each row on a new block in the same document. The sink is emptied first, or the message of
// the out-of-range row would count against the rows after it.
TEST_F(DlgParamTest, PageProtocol)
{
    for (const SProtocolCase& c : kProtocolCases)
    {
        SCOPED_TRACE(c.name);
        sink.Clear();
        CFctBase& block = Timer();
        // Read after the block is added, so a step recorded by adding it does not enter the
        // difference.
        const int depth = doc().GetUndoDepth();
        Edit(block, c.pages, c.drive);
        EXPECT_EQ(block.GetParam(0), c.param0);
        EXPECT_EQ(block.GetParam(1), c.param1);
        EXPECT_EQ(doc().GetUndoDepth() - depth, c.undoSteps);
        EXPECT_EQ(!Messages().empty(), c.messages);
    }
}

// With no block page the common page is alone and in front. With pages, the dialog opens on the
// first of them, and the kind picks the title: kOther gives "Paramètres", kTimeSwitch gives
// "Résumé".
TEST_F(DlgParamTest, TabTitles)
{
    CFctBase& block = Timer();
    Edit(block, {},
         [](CIhmDlgParam& dialog, Pages&)
         {
             EXPECT_EQ(dialog.GetSheet().count(), 1);
             EXPECT_EQ(dialog.GetSheet().tabText(0), QString::fromUtf8("Commentaires"));
             EXPECT_EQ(dialog.GetSheet().currentIndex(), 0);
         });
    Edit(block, {Page(0), TimeSwitch(1)},
         [](CIhmDlgParam& dialog, Pages&)
         {
             EXPECT_EQ(dialog.GetSheet().tabText(0), QString::fromUtf8("Commentaires"));
             EXPECT_EQ(dialog.GetSheet().tabText(1), QString::fromUtf8("Paramètres"));
             EXPECT_EQ(dialog.GetSheet().tabText(2), QString::fromUtf8("Résumé"));
             EXPECT_EQ(dialog.GetSheet().currentIndex(), 1);
             EXPECT_TRUE(dialog.GetSheet().tabBar()->isVisible());
         });
}

// A built-in block has no help file of its own: its type number, 6 for this timer, is the topic
// and the library file name stays empty.
TEST_F(DlgParamTest, HelpTopicIsTheTypeNumber)
{
    CFctBase& block = Timer();
    Edit(block, {},
         [](CIhmDlgParam& dialog, Pages&)
         {
             EXPECT_EQ(dialog.HelpTopic(), kTimerAc);
             EXPECT_TRUE(dialog.GetLibraryHelpFile().empty());
         });
}

// One row of the undo test. A null comment means nothing is typed; a null label means that OK must
// leave the history as it was.
struct SUndoCase
{
    const char* name;
    std::vector<CFakePage::SSpec> pages;
    const char* comment; ///< typed on the common page, null for none
    const char* label;   ///< of the one undo step, null for none
    s32 param0;
};

// In the second row the parameter and the comment both change, yet one step labelled for the
// parameters covers both. The last row has a page that stores the 10 it loaded, so pressing OK
// alone must record nothing.
const SUndoCase kUndoCases[] = {
    {"a comment alone is one text step", {}, "Pompe 1", "Changer texte", 10},
    {"a parameter and a comment give only the parameters step",
     {Stores(0, 3)},
     "Pompe 2",
     "Paramètres",
     3},
    {"a parameter alone", {Stores(0, 4)}, nullptr, "Paramètres", 4},
    {"nothing changed records nothing", {Page(0)}, nullptr, nullptr, 10},
};

// Presses OK, checks the block and the single step with its label, then undoes that step and
// checks that the comment and the parameter are both back.
TEST_F(DlgParamTest, UndoStepsOfOk)
{
    for (const SUndoCase& c : kUndoCases)
    {
        SCOPED_TRACE(c.name);
        CFctBase& block = Timer();
        const int depth = doc().GetUndoDepth();
        // Serves twice: as the expected comment where none is typed, and as the one that must
        // return after the undo.
        const std::string before = block.GetComment();
        Edit(block, c.pages,
             [&c](CIhmDlgParam& dialog, Pages&)
             {
                 if (c.comment != nullptr)
                 {
                     QTest::keyClicks(dialog.GetCommonPage().CommentEdit(), c.comment);
                 }
                 ClickOk(dialog);
             });
        EXPECT_EQ(block.GetParam(0), c.param0);
        EXPECT_EQ(block.GetComment(), c.comment != nullptr ? std::string(c.comment) : before);
        // Such a row has no step of its own to undo, so the loop goes on before Undo is called.
        if (c.label == nullptr)
        {
            EXPECT_EQ(doc().GetUndoDepth(), depth);
            continue;
        }
        // An ASSERT, because the Undo below would otherwise take back some other step than the one
        // under test.
        ASSERT_EQ(doc().GetUndoDepth(), depth + 1);
        // The label is held in code page 1252 while the literals here are UTF-8: the è of
        // "Paramètres" is one byte there and two here, so it is converted before comparing.
        EXPECT_EQ(Cp1252ToUtf8(doc().GetUndoLabel()), c.label);
        // Taken before the undo, after which the old block reference must not be used.
        const u16 number = block.GetNumber();
        ASSERT_TRUE(doc().Undo());
        // The undo reads the project back: the block is found again by its number.
        CFctBase* restored = doc().GetGraphe()->FindByNumber(number, 0xFFFF);
        ASSERT_NE(restored, nullptr);
        EXPECT_EQ(restored->GetComment(), before);
        // For the row with a comment and a parameter, this and the line above show that one undo
        // takes both back.
        EXPECT_EQ(restored->GetParam(0), 10);
    }
}

// Follows the common page in both directions: the text and the boxes are loaded from the block,
// and OK writes them back.
TEST_F(DlgParamTest, CommentAndFlagsReachTheBlock)
{
    CFctBase& block = Timer();
    block.SetComment("ligne 1\r\nligne 2");
    // Kept so that the test holds whichever way a new timer starts: the click must turn the flag
    // round.
    const bool numberShown = block.IsNumberVisible();
    Edit(block, {},
         [](CIhmDlgParam& dialog, Pages&)
         {
             CIhmParamCommun& common = dialog.GetCommonPage();
             // The editor holds a bare line feed where the block has a carriage return and line
             // feed. OK has to put the pair back, as the check after the dialog shows.
             EXPECT_EQ(common.CommentEdit()->toPlainText(), QString("ligne 1\nligne 2"));
             QTest::mouseClick(common.ShowCommentBox(), Qt::LeftButton);
             QTest::mouseClick(common.ShowNumberBox(), Qt::LeftButton);
             ClickOk(dialog);
         });
    EXPECT_EQ(block.GetComment(), "ligne 1\r\nligne 2");
    EXPECT_TRUE(block.IsCommentVisible());
    EXPECT_EQ(block.IsNumberVisible(), !numberShown);
}

// Choosing the custom picture without browsing for a file leaves nothing to show, so OK falls back
// to picture 0 and not to the 2 the block had before.
TEST_F(DlgParamTest, CustomWithoutAFileEndsOnStandardPictureZero)
{
    // The picture choice is kept by the block's frame.
    CGfxFonction* frame = PlaceBlock(doc(), harness.Fbd(), kDiscreteInput, {100, 100});
    ASSERT_NE(frame, nullptr);
    CFctBase* block = frame->GetBlock();
    block->SetIconMode(2);
    WhenShown(
        [](CIhmDlgParam& dialog)
        {
            CIhmParamCommun& common = dialog.GetCommonPage();
            ASSERT_TRUE(common.PictureList()->isVisible());
            EXPECT_EQ(common.PictureList()->count(), 9);
            // The row in the list is the icon mode itself: mode 2 selects row 2.
            EXPECT_EQ(common.PictureList()->currentRow(), 2);
            QTest::mouseClick(common.CustomRadio(), Qt::LeftButton);
            ClickOk(dialog);
        });
    // Opens the dialog through the block itself, with no fake pages handed in.
    block->OpenParameters(0);
    EXPECT_EQ(block->GetIconMode(), 0);
}

// A picture change is recorded under the same label as a comment change, not under the one for
// parameters.
TEST_F(DlgParamTest, PickedPictureIsOneUndoStep)
{
    CGfxFonction* frame = PlaceBlock(doc(), harness.Fbd(), kDiscreteInput, {100, 100});
    ASSERT_NE(frame, nullptr);
    CFctBase* block = frame->GetBlock();
    const int depth = doc().GetUndoDepth();
    WhenShown(
        [](CIhmDlgParam& dialog)
        {
            dialog.GetCommonPage().PictureList()->setCurrentRow(4);
            ClickOk(dialog);
        });
    block->OpenParameters(0);
    EXPECT_EQ(block->GetIconMode(), 4);
    ASSERT_EQ(doc().GetUndoDepth(), depth + 1);
    EXPECT_EQ(Cp1252ToUtf8(doc().GetUndoLabel()), "Changer texte");
}

// A custom picture changes two things, the image kept by the block and its icon mode. Both must
// arrive with OK, count as one step, and go back together with one undo.
TEST_F(DlgParamTest, ANewCustomPictureIsUndoneByOneUndo)
{
    QImage file(48, 48, QImage::Format_RGB32);
    file.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // image is saved.
    QPainter(&file).fillRect(8, 8, 32, 32, QColor(0, 87, 166));
    const std::string path = TempPath("pompe.bmp");
    ASSERT_TRUE(file.save(QString::fromStdString(path), "BMP"));

    CGfxFonction* frame = PlaceBlock(doc(), harness.Fbd(), kDiscreteInput, {100, 100});
    ASSERT_NE(frame, nullptr);
    CFctBase* block = frame->GetBlock();
    // Starts on 1 so that the mode checked after the undo differs from picture 0, on which a
    // custom choice without a file ends.
    block->SetIconMode(1);
    const int depth = doc().GetUndoDepth();
    WhenShown(
        [&path](CIhmDlgParam& dialog)
        {
            CIhmParamCommun& common = dialog.GetCommonPage();
            // Replaces the file dialog with a function returning the path just written; a real one
            // would wait for a user.
            common.SetFileChooser([&path](const std::string&) { return path; });
            QTest::mouseClick(common.BrowseButton(), Qt::LeftButton);
            // Browsing selects the custom picture by itself: no click on the radio button comes
            // before.
            EXPECT_TRUE(common.CustomRadio()->isChecked());
            Screenshot(dialog, "param_dialog_custom_picture");
            ClickOk(dialog);
        });
    block->OpenParameters(0);
    // The document's image store holds the file.
    ASSERT_NE(block->GetPicture(), nullptr);
    EXPECT_EQ(block->GetPicture()->GetPictureName(), path);
    EXPECT_NE(block->GetOwnBitmap(), nullptr);
    EXPECT_EQ(block->GetIconMode(), CIhmCommonPageModel::kCustomPicture);
    ASSERT_EQ(doc().GetUndoDepth(), depth + 1);
    EXPECT_EQ(Cp1252ToUtf8(doc().GetUndoLabel()), "Changer texte");

    const u16 number = block->GetNumber();
    ASSERT_TRUE(doc().Undo());
    CFctBase* restored = doc().GetGraphe()->FindByNumber(number, 0xFFFF);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->GetPicture(), nullptr);
    EXPECT_EQ(restored->GetIconMode(), 1);
}

// Goes through the type table, so a type added there is tested without a change here. For each one
// the common page must be the first tab, and OK without a change must record nothing.
TEST_F(DlgParamTest, EveryBlockTypeOpensOnItsCommonPage)
{
    int opened = 0;
    for (const SFctTypeRow& row : FctTypeTable())
    {
        // The unknown block stands for a type that could not be read: it has no dialog.
        if (row.className == nullptr || row.type == 0 || row.layer != FctLayer::Fbd)
        {
            continue;
        }
        SCOPED_TRACE(row.className);
        CFctBase* block = AddBlock(doc(), row.type);
        // A type the document will not add is passed over; the count at the end keeps such gaps
        // from emptying the test.
        if (block == nullptr)
        {
            continue;
        }
        const int depth = doc().GetUndoDepth();
        // The checks inside the driver do not run if no dialog appears, so the flag has to be
        // tested outside it.
        bool shown = false;
        WhenShown(
            [&shown](CIhmDlgParam& dialog)
            {
                shown = true;
                EXPECT_EQ(dialog.GetSheet().widget(0), &dialog.GetCommonPage());
                ClickOk(dialog);
            });
        block->OpenParameters(0);
        // The driver refers to shown, which ends with this turn of the loop, so it must not stay
        // armed for the next type.
        Disarm();
        EXPECT_TRUE(shown);
        EXPECT_EQ(doc().GetUndoDepth(), depth);
        opened += shown ? 1 : 0;
    }
    // At least 41 types have to open; otherwise a table read wrongly could skip everything and
    // still pass.
    EXPECT_GT(opened, 40);
}

// Enters by the frame on the sheet, calling EditBlock directly. The first dialog is accepted and
// its comment kept; the second is left by Escape, so "autre" must not reach the block.
TEST_F(DlgParamTest, DoubleClickOnABlockFrameOpensItsDialog)
{
    CGfxFonction* frame = PlaceBlock(doc(), harness.Fbd(), kTimerAc, {100, 100});
    ASSERT_NE(frame, nullptr);
    CFctBase& block = *frame->GetBlock();
    WhenShown(
        [](CIhmDlgParam& dialog)
        {
            QTest::keyClicks(dialog.GetCommonPage().CommentEdit(), "Ventilateur");
            ClickOk(dialog);
        });
    EXPECT_EQ(frame->EditBlock(), 1);
    EXPECT_EQ(block.GetComment(), "Ventilateur");

    WhenShown(
        [](CIhmDlgParam& dialog)
        {
            QTest::keyClicks(dialog.GetCommonPage().CommentEdit(), "autre");
            QTest::keyClick(dialog.GetCommonPage().CommentEdit(), Qt::Key_Escape);
        });
    frame->EditBlock();
    EXPECT_EQ(block.GetComment(), "Ventilateur");
}

// Takes two images: a timer on its common page with a comment, and an input block with its list of
// pictures.
TEST_F(DlgParamTest, Screenshots)
{
    CFctBase& timer = Timer();
    timer.SetComment("Temporisation de la pompe");
    Edit(timer, {Page(0)},
         [](CIhmDlgParam& dialog, Pages&)
         {
             // With a block page present the dialog opens on tab 1, so the common page has to be
             // brought forward.
             dialog.GetSheet().setCurrentIndex(0);
             Screenshot(dialog, "param_dialog_timer");
         });
    CGfxFonction* frame = PlaceBlock(doc(), harness.Fbd(), kDiscreteInput, {100, 100});
    ASSERT_NE(frame, nullptr);
    CFctBase* input = frame->GetBlock();
    input->SetIconMode(3);
    WhenShown([](CIhmDlgParam& dialog) { Screenshot(dialog, "param_dialog_pictures"); });
    input->OpenParameters(0);
}

// Either pointer may be null. Without a label only the range is set; without a spin box the label
// keeps its text, so the range 0 to 5 below is not shown.
TEST_F(DlgParamTest, SetupSpinRangeAndLabel)
{
    CIhmSpinBox spin;
    QLabel label("unchanged");
    CIhmPropPage::SetupSpin(&spin, nullptr, 1, 30);
    EXPECT_EQ(spin.minimum(), 1);
    EXPECT_EQ(spin.maximum(), 30);
    EXPECT_EQ(label.text(), QString("unchanged"));
    CIhmPropPage::SetupSpin(&spin, &label, -32768, 32767);
    // The label shows both limits with three dots between them, the minus sign included.
    EXPECT_EQ(label.text(), QString("(-32768...32767)"));
    CIhmPropPage::SetupSpin(nullptr, &label, 0, 5);
    EXPECT_EQ(label.text(), QString("(-32768...32767)"));
    // A click (no hold) moves by one.
    spin.setValue(0);
    spin.stepBy(1);
    EXPECT_EQ(spin.value(), 1);
}

// The type number 402 appears in the path padded to five digits, 00402. The test counts on that
// file not being there: the help button must then show one message holding the full path.
TEST_F(DlgParamTest, LibraryBlockHelpFileMissingShowsItsPath)
{
    auto model = MakeModel(402, "LIB", {}, {}, {}, {});
    CTestBlock block(402, model.get(), kKindLibrary);
    ASSERT_EQ(block.AllocBlocDiagramme(), 1);
    const std::string file = "J9DC1A/J9DC1A00402/J9DC1A00402_0.chm";
    WhenShown(
        [&file](CIhmDlgParam& dialog)
        {
            EXPECT_EQ(dialog.GetLibraryHelpFile(), file);
            dialog.OnHelpButton();
            // Closes the dialog from inside the driver once the help button has been tried.
            dialog.reject();
        });
    block.EditParameters("LIB", {});
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0],
              Cp1252ToUtf8(IhmFormat(37095, {ProgramFolders::ProgramFolder() + file})));
}

/// A library's page: refuses OK as often as told, counts what it hears.
class CLibraryPage : public IParamPage
{
public:
    // Makes a new label at each call and keeps no pointer to it, so the page itself never touches
    // it again.
    QWidget* GetWidget() override { return new QLabel("page"); }
    void SetHost(IParamPageHost* shown) override { host = shown; }
    // Counts the call before deciding, so refused calls are included: with refusals at 1, the
    // first OK is refused, the second accepted, and oks ends at 2. A refusal uses host, so SetHost
    // must have been called by then.
    bool OnOK() override
    {
        ++oks;
        if (refusals > 0)
        {
            --refusals;
            host->ShowMessage("refused");
            return false;
        }
        return true;
    }
    void OnCancel() override { ++cancels; }
    bool OnApply() override { return true; }

    IParamPageHost* host = nullptr;
    int refusals = 0;
    int oks = 0;
    int cancels = 0;
};

// The first OK is refused and leaves the dialog open, the second closes it. The read-back function
// must run once, after the accepted OK, and not for the refusal or for the second dialog, which is
// cancelled.
TEST_F(DlgParamTest, LibraryPagesHearOkAndCancel)
{
    CFctBase& block = Timer();
    CLibraryPage page;
    page.refusals = 1;
    auto record = std::make_unique<FCTMET_DES_PARAM>();
    int readBacks = 0;
    WhenShown(
        [&page](CIhmDlgParam& dialog)
        {
            // The library's page is added behind the common page, which is there for library
            // blocks too.
            EXPECT_EQ(dialog.GetSheet().count(), 2);
            ClickOk(dialog);
            EXPECT_TRUE(dialog.isVisible());
            ClickOk(dialog);
            EXPECT_FALSE(dialog.isVisible());
        });
    block.EditLibraryPages("LIB", {&page}, *record,
                           [&readBacks](FCTMET_DES_PARAM&) { ++readBacks; });
    EXPECT_EQ(page.oks, 2);
    EXPECT_EQ(readBacks, 1);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "refused");

    CLibraryPage cancelled;
    WhenShown([](CIhmDlgParam& dialog)
              { QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton); });
    block.EditLibraryPages("LIB", {&cancelled}, *record,
                           [&readBacks](FCTMET_DES_PARAM&) { ++readBacks; });
    // The test asks for at least one call and does not fix how often a page may hear the cancel.
    EXPECT_GE(cancelled.cancels, 1);
    EXPECT_EQ(cancelled.oks, 0);
    // Still the 1 from the first dialog: cancelling reads nothing back.
    EXPECT_EQ(readBacks, 1);
}

// A macro takes one fixed help topic in place of its type number, and the common page offers the
// macro button.
TEST_F(DlgParamTest, MacroHelpTopic)
{
    auto model = MakeModel(0xFB01, "MACRO", {}, {}, {}, {});
    CTestBlock block(0xFB01, model.get(), kKindMacro);
    ASSERT_EQ(block.AllocBlocDiagramme(), 1);
    WhenShown(
        [](CIhmDlgParam& dialog)
        {
            EXPECT_EQ(dialog.HelpTopic(), CIhmDlgParam::kMacroHelpTopic);
            EXPECT_TRUE(dialog.GetCommonPage().MacroButton()->isVisibleTo(&dialog));
        });
    block.EditParameters("MACRO", {});
}

class LadderDlgParamTest : public ParamDialogTest
{
protected:
    LadderDlgParamTest() : ParamDialogTest(true) {}
};

// On a ladder element the comment is a single line: the large editor and the box for the number
// are hidden, and what is typed into the line reaches the block.
TEST_F(LadderDlgParamTest, LadderElementHasAOneLineCommentAndNoNumberBox)
{
    constexpr u16 kContact = 151;
    CFctBase* element = AddBlock(doc(), kContact);
    ASSERT_NE(element, nullptr);
    WhenShown(
        [](CIhmDlgParam& dialog)
        {
            // The comparator's own page is in front: the comment is on the first tab.
            QTabBar* tabs = dialog.GetSheet().tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
            CIhmParamCommun& common = dialog.GetCommonPage();
            EXPECT_FALSE(common.CommentEdit()->isVisible());
            ASSERT_TRUE(common.CommentLine()->isVisible());
            EXPECT_FALSE(common.ShowNumberBox()->isVisible());
            QTest::keyClicks(common.CommentLine(), "Marche");
            Screenshot(dialog, "param_dialog_ladder");
            ClickOk(dialog);
        });
    element->OpenParameters(0);
    EXPECT_EQ(element->GetComment(), "Marche");
}

// The ladder half of the type test, with the same rules: common page first, and no undo step from
// an unchanged OK. At least 11 types must open.
TEST_F(LadderDlgParamTest, EveryLadderTypeOpensOnItsCommonPage)
{
    int opened = 0;
    for (const SFctTypeRow& row : FctTypeTable())
    {
        if (row.className == nullptr || row.layer != FctLayer::Ladder)
        {
            continue;
        }
        SCOPED_TRACE(row.className);
        CFctBase* block = AddBlock(doc(), row.type);
        if (block == nullptr)
        {
            continue;
        }
        const int depth = doc().GetUndoDepth();
        bool shown = false;
        WhenShown(
            [&shown](CIhmDlgParam& dialog)
            {
                shown = true;
                EXPECT_EQ(dialog.GetSheet().widget(0), &dialog.GetCommonPage());
                ClickOk(dialog);
            });
        block->OpenParameters(0);
        Disarm();
        EXPECT_TRUE(shown);
        EXPECT_EQ(doc().GetUndoDepth(), depth);
        opened += shown ? 1 : 0;
    }
    EXPECT_GT(opened, 10);
}

} // namespace
