/*
 * Starts the real application in temporary folders and works it as a user would, with synthetic
 * mouse, key and drag events. SetUp prepares the environment and the modal watcher before Start
 * creates the application; Stop and TearDown undo this in reverse. A click that opens a modal
 * dialog does not return until the dialog ends, so tests queue handlers with ExpectModal or
 * AllowModal beforehand, and the watcher calls them from within the dialog's loop. Menu, palette
 * and button helpers find their target by its shown text, report a failure listing what was there,
 * and return false. Pointer helpers send events to a canvas's viewport, so their points are
 * viewport coordinates.
 */
#include "E2eWorkbench.h"

#include "../platform/ChildProcess.h"
#include "../platform/TemporaryFolder.h"
#include "../platform/TestFiles.h"

#include "app/gui/CAppFrameServices.h"
#include "app/gui/CFabriumApp.h"
#include "gfx/CGfxIconeEnTete.h"
#include "ihm/dialogs/CIhmCtrlJ9Tab.h"
#include "ihm/dialogs/CIhmDlgAnim.h"
#include "ihm/frame/CIhmFrameRunHost.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/frame/bars/CIhmJ9FctWnd.h"
#include "ihm/frame/bars/CIhmN7FctCanvas.h"
#include "ihm/frame/bars/CIhmN7FctView.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/IIhmDragEngine.h"
#include "ihm/views/IhmPayload.h"
#include "platform/ProgramFolders.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPrintDialog>
#include <QTabBar>
#include <QTimer>
#include <QtTest/QTest>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

/// Hands each modal dialog that opens to the handler expected for it, from within the dialog's
/// own event loop; closes and reports a dialog nobody expected, or one its handler left open.
class E2eModalWatcher : public QObject
{
public:
    // First in, first out: one handler is used up per dialog, so tests queue them in the order the
    // dialogs open.
    std::deque<E2eWorkbench::ModalHandler> expected;
    // Not used up: these stay until Stop and are asked about each dialog before the expected queue
    // is touched.
    std::vector<E2eWorkbench::OptionalModalHandler> optional;
    // Titles in the order the dialogs were driven, including those nobody expected.
    QStringList seen;

    // Installed on the application, so it sees the events of all its objects. Returning false lets
    // them go on to their receivers.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
        {
            auto* dialog = qobject_cast<QDialog*>(object);
            if (dialog != nullptr && dialog->isWindow() && dialog->isModal())
                HandOver(QPointer<QDialog>(dialog), 0);
        }
        return false;
    }

private:
    /// Once the dialog's loop runs (it is the active modal widget), its handler drives it.
    void HandOver(QPointer<QDialog> dialog, int tries)
    {
        // The Show event comes before the dialog's loop is running, so the work is put off by a
        // zero timer that fires inside that loop. Passing `this` as context cancels the timer if
        // the watcher is destroyed.
        QTimer::singleShot(0, this,
                           [this, dialog, tries]
                           {
                               // The dialog may have been closed or deleted while the timer was
                               // waiting. QPointer turns null on deletion.
                               if (dialog.isNull() || !dialog->isVisible())
                                   return;
                               // Tries 0 to 49 wait another turn of the loop; at 50 the dialog is
                               // driven even if it is not the active modal one, so the wait is
                               // bounded.
                               if (QApplication::activeModalWidget() != dialog.data() &&
                                   tries < kMostTries)
                               {
                                   HandOver(dialog, tries + 1);
                                   return;
                               }
                               Drive(*dialog);
                           });
    }

    void Drive(QDialog& dialog)
    {
        // Copied up front because the handler may destroy the dialog, and the title is still
        // needed for the report afterwards.
        const QString title = dialog.windowTitle();
        seen.push_back(title);
        QPointer<QDialog> guard(&dialog);
        for (const E2eWorkbench::OptionalModalHandler& handler : optional)
        {
            // Asking these first keeps a progress box from taking the handler meant for the dialog
            // that follows it. A handler returns true to claim the dialog.
            if (handler(dialog))
            {
                EndedByItsHandler(guard, title);
                return;
            }
        }
        if (expected.empty())
        {
            ADD_FAILURE() << "a dialog nobody expected opened: \"" << title.toStdString() << "\" "
                          << E2eWorkbenchText(dialog).toStdString();
            // Rejecting it ends its loop. Otherwise the click that opened it would not return and
            // the test would hang.
            dialog.done(QDialog::Rejected);
            return;
        }
        // Taken out of the queue before it runs: the handler may open a further dialog or queue
        // more handlers, and both change this deque. PendingModals() already leaves it out while
        // it runs.
        E2eWorkbench::ModalHandler handler = std::move(expected.front());
        expected.pop_front();
        handler(dialog);
        EndedByItsHandler(guard, title);
    }

    /// A handler ends its dialog; one left open would hold the test for ever.
    void EndedByItsHandler(const QPointer<QDialog>& guard, const QString& title)
    {
        // Looked at one turn of the loop later, so that a close the handler has queued can take
        // effect first.
        QTimer::singleShot(0, this,
                           [guard, title]
                           {
                               if (guard.isNull() || !guard->isVisible())
                                   return;
                               ADD_FAILURE() << "the handler left the dialog \""
                                             << title.toStdString() << "\" open";
                               guard->done(QDialog::Rejected);
                           });
    }

    static QString E2eWorkbenchText(QDialog& dialog)
    {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        return box != nullptr ? box->text() : QString();
    }

    static constexpr int kMostTries = 50;
};

