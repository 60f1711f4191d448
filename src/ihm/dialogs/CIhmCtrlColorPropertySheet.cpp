/*
 * Provides the frame of a tabbed dialog: the tabs, a row of buttons along the bottom, and the
 * placing of both. Derived sheets add pages and show or hide buttons; changes of visibility,
 * resizing and showing all end in LayOut. It places the buttons first, then derives the tab area
 * from where they are.
 */
#include "ihm/dialogs/CIhmCtrlColorPropertySheet.h"

#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmCtrlColorPropertyPage.h"
#include "ihm/dialogs/CIhmCtrlColorTab.h"
#include "ihm/dialogs/logic/IhmSheetLayout.h"

#include <QPushButton>

namespace {

constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kMargin = 7;
constexpr unsigned kTextOk = 36060;
constexpr unsigned kTextCancel = 36016;
// The sheet's own buttons, texts of ours.
constexpr unsigned kTextApply = 35500;
constexpr unsigned kTextBack = 35501;
constexpr unsigned kTextNext = 35502;
constexpr unsigned kTextFinish = 35503;

} // namespace

// The tab bar has to be replaced before the first tab is added, and setTabBar is protected, which
// is why a subclass does it.
CIhmCtrlColorPropertySheet::CThemedTabs::CThemedTabs(QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new CIhmCtrlColorTab(this));
}

CIhmCtrlColorPropertySheet::CIhmCtrlColorPropertySheet(QWidget* parent)
    : CIhmDlgHelp(parent), m_tabs(new CThemedTabs(this)), m_ok(new QPushButton(this)),
      m_cancel(new QPushButton(this)), m_apply(new QPushButton(this)), m_back(new QPushButton(this)),
      m_next(new QPushButton(this)), m_finish(new QPushButton(this))
{
    m_ok->setText(IhmToQString(IhmLoadString(kTextOk)));
    m_ok->setDefault(true);
    m_cancel->setText(IhmToQString(IhmLoadString(kTextCancel)));
    m_apply->setText(IhmToQString(IhmLoadString(kTextApply)));
    m_back->setText(IhmToQString(IhmLoadString(kTextBack)));
    m_next->setText(IhmToQString(IhmLoadString(kTextNext)));
    m_finish->setText(IhmToQString(IhmLoadString(kTextFinish)));
    for (QPushButton* wizard : {m_back, m_next, m_finish})
        wizard->hide();
    // accept is virtual, so a derived sheet's own version runs and can refuse to close.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    SetCancelButton(m_cancel);
    resize(420, 360);
}

void CIhmCtrlColorPropertySheet::AddPage(CIhmCtrlColorPropertyPage* page)
{
    m_tabs->addTab(page, IhmToQString(page->Caption()));
}

// Gives null for an unknown number.
QPushButton* CIhmCtrlColorPropertySheet::Button(int id) const
{
    switch (id) {
    case kIdOk: return m_ok;
    case kIdCancel: return m_cancel;
    case kIdApply: return m_apply;
    case kIdBack: return m_back;
    case kIdNext: return m_next;
    case kIdFinish: return m_finish;
    default: return nullptr;
    }
}

void CIhmCtrlColorPropertySheet::HideApplyButton()
{
    m_apply->hide();
    LayOut();
}

void CIhmCtrlColorPropertySheet::HideCancelButton()
{
    m_cancel->hide();
    LayOut();
}

void CIhmCtrlColorPropertySheet::ShowWizardButtons(bool show)
{
    for (QPushButton* wizard : {m_back, m_next, m_finish})
        wizard->setVisible(show);
    LayOut();
}

void CIhmCtrlColorPropertySheet::resizeEvent(QResizeEvent* event)
{
    CIhmDlgHelp::resizeEvent(event);
    LayOut();
}

// AddPage does no layout, so pages added before the sheet opens get their place here.
void CIhmCtrlColorPropertySheet::showEvent(QShowEvent* event)
{
    CIhmDlgHelp::showEvent(event);
    LayOut();
}

// isHidden tells whether a button was hidden on purpose; isVisible would be false for each of them
// until the sheet is on screen.
void CIhmCtrlColorPropertySheet::LayOut()
{
    // The button row from the right: the visible buttons side by side, the wizard's left of
    // OK and Cancel.
    int x = width() - kMargin;
    // At 420 by 360 the row starts at 360 - 7 - 23 = 330. Apply lies at x = 420 - 7 - 75 = 338 and
    // Cancel at 338 - 7 - 75 = 256; with Apply hidden, Cancel moves to 338.
    const int rowTop = height() - kMargin - kButtonHeight;
    for (QPushButton* button : {m_apply, m_cancel, m_ok, m_finish, m_next, m_back}) {
        if (button->isHidden())
            continue;
        x -= kButtonWidth;
        button->setGeometry(x, rowTop, kButtonWidth, kButtonHeight);
        x -= kMargin;
    }
    if (m_tabs->count() == 0)
        return;
    std::vector<SIhmSheetButton> buttons;
    // The result of Button is used without a test, so each number in this order must be one it
    // knows.
    for (const int id : kIhmSheetButtonOrder) {
        const QPushButton* button = Button(id);
        const QRect r = button->geometry();
        // QRect's right and bottom are the last pixels inside, while the layout takes edges just
        // past them: a button at 338 of width 75 has right() 412 and is passed as 413.
        buttons.push_back({id, !button->isHidden(), {r.left(), r.top(), r.right() + 1, r.bottom() + 1}});
    }
    SIhmRect area;
    // When no area is found the tabs keep their former geometry.
    if (IhmSheetTabArea({0, 0, width(), height()}, buttons, area))
        m_tabs->setGeometry(area.left, area.top, area.right - area.left, area.bottom - area.top - kMargin);
}
