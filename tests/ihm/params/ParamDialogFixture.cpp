#include "ParamDialogFixture.h"

#include "app/IhmSimulationSettings.h"
#include "ihm/params/CIhmSpinBox.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <filesystem>

void ParamDialogTest::SetUp()
{
    ViewTest::SetUp();
    ASSERT_TRUE(harness.NewProject());
    IhmSetActiveDocumentSource(&source);
    dialogs.Install();
}

void ParamDialogTest::TearDown()
{
    Disarm();
    IhmSetActiveDocumentSource(nullptr);
    ViewTest::TearDown();
}

void ParamDialogTest::Disarm()
{
    if (m_armed)
    {
        *m_armed = false;
        QCoreApplication::processEvents();
    }
}

void ParamDialogTest::WhenShown(std::function<void(CIhmDlgParam&)> drive)
{
    Disarm();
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
                               if (QWidget* other = QApplication::activeModalWidget())
                               {
                                   other->close();
                               }
                               return;
                           }
                           drive(*dialog);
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
