/*
 * Independent helpers that query a library's version, centre a window and draw text; they share no
 * state.
 */
#include "app/gui/IhmWindowHelpers.h"

#include "gfx/IhmQtText.h"
#include "platform/DynamicLibrary.h"
#include "shared/SDllVersionInfo.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

// Failures give 0, the same value as a reported version 0.0. The entry pointer is used only while
// the library object is alive. Version 5.80 gives 5 * 65536 + 80 = 327760.
uint32_t IhmGetDllVersion(const std::string& libraryFile)
{
    DynamicLibrary library;
    if (!library.Open(libraryFile))
        return 0;
    const auto entry = reinterpret_cast<DllGetVersionEntry>(library.Symbol("DllGetVersion"));
    if (entry == nullptr)
        return 0;
    SDllVersionInfo info;
    if (entry(&info) != 0)
        return 0;
    // The version is two 16-bit halves.
    return ((info.major & 0xFFFFu) << 16) | (info.minor & 0xFFFFu);
}

void IhmCenterWindow(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // The frame includes the title bar and borders, and move() places that same frame, so the
    // decorated window ends up centred.
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

int IhmDrawText(QPainter& painter, const std::string& text, const QRect& rectangle, int flags)
{
    QRect drawn;
    // Qt reports the bounding rectangle of the text, whose height can differ from that of the
    // given rectangle.
    painter.drawText(rectangle, flags, IhmToQString(text), &drawn);
    return drawn.height();
}
