/*
 * Shows the packaged macros as a list with icon and name, and passes the chosen one to the
 * caller's container. The logic object is built with the dialog and supplies the frames, so list
 * rows and frames share the same numbering. Accepting moves one frame out of the logic object; the
 * others stay with it until the dialog is destroyed.
 */
#include "ihm/views/wizards/CIhmWizardMacro.h"

#include "app/IhmMessages.h"
#include "fct/core/CFctBase.h"
#include "fct/wizard/CFctWizardMacro.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxPixmap.h"
#include "gfx/IhmQtText.h"
#include "ihm/views/wizards/CIhmMacroWizardLogic.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextChoose = 41662;
constexpr unsigned kTextIcon = 41663;
constexpr unsigned kTextName = 41664;
constexpr unsigned kTextOk = 36060;
constexpr unsigned kTextCancel = 36016;
constexpr int kIconWidth = 55;
constexpr int kNameWidth = 250;
constexpr int kPictureSide = 36;

QString Text(unsigned id)
{
    return IhmToQString(IhmLoadString(id));
}

} // namespace

CIhmWizardMacro::CIhmWizardMacro(CIhmProjetDoc* document, CFctWizardMacro& wizard,
                                 CBaseGestObjet* result, QWidget* parent)
    : QDialog(parent), m_logic(std::make_unique<CIhmMacroWizardLogic>(document, wizard)),
      m_result(result), m_list(new QTreeWidget(this))
{
    std::string title;
    wizard.GetTitle(title);
    setWindowTitle(IhmToQString(title));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Text(kTextChoose), this));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({Text(kTextIcon), Text(kTextName)});
    m_list->setColumnWidth(0, kIconWidth);
    m_list->setColumnWidth(1, kNameWidth);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setIconSize(QSize(kPictureSide, kPictureSide));
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(Text(kTextOk), QDialogButtonBox::AcceptRole);
    buttons->addButton(Text(kTextCancel), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    // accept is virtual, so connecting through QDialog still reaches the override below.
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    FillList();
}

CIhmWizardMacro::~CIhmWizardMacro() = default;

void CIhmWizardMacro::FillList()
{
    // Items are appended in frame order, and accept uses an item's position as the frame's index.
    // Sorting or filtering the list would therefore pick the wrong macro.
    for (CGfxFonction* frame : m_logic->GetFrames())
    {
        auto* item = new QTreeWidgetItem(m_list);
        const QString name = IhmToQString(CIhmMacroWizardLogic::RowText(*frame));
        item->setText(1, name);
        // A frame without a block, or a block without a usable picture, still gets its row, with
        // the name alone.
        if (CFctBase* block = frame->GetBlock())
        {
            const auto* picture =
                dynamic_cast<const CGfxPixmap*>(block->GetPictureBitmap(frame->GetPictureIndex()));
            if (picture != nullptr && !picture->GetPixmap().isNull())
            {
                item->setIcon(0, QIcon(picture->GetPixmap()));
            }
        }
    }
}

void CIhmWizardMacro::accept()
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    // OK without a selection, or without a container to receive the macro, ends the dialog as a
    // cancel, so an accepted result is reported only after a choice was passed on.
    if (selected.isEmpty() || m_result == nullptr)
    {
        QDialog::reject();
        return;
    }
    // Single selection mode makes front() the one selected item. The frame is moved before the
    // dialog closes, so the caller finds it in the container when exec returns.
    m_logic->Choose(static_cast<std::size_t>(m_list->indexOfTopLevelItem(selected.front())),
                    *m_result);
    QDialog::accept();
}
