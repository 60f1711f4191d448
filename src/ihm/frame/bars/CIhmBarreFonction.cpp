/*
 * Lays out one simulation button per function in a grid and answers tooltips for them.
 * SetFunctions makes the buttons through the factory, and ArrangeButtons must follow to place them
 * and to pass the new size to the floating bar. Buttons and functions sit in two parallel vectors,
 * so an index found in one is used in the other. The functions are borrowed and must stay alive
 * while they are listed, since tooltips read their comments.
 */
#include "ihm/frame/bars/CIhmBarreFonction.h"

#include "app/IhmMessages.h"
#include "fct/core/CFctBase.h"
#include "gfx/IhmQtText.h"
#include "ihm/frame/bars/CIhmDialogBar.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace
{

constexpr int kLeft = 13;
constexpr int kTop = 10;
constexpr int kPitchX = 38;
constexpr int kPitchY = 35;

} // namespace

CIhmBarreFonction::CIhmBarreFonction(QWidget* parent) : QWidget(parent)
{
    resize(kEmptyWidth, kEmptyHeight);
}

CIhmBarreFonction::~CIhmBarreFonction()
{
    DeleteButtons();
}

void CIhmBarreFonction::DeleteButtons()
{
    for (QWidget* button : m_buttons)
    {
        delete button;
    }
    m_buttons.clear();
    m_functions.clear();
}

void CIhmBarreFonction::SetFunctions(bool hasDocument, const std::vector<CFctBase*>& functions,
                                     const ButtonFactory& factory, u32 picture, u32 secondPicture)
{
    // Leaves before the deletion, so the present buttons survive a call without document or
    // factory.
    if (!hasDocument || !factory)
    {
        return;
    }
    DeleteButtons();
    int number = 1;
    for (CFctBase* function : functions)
    {
        // The number advances even when the factory gives no button: if the second of three gets
        // none, the others are numbered 1 and 3.
        QWidget* button = factory(*function, number++, picture, secondPicture, this);
        if (button == nullptr)
        {
            continue;
        }
        button->resize(kButtonSize, kButtonSize);
        button->show();
        m_buttons.push_back(button);
        m_functions.push_back(function);
    }
    update();
}

void CIhmBarreFonction::ArrangeButtons()
{
    // With 6 per row, index 7 lands in row 1, column 1, at x 13 + 38 = 51 and y 10 + 35 = 45.
    for (std::size_t k = 0; k < m_buttons.size(); ++k)
    {
        const int row = static_cast<int>(k) / m_perRow;
        const int column = static_cast<int>(k) % m_perRow;
        m_buttons[k]->setGeometry(kLeft + kPitchX * column, kTop + kPitchY * row, kButtonSize,
                                  kButtonSize);
    }
    const QSize size = FloatingSize();
    resize(size);
    if (m_bar != nullptr)
    {
        m_bar->SetFloatingSize(size);
    }
}

QSize CIhmBarreFonction::FloatingSize() const
{
    if (m_buttons.empty())
    {
        return QSize(kEmptyWidth, kEmptyHeight);
    }
    // The widest row is the first one when there are several.
    const int count = static_cast<int>(m_buttons.size());
    // With 8 buttons at 6 per row, widest is 6 and rows is (8 + 5) / 6 = 2, so right is 233,
    // bottom 75 and the size 246 by 85.
    const int widest = std::min(count, m_perRow);
    const int rows = (count + m_perRow - 1) / m_perRow;
    const int right = kLeft + kPitchX * (widest - 1) + kButtonSize;
    const int bottom = kTop + kPitchY * (rows - 1) + kButtonSize;
    return QSize(right + 13, bottom + 10);
}

void CIhmBarreFonction::RefreshButtons(CFctBase* function)
{
    for (std::size_t k = 0; k < m_buttons.size(); ++k)
    {
        if (function == nullptr || m_functions[k] == function)
        {
            m_buttons[k]->repaint();
        }
    }
}

std::string CIhmBarreFonction::TooltipOf(std::size_t index) const
{
    return index < m_functions.size() ? m_functions[index]->GetComment() : std::string();
}

bool CIhmBarreFonction::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
    {
        const auto* help = static_cast<QHelpEvent*>(event);
        for (std::size_t k = 0; k < m_buttons.size(); ++k)
        {
            if (m_buttons[k]->geometry().contains(help->pos()))
            {
                const std::string text = TooltipOf(k);
                if (!text.empty())
                {
                    QToolTip::showText(help->globalPos(), IhmToQString(text), this);
                    return true;
                }
            }
        }
        // Reached over a gap or a button without comment; hiding clears a tip left from another
        // button.
        QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void CIhmBarreFonction::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (m_buttons.empty())
    {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(0, 9, kEmptyWidth, kEmptyHeight - 9),
                         Qt::AlignHCenter | Qt::TextWordWrap,
                         IhmToQString(IhmLoadString(kNoFunctionText)));
    }
}
