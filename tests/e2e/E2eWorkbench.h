#pragma once

// The end-to-end tests' workbench: the real program started as `main` starts it (the
// application object's start-up over the build's program folder, with its run-time libraries,
// installed catalogue, texts and pictures; a temporary user data and configuration folder; the
// English texts; the offscreen platform), and the gestures a person makes on its main window:
// menu commands chosen by their menus' texts, entries dragged from the block palette onto a
// canvas, presses, drags and double clicks on a canvas, keys, the modal dialogs that open
// driven by their controls, and screenshots of each step.
//
// A test does every step a user does through these gestures; it reads the document or a view
// only to check what a step did (and to find where to point, as a person looks at the screen).
// Menus and buttons are named by their English texts as shown, e.g. {"File", "Save as..."},
// {"?", "About VQN J9..."}. The workbench's own widgets carry no meta-object: find them among
// a window's children with dynamic_cast, not by class with findChildren.
//
// Drags: offscreen, the platform's drag ends at once, so the fixture runs a drag out of the
// palette as the desktop does: the palette's own drag data reaches the canvas as drag enter,
// move and drop events at the point. Gestures within one canvas (moving blocks, drawing links
// from pin to pin) are mouse presses, held moves and releases.
//
// Modal dialogs: a test says, before the gesture that opens one, what to do with it
// (ExpectModal). The dialog is handed over once its own event loop runs; the handler drives its
// controls and must end it (accept, reject, a button that closes it). A handler may expect the
// next dialog before the click that opens it (a question over a dialog). A modal dialog that
// nobody expects fails the test and is closed, so that a test never hangs on a dialog. A dialog
// that may or may not open (a progress box shown only when its operation takes long enough) is
// allowed (AllowModal): the handler says whether the dialog is its own, before any expected one.

#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CFabriumApp;
class CIhmCanvasWidget;
class CIhmFrameRunHost;
class CIhmMainFrame;
class CIhmN7FctCanvas;
class QAbstractButton;
class QComboBox;
class QDialog;
class QMenu;
class QMdiSubWindow;
class QTabBar;
class QWidget;
class TemporaryFolder;
class E2eModalWatcher;

class E2eWorkbench : public ::testing::Test
{
public:
    /// What drives a modal dialog: the dialog, open in its own event loop.
    using ModalHandler = std::function<void(QDialog& dialog)>;
    /// What drives a dialog that may open: false, and nothing done, for another dialog.
    using OptionalModalHandler = std::function<bool(QDialog& dialog)>;

    /// The texts a person reads on a menu entry or a button: without '&' and without the key
    /// after the tab.
    static QString PlainText(const QString& text);

protected:
    E2eWorkbench();
    ~E2eWorkbench() override;

    /// Starts the workbench: false (with the failure recorded) when its start-up failed.
    void SetUp() override;
    /// Closes what the test left open and takes the workbench down.
    void TearDown() override;

    /// The workbench taken down and started again as `main` starts it with that argument on
    /// its command line (a project to open, a switch), in the same folders. False (with the
    /// failure recorded) when its start-up failed.
    bool StartAgainWith(const std::string& argument);

    CFabriumApp& App() const { return *m_app; }
    CIhmMainFrame& Frame() const;
    /// The run side of the open project: a test gives its polling threads a time base whose
    /// ticks begin when the test says (before it opens the project), and reads what a run did.
    CIhmFrameRunHost& RunHost() const;
    /// A folder for the test's own files (projects saved and opened), removed at the end.
    std::string TestFolder() const;
    /// The waits the link commands made for the controller to settle (a run's state is read
    /// some time after the order), in ms, in order. They pass at once: what the controller does
    /// meanwhile is the action given (none: nothing).
    const std::vector<unsigned>& LinkWaits() const { return m_linkWaits; }
    void OnLinkWait(std::function<void(unsigned milliseconds)> action)
    {
        m_onLinkWait = std::move(action);
    }

    // ---- Menus ----

    /// Chooses a command of the menu bar as a person does: a click on the menu's title, then
    /// on each entry down the path (submenus opened on the way). Texts are compared without
    /// their '&' and their key after the tab, e.g. {"File", "Save As..."}. False (and a
    /// failure) when an entry is missing or disabled.
    bool ChooseMenu(const QStringList& path);
    /// True when the entry down that path exists and is enabled (its menu's states updated as
    /// when it opens).
    bool IsMenuEnabled(const QStringList& path);

    /// The context menu open over the window; null when none is.
    static QMenu* ContextMenu();
    /// The texts of the open context menu's entries, "(disabled)" after those greyed, in order
    /// (separators left out).
    static QStringList ContextMenuEntries();
    /// Chooses an enabled entry of the open context menu by its text; false (and a failure)
    /// when no menu is open or it has no such enabled entry.
    static bool ChooseContextEntry(const QString& text);

    // ---- Program windows ----

    /// The MDI sub-window the user works in (the active one, else the current one); null when
    /// none is open.
    QMdiSubWindow* ActiveSubWindow() const;
    /// The canvas of the active sub-window that has the focus, else its first one shown.
    CIhmCanvasWidget* ActiveCanvas() const;

    // ---- Block palette ----