namespace
{

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 900;

/// The platform's drag loop as a person runs it: the palette's data carried onto the canvas,
/// which gets the enter, a move and the drop at the point.
class E2eDropOnCanvas : public IIhmDragEngine
{
public:
    // Holds a reference to the canvas, so the engine must not outlive it. DragFromPalette keeps it
    // on the stack for one drag.
    E2eDropOnCanvas(CIhmCanvasWidget& target, QPoint at) : m_target(target), m_at(at) {}

    int Run(CIhmCanvasWidget&, const std::vector<u8>& payload) override
    {
        // The events carry a pointer to this local. sendEvent delivers before it returns, so the
        // data is still alive whenever the canvas reads it.
        QMimeData data;
        data.setData(kIhmPayloadFormat, QByteArray(reinterpret_cast<const char*>(payload.data()),
                                                   static_cast<qsizetype>(payload.size())));
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        QWidget* viewport = m_target.viewport();
        QDragEnterEvent enter(m_at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        // A refused enter ends the drag with no move or drop, leaving Dropped() false.
        if (!enter.isAccepted())
            return kIhmDropNone;
        QDragMoveEvent move(m_at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        if (!move.isAccepted())
        {
            // A canvas that accepted the enter may be showing drag feedback; the leave tells it
            // that the drag is over without a drop.
            QDragLeaveEvent leave;
            QApplication::sendEvent(viewport, &leave);
            return kIhmDropNone;
        }
        QDropEvent drop(QPointF(m_at), offered, &data, Qt::NoButton, Qt::NoModifier);
        // The drop proposes the action the canvas settled on during the move. No button is held,
        // as the drop is the release.
        drop.setDropAction(move.dropAction());
        QApplication::sendEvent(viewport, &drop);
        m_dropped = drop.isAccepted();
        if (!m_dropped)
            return kIhmDropNone;
        // A move is reported as such and any other accepted action as a copy, which is the answer
        // the drag's source gets.
        return drop.dropAction() == Qt::MoveAction ? kIhmDropMove : kIhmDropCopy;
    }

    bool Dropped() const { return m_dropped; }

private:
    CIhmCanvasWidget& m_target;
    QPoint m_at;
    // Stays false when Run is not called at all, so a press that started no drag also counts as
    // not dropped.
    bool m_dropped = false;
};

QString Describe(const QStringList& path)
{
    return path.join(QStringLiteral(" > "));
}

/// The entry of that text among a menu's actions.
QAction* FindEntry(const QList<QAction*>& actions, const QString& text)
{
    // Compared in plain form, so tests write the text without mnemonics or shortcuts. The match is
    // exact and case-sensitive, and the first one wins.
    for (QAction* action : actions)
        if (!action->isSeparator() && E2eWorkbench::PlainText(action->text()) == text)
            return action;
    return nullptr;
}

} // namespace

E2eWorkbench::E2eWorkbench() = default;
// Defined here, where E2eModalWatcher is a complete type, as a unique_ptr to it needs that to
// delete it.
E2eWorkbench::~E2eWorkbench() = default;

void E2eWorkbench::SetUp()
{
    // The program's English texts, without a display of its own.
    setenv("LANG", "en_GB.UTF-8", 1);
    // LC_ALL and LC_MESSAGES take precedence over LANG, so either would override the language set
    // above.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    // The last argument 0 keeps a platform already set in the environment, so a run can be made on
    // a real display. Qt reads the variable when the application is created, so it must be set
    // before Start.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Two folders: one for the program's own data and settings, the other for files a test writes,
    // which TestFolder() hands out.
    m_folder = std::make_unique<TemporaryFolder>();
    m_testFolder = std::make_unique<TemporaryFolder>();
    fs::create_directories(m_folder->Path() + "data");
    fs::create_directories(m_folder->Path() + "config");
    ProgramFolders::SetProgramFolder(std::string(J9_PROGRAM_DIR) + "/");
    ProgramFolders::SetUserDataFolder(m_folder->Path() + "data/");
    ProgramFolders::SetUserConfigFolder(m_folder->Path() + "config/");

    // Made before Start, which installs it, so dialogs that open during start-up are caught as
    // well.
    m_modals = std::make_unique<E2eModalWatcher>();
    ASSERT_TRUE(Start()) << "the workbench did not start";
}

bool E2eWorkbench::Start()
{
    // The argument count and array are members because Qt needs them to stay valid for as long as
    // the application object lives.
    m_app = std::make_unique<CFabriumApp>(m_argc, m_argv);
    // Installed before InitInstance, so a dialog opened there meets the watcher and cannot block
    // the start.
    m_app->installEventFilter(m_modals.get());
    if (!m_app->InitInstance() || m_app->GetMainFrame() == nullptr)
        return false;
    // Waits on the link are recorded and handed to the test's hook, if one is set, with no sleep
    // here. The length is stored before the hook runs, so the hook finds it in the list.
    RunHost().SetLinkWait(
        [this](unsigned milliseconds)
        {
            m_linkWaits.push_back(milliseconds);
            if (m_onLinkWait)
                m_onLinkWait(milliseconds);
        });
    // The window a person works in: large enough for a diagram and its palette, and active.
    Frame().resize(kWindowWidth, kWindowHeight);
    Frame().activateWindow();
    // Lets the resize and the activation take effect before the first step relies on the layout or
    // the focus.
    QApplication::processEvents();
    return true;
}

void E2eWorkbench::Stop()
{
    // Makes a second call harmless: TearDown calls Stop even when the application is already gone.
    if (!m_app)
        return;
    EXPECT_EQ(PendingModals(), 0u) << "dialogs were expected that never opened";
    // Cleared before the program exits, so a dialog that opens on the way out is reported and not
    // given to a leftover handler. Optional handlers have to be registered again after
    // StartAgainWith.
    m_modals->expected.clear();
    m_modals->optional.clear();
    m_app->ExitInstance();
    // The filter stays in place through ExitInstance, so dialogs opened while closing are still
    // handled.
    m_app->removeEventFilter(m_modals.get());
    m_app.reset();
}

bool E2eWorkbench::StartAgainWith(const std::string& argument)
{
    Stop();
    // argv[1] points into this member, so the string must stay unchanged while the application
    // runs. That is why Stop comes first.
    m_argument = argument;
    m_argv[1] = m_argument.data();
    m_argc = 2;
    // The user folders are kept from the first run, so the second start finds the settings and
    // data saved there.
    const bool started = Start();
    EXPECT_TRUE(started) << "the workbench did not start again with " << argument;
    return started;
}

void E2eWorkbench::TearDown()
{
    // The application goes first: it still uses the watcher and the folders released below.
    Stop();
    m_modals.reset();
    ProgramFolders::SetProgramFolder("");
    ProgramFolders::SetUserDataFolder("");
    ProgramFolders::SetUserConfigFolder("");
    // The program works in its user folder; that folder goes with the test.
    std::error_code ignored;
    // The working directory is moved out before the folder is deleted. With the error code given,
    // a failure to move does not throw during tear-down.
    fs::current_path(J9_PROGRAM_DIR, ignored);
    m_testFolder.reset();
    m_folder.reset();
}

CIhmMainFrame& E2eWorkbench::Frame() const
{
    // Valid between a successful Start and Stop; outside that span there is no application to ask.
    return *m_app->GetMainFrame();
}

CIhmFrameRunHost& E2eWorkbench::RunHost() const
{
    return m_app->GetFrameServices()->GetRunHost();
}

std::string E2eWorkbench::TestFolder() const
{
    return m_testFolder->Path();
}

bool E2eWorkbench::PrintToPdf(const std::string& pdf, const std::string& shot)
{
    // The printer list set to a PDF file, the file named, Print.
    ExpectModal(
        [&](QDialog& dialog)
        {
            ASSERT_NE(qobject_cast<QPrintDialog*>(&dialog), nullptr)
                << dialog.windowTitle().toStdString();
            auto* printers = dialog.findChild<QComboBox*>("printers");
            ASSERT_NE(printers, nullptr);
            // Chosen before the file field is touched: the check that the field is enabled
            // confirms that the printer choice was taken.
            ASSERT_TRUE(ChooseComboEntry(*printers, "Print to File (PDF)"));
            auto* file = dialog.findChild<QLineEdit*>("filename");
            ASSERT_NE(file, nullptr);
            ASSERT_TRUE(file->isEnabled());
            // The path pasted in whole: typed key by key, the field's completer would open
            // its list on the folders along the way.
            file->setFocus();
            file->selectAll();
            file->insert(QString::fromStdString(pdf));
            Screenshot(shot, &dialog);
            ASSERT_TRUE(ClickButton(dialog, "Print"));
        });
    // The menu choice returns once the print dialog has ended. No pending handler shows that the
    // dialog did open, and the file is looked for last.
    return ChooseMenu({"File", "Print..."}) && PendingModals() == 0 &&
           std::filesystem::exists(pdf);
}

std::string E2eWorkbench::PdfPageText(const std::string& pdf, int page) const
{
    // Every call overwrites the same text file, so the text is returned by value and not by path.
    const std::string text = TestFolder() + "page.txt";
    const std::string number = std::to_string(page);
    // The same number as first and last page limits the output to that page. Pages count from 1.
    EXPECT_EQ(RunChildProcess("pdftotext", {"-f", number, "-l", number, pdf, text}, TestFolder(),
                              {}, {}, TestFolder() + "pdftotext.err"),
              0);
    return ReadTestFile(text);
}

QString E2eWorkbench::PlainText(const QString& text)
{
    // "&Save\tCtrl+S" becomes "Save": the part after the tab is the shortcut, and a single "&"
    // marks the mnemonic.
    QString plain = text.section(QLatin1Char('\t'), 0, 0);
    // A doubled "&" stands for a real one. It is parked as a control character while the single
    // ones are removed, so "Cut && paste" ends as "Cut & paste".
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    plain.remove(QLatin1Char('&'));
    plain.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return plain.trimmed();
}

// ---- Menus ----

bool E2eWorkbench::ChooseMenu(const QStringList& path)
{
    if (path.size() < 2)
    {
        ADD_FAILURE() << "a menu path names a menu and an entry";
        return false;
    }
    QMenuBar* bar = Frame().menuBar();
    QAction* title = FindEntry(bar->actions(), path.front());
    if (title == nullptr || title->menu() == nullptr)
    {
        QStringList titles;
        for (QAction* action : bar->actions())
            titles.push_back(PlainText(action->text()));
        ADD_FAILURE() << "no menu \"" << path.front().toStdString() << "\"; the bar has "
                      << titles.join(QStringLiteral(" | ")).toStdString();
        return false;
    }
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(title).center());
    QMenu* menu = title->menu();
    // Tested because a click on a title that is disabled or outside the window opens nothing, and
    // the entries below could then not be clicked.
    if (!menu->isVisible())
    {
        ADD_FAILURE() << "the menu \"" << path.front().toStdString() << "\" did not open";
        return false;
    }
    // Starts at 1, since the title was element 0. `menu` is the menu open at the current depth.
    for (qsizetype i = 1; i < path.size(); ++i)
    {
        QAction* entry = FindEntry(menu->actions(), path[i]);
        const QString where = Describe(path.mid(0, i + 1));
        if (entry == nullptr || !entry->isEnabled() || !entry->isVisible())
        {
            QStringList entries;
            for (QAction* action : menu->actions())
                if (!action->isSeparator())
                    entries.push_back(PlainText(action->text()) +
                                      (action->isEnabled() ? "" : " (disabled)"));
            ADD_FAILURE() << "no enabled entry " << where.toStdString() << "; the menu has "
                          << entries.join(QStringLiteral(" | ")).toStdString();
            // The open popup would catch the clicks of later steps, so it is closed and the bar's
            // highlight removed before giving up.
            menu->close();
            bar->setActiveAction(nullptr);
            return false;
        }
        menu->setActiveAction(entry);
        if (entry->menu() != nullptr)
        {
            // A submenu opens over its entry.
            QMenu* submenu = entry->menu();
            // Making the entry active may already have opened the submenu; if not, it is opened at
            // the entry's top right corner.
            if (!submenu->isVisible())
                submenu->popup(menu->mapToGlobal(menu->actionGeometry(entry).topRight()));
            menu = submenu;
            // A path that ends on a submenu leaves the loop here, so the method returns true with
            // that submenu open and no command run.
            continue;
        }
        if (i != path.size() - 1)
        {
            ADD_FAILURE() << where.toStdString() << " is a command, not a menu";
            return false;
        }
        // The click on the entry runs the command (and whatever dialog it opens) before it
        // returns.
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(entry).center());
    }
    return true;
}

