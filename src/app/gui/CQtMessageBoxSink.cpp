/*
 * Turns Windows-style message box requests into Qt boxes and maps the pressed button back to a
 * Windows answer. A request from another thread is passed to the GUI thread, where the same method
 * runs again and takes the direct path. The mapping methods are static and keep no state.
 */
#include "app/gui/CQtMessageBoxSink.h"

#include "app/CAppLanguage.h"
#include "app/IhmMessageTypes.h"
#include "app/gui/CIhmSplashWnd.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmDlgSplash.h"
#include "ihm/dialogs/IhmDialogOwner.h"

#include <QApplication>
#include <QMetaObject>
#include <QThread>

namespace
{

bool IsOnGuiThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

// An icon named in the type wins; otherwise the button set decides. MB_YESNO with MB_ICONQUESTION
// gives Question, MB_YESNO alone gives Warning, and MB_RETRYCANCEL alone gives no icon.
QMessageBox::Icon CQtMessageBoxSink::IconFor(unsigned type)
{
    switch (type & MB_ICONMASK)
    {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        break;
    }
    switch (type & MB_TYPEMASK)
    {
    case MB_ABORTRETRYIGNORE:
    case MB_RETRYCANCEL:
        return QMessageBox::NoIcon;
    default:
        return QMessageBox::Warning;
    }
}

QMessageBox::StandardButtons CQtMessageBoxSink::ButtonsFor(unsigned type)
{
    switch (type & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_ABORTRETRYIGNORE:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MB_YESNOCANCEL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    case MB_RETRYCANCEL:
        return QMessageBox::Retry | QMessageBox::Cancel;
    default:
        return QMessageBox::Ok;
    }
}

// The default covers Cancel as well as NoButton, so a box that ends without a button counts as
// cancelled.
int CQtMessageBoxSink::AnswerFor(QMessageBox::StandardButton button)
{
    switch (button)
    {
    case QMessageBox::Ok:
        return IDOK;
    case QMessageBox::Abort:
        return IDABORT;
    case QMessageBox::Retry:
        return IDRETRY;
    case QMessageBox::Ignore:
        return IDIGNORE;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDCANCEL;
    }
}

// Falls back to the application name while the language object has no title.
QString CQtMessageBoxSink::Caption()
{
    const std::string& title = g_AppLanguage.GetTitle();
    return title.empty() ? QApplication::applicationName() : IhmToQString(title);
}

int CQtMessageBoxSink::ShowMessage(const std::string& text, unsigned type)
{
    if (!IsOnGuiThread())
    {
        // Widgets live on the GUI thread only: the box is shown there while this thread waits.
        int answer = IDCANCEL;
        // The lambda may capture locals by reference because the blocking connection holds this
        // thread until it has run. Used on the GUI thread itself it would deadlock, hence the
        // check above.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { answer = ShowMessage(text, type); },
            Qt::BlockingQueuedConnection);
        return answer;
    }
    // While the start-up window is up the box has no owner, so that it is not hidden with it.
    QWidget* owner = IhmDialogOwner();
    if (owner != nullptr && owner == CIhmSplashWnd::Instance())
        owner = nullptr;
    QMessageBox box(IconFor(type), Caption(), IhmToQString(text), ButtonsFor(type), owner);
    // Plain text, so that characters such as < in a message are shown and not read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return AnswerFor(box.standardButton(box.clickedButton()));
}

void CQtMessageBoxSink::ShowSplash(const std::string& text, unsigned durationMs)
{
    if (!IsOnGuiThread())
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { ShowSplash(text, durationMs); },
            Qt::BlockingQueuedConnection);
        return;
    }
    CIhmDlgSplash window(IhmDialogOwner());
    window.setWindowTitle(Caption());
    window.SetText(IhmToQString(text));
    window.SetDelay(durationMs);
    // Runs a loop of its own, so the caller continues only after the window has closed.
    window.exec();
}
