/*
 * Paints the ladder sheet's column titles in a fixed-height strip, borrowing the sheet's left and
 * right edges so that titles stand over their columns.
 */
#include "ihm/views/ladder/CIhmLdColumnHeader.h"

#include "gfx/CGfxDC.h"
#include "gfx/CGfxLdFond.h"

#include <QPainter>

CIhmLdColumnHeader::CIhmLdColumnHeader(CGfxLdFond& sheet, QWidget* parent)
    : QWidget(parent), m_sheet(sheet)
{
    setFixedHeight(CGfxLdFond::kHeaderHeight + 1);
}

QSize CIhmLdColumnHeader::sizeHint() const
{
    return QSize(400, CGfxLdFond::kHeaderHeight + 1);
}

void CIhmLdColumnHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // The sheet lies 10 units inside the program view, as the band does here.
    const RECT sheet = m_sheet.GetRect();
    CGfxDC dc(painter);
    m_sheet.DrawColumnHeaders(dc, RECT{sheet.left, 0, sheet.right, CGfxLdFond::kHeaderHeight});
}