bool E2eWorkbench::IsMenuEnabled(const QStringList& path)
{
    QList<QAction*> actions = Frame().menuBar()->actions();
    QAction* entry = nullptr;
    for (const QString& text : path)
    {
        entry = FindEntry(actions, text);
        if (entry == nullptr || !entry->isEnabled())
            return false;
        if (entry->menu() != nullptr)
        {
            // What the menu does as it opens: its entries' states brought up to date.
            Q_EMIT entry->menu()->aboutToShow();
            actions = entry->menu()->actions();
        }
    }
    // An empty path gives false, as no entry was looked up.
    return entry != nullptr && entry->isEnabled();
}

// ---- Program windows ----

QMdiSubWindow* E2eWorkbench::ActiveSubWindow() const
{
    QMdiArea* area = Frame().GetMdiArea();
    if (area == nullptr)
        return nullptr;
    QMdiSubWindow* active = area->activeSubWindow();
    // Qt reports no active sub-window while the main window itself is inactive; the current one
    // still names the window last worked in.
    return active != nullptr ? active : area->currentSubWindow();
}

CIhmCanvasWidget* E2eWorkbench::ActiveCanvas() const
{
    QMdiSubWindow* window = ActiveSubWindow();
    if (window == nullptr)
        return nullptr;
    CIhmCanvasWidget* first = nullptr;
    // The workbench's widgets carry no meta-object of their own: they are told apart by type.
    for (QWidget* widget : window->findChildren<QWidget*>())
    {
        auto* canvas = dynamic_cast<CIhmCanvasWidget*>(widget);
        if (canvas == nullptr || !canvas->isVisible())
            continue;
        // The focus may sit on the canvas or on its viewport. In a window with several panes the
        // focused one wins, and the first visible one is used when none has it.
        if (canvas->hasFocus() || canvas->viewport()->hasFocus())
            return canvas;
        if (first == nullptr)
            first = canvas;
    }
    return first;
}

