/*
 * Puts a test over a real project and drives the modal dialogs that its blocks open. Opening a
 * dialog blocks the caller, so a test first queues its action with WhenShown and then opens the
 * dialog, whose event loop runs the action. A flag shared with the queued action lets Disarm
 * cancel it when no dialog came. The other helpers imitate the user's mouse and keyboard, save
 * pictures, and read or set block parameters by name.
 */
#include "ParamDialogFixture.h"

#include "app/IhmSimulationSettings.h"
#include "gfx/CGfxFonction.h"
#include "ihm/params/CIhmSpinBox.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "shared/FCTMET_DES_PARAM.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <filesystem>

void ParamDialogTest::SetUp()
{
    ViewTest::SetUp();
    ASSERT_TRUE(harness.NewProject());
    // The fixture's own source is registered by address, so TearDown has to withdraw it before the
    // fixture is destroyed.
    IhmSetActiveDocumentSource(&source);
    dialogs.Install();
}

void ParamDialogTest::TearDown()
{
    // A waiting action may refer to locals of the finished test, so it is cancelled before
    // anything else is taken down.
    Disarm();
    IhmSetActiveDocumentSource(nullptr);
    ViewTest::TearDown();
}

void ParamDialogTest::Disarm()
{
    // The timer itself cannot be recalled. The flag is cleared first, then the pending events are
    // run, so that the action fires now and returns at once. Repeating this is harmless.
    if (m_armed)
    {
        *m_armed = false;
        QCoreApplication::processEvents();
    }
}

void ParamDialogTest::WhenShown(std::function<void(CIhmDlgParam&)> drive)
{
    Disarm();
    // The action holds its own share of the flag, so it can still read it after a later call has
    // replaced m_armed.
    m_armed = std::make_shared<bool>(true);
    QTimer::singleShot(0,
                       [drive, armed = m_armed]
                       {
                           if (!*armed)
                           {
                               return;
                           }
                           *armed = false;
                           auto* dialog =
                               dynamic_cast<CIhmDlgParam*>(QApplication::activeModalWidget());
                           if (dialog == nullptr)
                           {
                               ADD_FAILURE() << "no block dialog shown";
                               // Another modal window would keep its opener blocked for good, so
                               // it is closed after the failure is noted.
                               if (QWidget* other = QApplication::activeModalWidget())
                               {
                                   other->close();
                               }
                               return;
                           }
                           drive(*dialog);
                           // Without this, a dialog that the action left open would never give
                           // control back to the call that opened it.
                           if (dialog->isVisible())
                           {
                               dialog->reject();
                           }
                       });
}

void ParamDialogTest::Screenshot(QWidget& dialog, const std::string& name)
{
    // The layouts that a change of a label's text asked for, as the screen would show them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    std::filesystem::create_directories(J9_SCREENSHOT_DIR);
    const QString path = QString(J9_SCREENSHOT_DIR "/") + QString::fromStdString(name) + ".png";
    EXPECT_TRUE(dialog.grab().save(path, "PNG")) << name;
}

void ParamDialogTest::TypeInto(CIhmSpinBox* field, const QString& text)
{
    QLineEdit* edit = field->findChild<QLineEdit*>();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

void ParamDialogTest::Click(QAbstractButton* button)
{
    constexpr int kIndicatorMiddle = 7;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(kIndicatorMiddle, button->height() / 2));
}

CFctBase& ParamDialogTest::Place(u16 type)
{
    CGfxFonction* frame = PlaceBlock(doc(), harness.Fbd(), type, {100, 100});
    EXPECT_NE(frame, nullptr);
    return *frame->GetBlock();
}

void ParamDialogTest::ExpectDoubleClickOpens(std::span<const SPageCase> cases)
{
    constexpr int kColumns = 5;
    constexpr int kSpacing = 200;
    CIhmCanvasWidget canvas(harness.Fbd());
    canvas.resize(1100, 900);
    canvas.show();
    int placed = 0;
    for (const SPageCase& c : cases)
    {
        SCOPED_TRACE(c.type);
        // Lays the blocks out five to a row, 200 apart, so that they do not share a position: the
        // sixth (placed = 5) goes to x = 60, y = 260.
        const POINT at{60 + (placed % kColumns) * kSpacing, 60 + (placed / kColumns) * kSpacing};
        ++placed;
        CGfxFonction* frame = PlaceBlock(doc(), harness.Fbd(), c.type, at);
        ASSERT_NE(frame, nullptr);
        bool shown = false;
        WhenShown(
            [&](CIhmDlgParam& dialog)
            {
                shown = true;
                ASSERT_EQ(dialog.GetSheet().count(), 2);
                QWidget* page = dialog.GetSheet().widget(1);
                // typeid compares the exact class of the page, so a page derived from the expected
                // one does not pass.
                EXPECT_TRUE(typeid(*page) == c.page) << typeid(*page).name();
                EXPECT_EQ(dialog.GetSheet().currentIndex(), 1) << "the block's page in front";
                Escape(dialog);
            });
        const RECT r = frame->GetRect();
        QTest::mouseDClick(canvas.viewport(), Qt::LeftButton, Qt::NoModifier,
                           QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
        // If the double click opened nothing, the waiting action is dropped here, so that it
        // cannot act on the next block's dialog.
        Disarm();
        EXPECT_TRUE(shown);
    }
}

int ParamDialogTest::ParamNamed(CFctBase& block, const char* name)
{
    for (int i = 0; i < block.GetParamCount(); ++i)
    {
        if (block.GetParamName(i) == name)
        {
            return block.GetParam(i);
        }
    }
    // The failure is recorded because -1 alone could also be a parameter's real value.
    ADD_FAILURE() << "no parameter " << name;
    return -1;
}

void ParamDialogTest::SetParamNamed(CFctBase& block, const char* name, int value)
{
    auto record = std::make_unique<FCTMET_DES_PARAM>();
    // The record is filled with the current parameters first, so applying it changes the named one
    // and hands the others back as they were.
    block.FillParamRecord(*record);
    bool found = false;
    // The list ends at the first null name or at the size of the array; the index is tested first,
    // so no entry past the end is read.
    for (int i = 0; i < kBlocMaxParams && record->params[i].name != nullptr; ++i)
    {
        if (std::string(record->params[i].name) == name)
        {
            record->params[i].value = value;
            found = true;
        }
    }
    EXPECT_TRUE(found) << "no parameter " << name;
    block.ApplyParamRecord(*record);
}
