/*
 * Asks for a search text and its two options without blocking the main window, and reports to the
 * owner through two callbacks. Find next passes a snapshot of the fields and leaves the dialog
 * open; each way of finishing it goes through done, which reports the closing. Both callbacks are
 * called without a test, so neither may be empty.
 */
#include "ihm/frame/CIhmFindDialog.h"

#include "gfx/IhmQtText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{
constexpr unsigned kTextTitle = 35441;
constexpr unsigned kTextFindWhat = 35442;
constexpr unsigned kTextWholeWord = 35443;
constexpr unsigned kTextMatchCase = 35444;
constexpr unsigned kTextFindNext = 35445;
constexpr unsigned kTextCancel = 35446;
} // namespace

CIhmFindDialog::CIhmFindDialog(QWidget* parent, std::function<void(const SFindQuery&)> findNext,
                               std::function<void()> closed)
    : QDialog(parent), m_onFindNext(std::move(findNext)), m_onClosed(std::move(closed))
{
    setWindowTitle(IhmLoadQString(kTextTitle));
    setModal(false);
    auto* layout = new QGridLayout(this);
    auto* label = new QLabel(IhmLoadQString(kTextFindWhat), this);
    m_text = new QLineEdit(this);
    label->setBuddy(m_text);
    m_wholeWord = new QCheckBox(IhmLoadQString(kTextWholeWord), this);
    m_matchCase = new QCheckBox(IhmLoadQString(kTextMatchCase), this);
    m_findNext = new QPushButton(IhmLoadQString(kTextFindNext), this);
    m_findNext->setDefault(true);
    // Matches the empty field at the start; from then on the text's change signal keeps the button
    // in step.
    m_findNext->setEnabled(false);
    auto* cancel = new QPushButton(IhmLoadQString(kTextCancel), this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_text, 0, 1);
    layout->addWidget(m_findNext, 0, 2);
    layout->addWidget(m_wholeWord, 1, 0, 1, 2);
    layout->addWidget(cancel, 1, 2);
    layout->addWidget(m_matchCase, 2, 0, 1, 2);
    QObject::connect(m_text, &QLineEdit::textChanged, this,
                     [this](const QString& text) { m_findNext->setEnabled(!text.isEmpty()); });
    QObject::connect(m_findNext, &QPushButton::clicked, this, [this] { m_onFindNext(Query()); });
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

SFindQuery CIhmFindDialog::Query() const
{
    // The order follows SFindQuery, match case before whole word, the reverse of the boxes on
    // screen.
    return {IhmFromQString(m_text->text()), m_matchCase->isChecked(), m_wholeWord->isChecked()};
}

// Cancel, Escape and the window's close button arrive here through reject. The base class hides
// the dialog first, so the owner is told once it is closed.
void CIhmFindDialog::done(int result)
{
    QDialog::done(result);
    m_onClosed();
}