// ---- Block palette ----

namespace
{

/// The shown block palette: its category tabs over its canvas.
CIhmJ9FctWnd* ShownPalette(CIhmMainFrame& frame)
{
    for (QWidget* widget : frame.findChildren<QWidget*>())
        if (auto* window = dynamic_cast<CIhmJ9FctWnd*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

} // namespace

CIhmN7FctCanvas* E2eWorkbench::Palette() const
{
    CIhmJ9FctWnd* window = ShownPalette(Frame());
    // The address stays valid as long as the palette window exists, so callers fetch it again for
    // each step.
    return window != nullptr ? &window->Canvas() : nullptr;
}

bool E2eWorkbench::ChoosePaletteTab(const QString& text)
{
    CIhmJ9FctWnd* window = ShownPalette(Frame());
    if (window == nullptr)
    {
        ADD_FAILURE() << "the block palette is not shown";
        return false;
    }
    if (!ClickTab(window->Tabs(), text))
    {
        ADD_FAILURE() << "no palette tab \"" << text.toStdString() << "\"";
        return false;
    }
    return true;
}

QStringList E2eWorkbench::PaletteTooltips() const
{
    QStringList tips;
    CIhmN7FctCanvas* palette = Palette();
    if (palette == nullptr)
        return tips;
    CIhmN7FctView& view = palette->Palette();
    const POINT scroll = view.GetScrollPosition();
    for (CGfxIcone* icon : view.GetIcons())
    {
        // The header is in the icon list but is not a block that can be dragged.
        if (icon == view.GetHeader())
            continue;
        const RECT r = icon->GetRect();
        // Entries scrolled out of sight are listed too, unlike in PaletteEntry, so a failure
        // message shows the tab's whole content.
        const POINT client{(r.left + r.right) / 2 - scroll.x, (r.top + r.bottom) / 2 - scroll.y};
        tips.push_back(QString::fromStdString(view.TooltipAt(client)));
    }
    return tips;
}

QPoint E2eWorkbench::PaletteEntry(const QString& tooltip) const
{
    CIhmN7FctCanvas* palette = Palette();
    // A negative point marks "not found", as no spot inside the palette has one. DragPaletteEntry
    // tests for it.
    if (palette == nullptr)
        return QPoint(-1, -1);
    CIhmN7FctView& view = palette->Palette();
    const POINT scroll = view.GetScrollPosition();
    const QRect shown = palette->viewport()->rect();
    for (CGfxIcone* icon : view.GetIcons())
    {
        if (icon == view.GetHeader())
            continue;
        const RECT r = icon->GetRect();
        const QPoint client((r.left + r.right) / 2 - scroll.x, (r.top + r.bottom) / 2 - scroll.y);
        // What the pointer shows when it rests there.
        const QString tip = QString::fromStdString(view.TooltipAt(POINT{client.x(), client.y()}));
        // The start of the tooltip is enough: "Timers" also finds "Timers - delay". The first icon
        // that fits and whose centre is visible is taken, so similar names need a longer text.
        if ((tip == tooltip || tip.startsWith(tooltip)) && shown.contains(client))
            return client;
    }
    return QPoint(-1, -1);
}

bool E2eWorkbench::DragPaletteEntry(const QString& tooltip, CIhmCanvasWidget& canvas, QPoint at)
{
    CIhmN7FctCanvas* palette = Palette();
    const QPoint from = PaletteEntry(tooltip);
    if (palette == nullptr || from.x() < 0)
    {
        ADD_FAILURE() << "the palette shows no entry \"" << tooltip.toStdString() << "\"; it has "
                      << PaletteTooltips().join(QStringLiteral(" | ")).toStdString();
        return false;
    }
    return DragFromPalette(*palette, from, canvas, at);
}

bool E2eWorkbench::DragFromPalette(CIhmN7FctCanvas& palette, QPoint from, CIhmCanvasWidget& canvas,
                                   QPoint at)
{
    E2eDropOnCanvas drop(canvas, at);
    palette.SetDragEngine(&drop);
    // No move is sent, so the palette has to start its drag within the press or the release for
    // the engine to run.
    QTest::mousePress(palette.viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseRelease(palette.viewport(), Qt::LeftButton, Qt::NoModifier, from);
    // Withdrawn before returning, since `drop` is a local and the palette would keep a dangling
    // pointer.
    palette.SetDragEngine(nullptr);
    return drop.Dropped();
}

// ---- Pointer and keys ----

namespace
{

QWidget& Target(QWidget& widget)
{
    // A scroll area takes its mouse events through the viewport, so events sent to the canvas
    // itself would miss its handlers. Other widgets get theirs directly.
    if (auto* canvas = dynamic_cast<CIhmCanvasWidget*>(&widget))
        return *canvas->viewport();
    return widget;
}

} // namespace

void E2eWorkbench::Press(QWidget& widget, QPoint at, Qt::KeyboardModifiers keys)
{
    QTest::mousePress(&Target(widget), Qt::LeftButton, keys, at);
}

void E2eWorkbench::MoveHeld(QWidget& widget, QPoint to, Qt::KeyboardModifiers keys)
{
    QWidget& target = Target(widget);
    // A move has no button of its own, hence NoButton; the held left button goes in the second
    // argument. Without it the target would take this for a hover and not a drag.
    QMouseEvent move(QEvent::MouseMove, to, target.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     keys);
    QApplication::sendEvent(&target, &move);
}

void E2eWorkbench::Release(QWidget& widget, QPoint at, Qt::KeyboardModifiers keys)
{
    QTest::mouseRelease(&Target(widget), Qt::LeftButton, keys, at);
}

void E2eWorkbench::Drag(QWidget& widget, QPoint from, QPoint to, Qt::KeyboardModifiers keys)
{
    Press(widget, from, keys);
    constexpr int kSteps = 4;
    // From (0, 0) to (100, 40) the moves go to (25, 10), (50, 20), (75, 30) and (100, 40). The
    // last equals `to`, so the release happens where the pointer already is.
    for (int step = 1; step <= kSteps; ++step)
        MoveHeld(widget, from + (to - from) * step / kSteps, keys);
    Release(widget, to, keys);
}

void E2eWorkbench::Click(QWidget& widget, QPoint at, Qt::KeyboardModifiers keys)
{
    QTest::mouseClick(&Target(widget), Qt::LeftButton, keys, at);
}

void E2eWorkbench::RightClick(QWidget& widget, QPoint at)
{
    QTest::mouseClick(&Target(widget), Qt::RightButton, Qt::NoModifier, at);
}

void E2eWorkbench::MiddleClick(QWidget& widget, QPoint at)
{
    QTest::mouseClick(&Target(widget), Qt::MiddleButton, Qt::NoModifier, at);
}

QMenu* E2eWorkbench::ContextMenu()
{
    // Null when no popup is open and also when the popup is something else, such as a combo box's
    // list.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList E2eWorkbench::ContextMenuEntries()
{
    QStringList entries;
    if (QMenu* menu = ContextMenu())
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                entries.push_back(PlainText(action->text()) +
                                  (action->isEnabled() ? "" : " (disabled)"));
    return entries;
}

bool E2eWorkbench::ChooseContextEntry(const QString& text)
{
    QMenu* menu = ContextMenu();
    if (menu == nullptr)
    {
        ADD_FAILURE() << "no context menu is open";
        return false;
    }
    QAction* entry = FindEntry(menu->actions(), text);
    // An entry that opens a submenu is refused as well: this method chooses commands at the top
    // level of the menu.
    if (entry == nullptr || !entry->isEnabled() || entry->menu() != nullptr)
    {
        ADD_FAILURE() << "no enabled entry \"" << text.toStdString() << "\"; the menu has "
                      << ContextMenuEntries().join(QStringLiteral(" | ")).toStdString();
        menu->close();
        return false;
    }
    menu->setActiveAction(entry);
    // The command runs inside this click, so handlers for dialogs it opens must already be queued.
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
    return true;
}

void E2eWorkbench::DoubleClick(QWidget& widget, QPoint at)
{
    // As the platform delivers it: press, release, then the double click and its release.
    QWidget& target = Target(widget);
    QTest::mouseClick(&target, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(&target, Qt::LeftButton, Qt::NoModifier, at);
}

void E2eWorkbench::PressKey(Qt::Key key, Qt::KeyboardModifiers keys, QWidget* widget)
{
    // Keys go to the widget as given, with no redirection to a viewport as for the mouse. Without
    // a widget, the focused one gets them, as with a real keyboard.
    QWidget* target = widget != nullptr ? widget : QApplication::focusWidget();
    if (target == nullptr)
    {
        ADD_FAILURE() << "no widget has the focus for the key";
        return;
    }
    QTest::keyClick(target, key, keys);
}

void E2eWorkbench::Type(const QString& text, QWidget* widget)
{
    QWidget* target = widget != nullptr ? widget : QApplication::focusWidget();
    if (target == nullptr)
    {
        ADD_FAILURE() << "no widget has the focus for the text";
        return;
    }
    QTest::keyClicks(target, text);
}

// ---- Modal dialogs ----

void E2eWorkbench::ExpectModal(ModalHandler handler)
{
    // Call this before the step that opens the dialog; a handler added after that step comes too
    // late.
    m_modals->expected.push_back(std::move(handler));
}

void E2eWorkbench::AllowModal(OptionalModalHandler handler)
{
    m_modals->optional.push_back(std::move(handler));
}

void E2eWorkbench::WaitOutProgressBoxes()
{
    // A compile of the largest test program ends well within this.
    constexpr int kProgressLimitMs = 120000;
    AllowModal(
        [](QDialog& dialog)
        {
            // Returning false leaves any other dialog to the remaining handlers.
            if (dynamic_cast<CIhmDlgAnim*>(&dialog) == nullptr)
                return false;
            // The wait keeps the event loop turning, so the work behind the box goes on and closes
            // it. The box is gone when the handler returns.
            EXPECT_TRUE(WaitUntilClosed(dialog, kProgressLimitMs));
            return true;
        });
}

bool E2eWorkbench::WaitUntilClosed(QDialog& dialog, int timeoutMs)
{
    // The dialog may be deleted while waiting, so a guard is polled in place of the reference. The
    // result is false when the time runs out first.
    QPointer<QDialog> guard(&dialog);
    return QTest::qWaitFor([&] { return guard.isNull() || !guard->isVisible(); }, timeoutMs);
}

std::size_t E2eWorkbench::PendingModals() const
{
    // Counts the expected handlers only; optional ones may go unused without failing the test.
    return m_modals->expected.size();
}

const QStringList& E2eWorkbench::SeenModals() const
{
    return m_modals->seen;
}

QAbstractButton* E2eWorkbench::FindButton(QWidget& root, const QString& text)
{
    for (QAbstractButton* button : root.findChildren<QAbstractButton*>())
        if (button->isVisible() && PlainText(button->text()) == text)
            return button;
    return nullptr;
}

bool E2eWorkbench::ClickButton(QWidget& root, const QString& text)
{
    QAbstractButton* button = FindButton(root, text);
    if (button == nullptr || !button->isEnabled())
    {
        ADD_FAILURE() << "no enabled button \"" << text.toStdString() << "\" in \""
                      << root.windowTitle().toStdString() << "\"";
        return false;
    }
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    return true;
}

bool E2eWorkbench::ChooseComboEntry(QComboBox& combo, const QString& text)
{
    const int index = combo.findText(text);
    if (index < 0)
    {
        ADD_FAILURE() << "the list offers no \"" << text.toStdString() << "\"";
        return false;
    }
    // The keyboard's way through the closed list: the choice emits what the user's does.
    combo.setFocus();
    // From entry 0 to entry 3 this sends Down three times. A key that leaves the index where it
    // was ends the loop with a failure, so a list that does not react cannot hang the test.
    while (combo.currentIndex() != index)
    {
        const int before = combo.currentIndex();
        QTest::keyClick(&combo, before < index ? Qt::Key_Down : Qt::Key_Up);
        if (combo.currentIndex() == before)
        {
            ADD_FAILURE() << "the list does not move to \"" << text.toStdString() << "\"";
            return false;
        }
    }
    return true;
}

bool E2eWorkbench::ClickTab(QTabBar& tabs, const QString& text)
{
    for (int i = 0; i < tabs.count(); ++i)
    {
        if (PlainText(tabs.tabText(i)) == text)
        {
            QTest::mouseClick(&tabs, Qt::LeftButton, Qt::NoModifier, tabs.tabRect(i).center());
            // The index is read back because a disabled tab ignores the click. No failure is added
            // here: the caller decides how to report false.
            return tabs.currentIndex() == i;
        }
    }
    return false;
}

QString E2eWorkbench::MessageText(QDialog& dialog)
{
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    return box != nullptr ? box->text() : QString();
}

bool E2eWorkbench::ChooseFile(QDialog& dialog, const std::string& path)
{
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    // The field is found by its object name in Qt's own file dialog. A dialog without it is
    // treated like one of the wrong kind.
    QLineEdit* name = files != nullptr ? files->findChild<QLineEdit*>("fileNameEdit") : nullptr;
    if (name == nullptr)
    {
        ADD_FAILURE() << "\"" << dialog.windowTitle().toStdString() << "\" is no file dialog";
        // Ended here so that the step which opened it can return and the test fails without
        // hanging.
        dialog.done(QDialog::Rejected);
        return false;
    }
    // The path goes in whole, as a person pastes it: typed key by key, each '/' makes the
    // dialog's completer go into that folder and empty the field.
    name->setFocus();
    name->selectAll();
    name->insert(QString::fromStdString(path));
    // Return accepts the path and closes the dialog, so no button text is needed for either
    // opening or saving.
    QTest::keyClick(name, Qt::Key_Return);
    return true;
}

// ---- Screenshots ----

std::string E2eWorkbench::Screenshot(const std::string& name, QWidget* widget) const
{
    const QString folder = QStringLiteral(J9_SCREENSHOT_DIR "/e2e");
    QDir().mkpath(folder);
    const QString path = folder + "/" + QString::fromStdString(name) + ".png";
    // Qt::Popup contains the bit for any window, so a plain bit test would not do: a dialog has
    // flags 3 and Popup is 9, and 3 & 9 is 1, not 9.
    if (widget != nullptr && (widget->windowFlags() & Qt::Popup) == Qt::Popup)
    {
        // A popup is a window of its own and is missing from the frame's picture, so it is drawn
        // on top at its place over the frame.
        QPixmap picture = Frame().grab();
        QPainter painter(&picture);
        // A popup's position is in screen coordinates; it is mapped into the frame to get the spot
        // in the picture.
        painter.drawPixmap(Frame().mapFromGlobal(widget->pos()), widget->grab());
        painter.end();
        EXPECT_TRUE(picture.save(path, "PNG")) << path.toStdString();
        return path.toStdString();
    }
    // Without a widget the whole main window is taken. The path is returned even when the save
    // failed, which is recorded as a failure of the test.
    QWidget& shown = widget != nullptr ? *widget : static_cast<QWidget&>(Frame());
    EXPECT_TRUE(shown.grab().save(path, "PNG")) << path.toStdString();
    return path.toStdString();
}