    /// The block palette's canvas; null when the palette is not shown.
    CIhmN7FctCanvas* Palette() const;
    /// Chooses the palette tab of that text ("IN", "FBD", "OUT"...) by a click on it.
    bool ChoosePaletteTab(const QString& text);
    /// The centre, in the palette's viewport, of the entry whose tooltip is that text, or that
    /// begins with it; (-1, -1) when the shown palette has none.
    QPoint PaletteEntry(const QString& tooltip) const;
    /// The palette's tooltips, in the order of its entries (what a person reads by hovering).
    QStringList PaletteTooltips() const;
    /// Presses on the palette entry and drops what it drags on the canvas at that point of the
    /// canvas's viewport. The drag runs as the platform runs it: drag enter, move and drop
    /// events with the palette's own data reach the canvas. True when the canvas took the drop.
    bool DragPaletteEntry(const QString& tooltip, CIhmCanvasWidget& canvas, QPoint at);
    /// The same drag from a point of any palette's viewport (the ladder frame's popup of
    /// elements, where one entry offers its contact and its coils side by side).
    static bool DragFromPalette(CIhmN7FctCanvas& palette, QPoint from, CIhmCanvasWidget& canvas,
                                QPoint at);

    // ---- Pointer and keys on a widget (points in the widget's own coordinates; a canvas's
    // gestures go to its viewport) ----

    static void Press(QWidget& widget, QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier);
    /// A move with the left button held.
    static void MoveHeld(QWidget& widget, QPoint to, Qt::KeyboardModifiers keys = Qt::NoModifier);
    static void Release(QWidget& widget, QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier);
    /// Press, a few moves with the button held, release.
    static void Drag(QWidget& widget, QPoint from, QPoint to,
                     Qt::KeyboardModifiers keys = Qt::NoModifier);
    static void Click(QWidget& widget, QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier);
    /// A click of the right or the middle button.
    static void RightClick(QWidget& widget, QPoint at);
    static void MiddleClick(QWidget& widget, QPoint at);
    static void DoubleClick(QWidget& widget, QPoint at);
    /// A key pressed and released on that widget (the focused one when null).
    static void PressKey(Qt::Key key, Qt::KeyboardModifiers keys = Qt::NoModifier,
                         QWidget* widget = nullptr);
    /// Text typed on that widget (the focused one when null).
    static void Type(const QString& text, QWidget* widget = nullptr);

    // ---- Modal dialogs ----

    /// The next modal dialog that opens goes to that handler (dialogs are handed out in the
    /// order they were expected).
    void ExpectModal(ModalHandler handler);
    /// Every dialog that the handler takes goes to it, however many open, none included; it is
    /// asked before the expected handlers.
    void AllowModal(OptionalModalHandler handler);
    /// The progress box of a compile or a transfer, shown only when it takes long enough (a
    /// loaded machine), is waited out until it closes by itself wherever it opens from now on.
    void WaitOutProgressBoxes();
    /// Waits, the events running, until a dialog that closes by itself (a progress box) did;
    /// false when it is still open after the time-out.
    static bool WaitUntilClosed(QDialog& dialog, int timeoutMs);
    /// Expectations not yet met.
    std::size_t PendingModals() const;
    /// The titles of the modal dialogs that opened, in order (expected or not).
    const QStringList& SeenModals() const;

    /// A visible button of that text (without '&') inside the widget; null when none.
    static QAbstractButton* FindButton(QWidget& root, const QString& text);
    /// Clicks the enabled button of that text (a dialog button box's too); false when none.
    static bool ClickButton(QWidget& root, const QString& text);
    /// Selects the entry of that text in the combo box as a person does (the popup's choice
    /// emits the user's signals); false when it has none.
    static bool ChooseComboEntry(QComboBox& combo, const QString& text);
    /// Clicks the tab of that text; false when the bar has none.
    static bool ClickTab(QTabBar& tabs, const QString& text);
    /// The message shown by a message box (its text), empty for another dialog.
    static QString MessageText(QDialog& dialog);
    /// Drives a file dialog: the path pasted into its file-name field, then Enter.
    static bool ChooseFile(QDialog& dialog, const std::string& path);

    // ---- Printing ----

    /// File > Print... with the print dialog set by its controls to print to that PDF file,
    /// the dialog kept as screenshot `shot`; false when the file was not written.
    bool PrintToPdf(const std::string& pdf, const std::string& shot);
    /// The text of a page of a PDF (from 1), as pdftotext reads it.
    std::string PdfPageText(const std::string& pdf, int page) const;

    // ---- Screenshots ----

    /// The main window (and the modal dialog over it, when given; a context menu is shown
    /// over the main window where it opened) kept as tests/screenshots/e2e/<name>.png of the
    /// build; the path written.
    std::string Screenshot(const std::string& name, QWidget* widget = nullptr) const;

private:
    /// The application made over the command line and started; false when it did not start.
    bool Start();
    /// The application's end, its modal watcher kept.
    void Stop();

    std::unique_ptr<TemporaryFolder> m_folder;
    std::unique_ptr<TemporaryFolder> m_testFolder;
    std::unique_ptr<CFabriumApp> m_app;
    std::unique_ptr<E2eModalWatcher> m_modals;
    std::vector<unsigned> m_linkWaits;
    std::function<void(unsigned)> m_onLinkWait;
    int m_argc = 1;
    char m_name[19] = "FabriumWorkbenchJ9";
    std::string m_argument;
    char* m_argv[3] = {m_name, nullptr, nullptr};
};
