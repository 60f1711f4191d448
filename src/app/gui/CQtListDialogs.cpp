#include "app/gui/CQtListDialogs.h"

#include "app/gui/CIhmSplashWnd.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmDlgListBox.h"
#include "base/CBaseGestObjet.h"
#include "dll/CDllGestMetier.h"
#include "dll/CDllMetier.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <memory>

namespace
{

/// A dialog with the title, the text above the list and OK and Cancel below.
QDialog* NewListDialog(const std::string& title, const std::string& text, QListWidget*& list)
{
    // The question must not open behind the start-up window.
    CIhmSplashWnd::HideSplash();
    auto* dialog = new QDialog(QApplication::activeWindow());
    dialog->setWindowTitle(IhmToQString(title));
    auto* layout = new QVBoxLayout(dialog);
    auto* label = new QLabel(IhmToQString(text), dialog);
    label->setWordWrap(true);
    layout->addWidget(label);
    list = new QListWidget(dialog);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return dialog;
}

} // namespace

bool CQtListDialogs::ShowList(const std::string& title, const std::string& text,
                              const std::vector<std::string>& items, const std::string& question)
{
    std::vector<std::string> strings{title, text};
    strings.insert(strings.end(), items.begin(), items.end());
    CIhmDlgListBox dialog(strings, QApplication::activeWindow());
    dialog.m_questionText = question;
    const bool accepted = dialog.exec() == QDialog::Accepted;
    return question.empty() || accepted;
}

bool CQtListDialogs::ChooseLibraries(const std::string& title, const std::string& prompt,
                                     const CDllGestMetier& offer, CBaseGestObjet& chosen)
{
    QListWidget* list = nullptr;
    std::unique_ptr<QDialog> dialog(NewListDialog(title, prompt, list));
    const std::vector<CDllMetier*> libraries = offer.GetLibraries();
    for (CDllMetier* library : libraries)
    {
        auto* item = new QListWidgetItem(IhmToQString(library->GetName()), list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        bool isChosen = false;
        for (POSITION p = chosen.GetHeadPosition(); p != nullptr && !isChosen;)
            isChosen = chosen.GetNext(p) == library;
        item->setCheckState(isChosen ? Qt::Checked : Qt::Unchecked);
    }
    if (dialog->exec() != QDialog::Accepted)
        return false;
    for (size_t i = 0; i < libraries.size(); ++i)
    {
        chosen.Remove(libraries[i]);
        if (list->item(static_cast<int>(i))->checkState() == Qt::Checked)
            chosen.Add(libraries[i]);
    }
    return true;
}
