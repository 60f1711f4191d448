/*
 * Shows a picture with the version text during start-up and removes it again. g_Splash holds the
 * one window: ShowSplash sets it, and the destructor clears it however the window goes. The timer
 * and outside callers both close it through HideSplash, which does nothing when no window is up.
 */
#include "app/gui/CIhmSplashWnd.h"

#include "app/CBaseRessources.h"
#include "app/IhmMessages.h"
#include "gfx/GfxFonts.h"
#include "gfx/IhmQtText.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace
{

constexpr unsigned kSplashPicture = 357;
constexpr unsigned kTextVersion = 34014;

bool g_SplashEnabled = false;
CIhmSplashWnd* g_Splash = nullptr;

} // namespace

void CIhmSplashWnd::EnableSplash(bool enabled)
{
    g_SplashEnabled = enabled;
}

CIhmSplashWnd* CIhmSplashWnd::Instance()
{
    return g_Splash;
}

void CIhmSplashWnd::ShowSplash(QWidget* parent)
{
    if (!g_SplashEnabled || g_Splash != nullptr)
        return;
    // Without its picture the workbench starts without the window.
    const std::optional<std::string> file = g_Ressources.FindBitmapFile(kSplashPicture);
    if (!file)
        return;
    QPixmap picture(QString::fromStdString(*file));
    if (picture.isNull())
        return;
    g_Splash = new CIhmSplashWnd(parent, std::move(picture));
    g_Splash->show();
    // Painted at once, because start-up goes on without returning to the event loop that would
    // deliver the paint event.
    g_Splash->repaint();
}

void CIhmSplashWnd::HideSplash()
{
    if (g_Splash == nullptr)
        return;
    // The destructor resets g_Splash, so a later call returns early.
    delete g_Splash;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->repaint();
}

CIhmSplashWnd::CIhmSplashWnd(QWidget* parent, QPixmap picture)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_picture(std::move(picture)),
      m_font(GfxTextFont(10))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(m_picture.size());
    const QScreen* screen = parent != nullptr ? parent->screen() : QApplication::primaryScreen();
    if (screen != nullptr)
    {
        QRect frame(QPoint(0, 0), m_picture.size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // The timer is bound to this window and dies with it. It fires only from a running event loop,
    // so the window can stay longer than kDuration while start-up is busy.
    QTimer::singleShot(kDuration, this, [] { HideSplash(); });
}

CIhmSplashWnd::~CIhmSplashWnd()
{
    g_Splash = nullptr;
}

// The numbers follow the loaded text directly, here as 2.3.1, so any space between them must be
// part of that text.
QString CIhmSplashWnd::VersionText()
{
    return IhmToQString(IhmLoadString(kTextVersion)) +
           QStringLiteral("%1.%2.%3").arg(kVersion[0]).arg(kVersion[1]).arg(kVersion[2]);
}

QRect CIhmSplashWnd::VersionTextRect() const
{
    QRect text = QFontMetrics(m_font).boundingRect(QRect(), Qt::AlignCenter, VersionText());
    // QRect corners are inclusive, hence the extra 1: in a picture 400 pixels wide the text's last
    // column is 400 - 1 - 10 = 389, leaving 10 free columns.
    text.moveBottomRight(
        QPoint(m_picture.width() - 1 - kTextMargin, m_picture.height() - 1 - kTextMargin));
    return text;
}

void CIhmSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
    painter.setFont(m_font);
    painter.setPen(Qt::white);
    painter.drawText(VersionTextRect(), Qt::AlignCenter | Qt::TextSingleLine, VersionText());
}
