/*
 * Asks a question with three answers and returns the chosen one as the dialog's result code. Each
 * button ends the dialog through done() with its own code, and Ask passes that code on from
 * exec().
 */
#include "ihm/dialogs/CIhmDlgCompilationLente.h"

#include "gfx/IhmQtText.h"
#include "ihm/dialogs/IhmDialogUnits.h"

#include <QLabel>
#include <QPushButton>

namespace
{

constexpr unsigned kTextCaption = 38142;
constexpr unsigned kTextQuestion = 37700;
constexpr unsigned kTextYes = 38061;
constexpr unsigned kTextNo = 38049;
constexpr unsigned kTextCancel = 36016;

} // namespace

CIhmDlgCompilationLente::CIhmDlgCompilationLente(QWidget* parent)
    : CIhmDlgHelp(parent), m_yes(new QPushButton(IhmLoadQString(kTextYes), this)),
      m_no(new QPushButton(IhmLoadQString(kTextNo), this)),
      m_cancel(new QPushButton(IhmLoadQString(kTextCancel), this))
{
    SetHelpTopic(kHelpTopic);
    setWindowTitle(IhmLoadQString(kTextCaption));
    setFixedSize(IhmDialogUnits(0, 0, 322, 70).size());
    auto* text = new QLabel(IhmLoadQString(kTextQuestion), this);
    text->setGeometry(IhmDialogUnits(7, 7, 308, 38));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    m_yes->setGeometry(IhmDialogUnits(71, 48, 50, 14));
    m_no->setGeometry(IhmDialogUnits(140, 48, 50, 14));
    m_cancel->setGeometry(IhmDialogUnits(209, 48, 50, 14));
    // Enter answers Yes unless another button has the focus.
    m_yes->setDefault(true);
    connect(m_yes, &QPushButton::clicked, this, [this] { done(kYes); });
    connect(m_no, &QPushButton::clicked, this, [this] { done(kNo); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { done(kCancel); });
}

int CIhmDlgCompilationLente::Ask()
{
    return exec();
}

// Overridden because QDialog's own reject() would end with 0, which is none of the three codes a
// caller of Ask tests for.
void CIhmDlgCompilationLente::reject()
{
    // Escape and the close box answer as Cancel does.
    done(kCancel);
}
