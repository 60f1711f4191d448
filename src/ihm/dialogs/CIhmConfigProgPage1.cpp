/*
 * Fills the edits once from the model in the constructor and reads them back in SaveData; no
 * signal is connected in between. Edits therefore reach m_model when SaveData runs, and Store then
 * writes what the model accepted into the settings.
 */
#include "ihm/dialogs/CIhmConfigProgPage1.h"

#include "app/CBaseRessources.h"
#include "gfx/IhmQtText.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

namespace
{

constexpr unsigned kTextCaption = 39020;
constexpr unsigned kTextTitle = 36003;
constexpr unsigned kTextAuthor = 36004;
constexpr unsigned kTextVersion = 36005;
constexpr unsigned kTextComment = 36006;
constexpr unsigned kProjectNameIcon = 1064;
constexpr unsigned kAuthorIcon = 1062;
constexpr unsigned kVersionIcon = 1065;

using Model = CIhmConfigProgPropertiesModel;

QLabel* IconLabel(unsigned iconId, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(32, 32);
    // Without an icon file the label stays empty, but its fixed size keeps the text column
    // aligned.
    if (const std::optional<std::string> file = g_Ressources.FindIconFile(iconId))
        label->setPixmap(
            QPixmap(QString::fromStdString(*file)).scaled(32, 32, Qt::KeepAspectRatio));
    return label;
}

} // namespace

CIhmConfigProgPage1::CIhmConfigProgPage1(const SIhmProgramSettings& settings, QWidget* parent)
    : CIhmPropertyPage(kTextCaption, parent), m_model(settings), m_title(new QLineEdit(this)),
      m_author(new QLineEdit(this)), m_versionMajor(new QLineEdit(this)),
      m_versionMinor(new QLineEdit(this)), m_comment(new QPlainTextEdit(this))
{
    // The limits are set before the texts, so a longer title or author from the settings is cut as
    // it is shown. The comment has no limit here.
    m_title->setMaxLength(static_cast<int>(Model::kTitleLength));
    m_author->setMaxLength(static_cast<int>(Model::kAuthorLength));
    for (QLineEdit* edit : {m_versionMajor, m_versionMinor})
    {
        // The pattern also matches empty text, so ReadBack can receive an empty version part. The
        // size of the number is not limited here either.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
        edit->setMaximumWidth(48);
    }

    // The five columns are icon, label, major, dot and minor. Title and author span the last three
    // to line up with the version. Row 4 takes the spare height, which goes to the comment.
    auto* layout = new QGridLayout(this);
    layout->addWidget(IconLabel(kProjectNameIcon, this), 0, 0);
    layout->addWidget(new QLabel(IhmLoadQString(kTextTitle), this), 0, 1);
    layout->addWidget(m_title, 0, 2, 1, 3);
    layout->addWidget(IconLabel(kAuthorIcon, this), 1, 0);
    layout->addWidget(new QLabel(IhmLoadQString(kTextAuthor), this), 1, 1);
    layout->addWidget(m_author, 1, 2, 1, 3);
    layout->addWidget(IconLabel(kVersionIcon, this), 2, 0);
    layout->addWidget(new QLabel(IhmLoadQString(kTextVersion), this), 2, 1);
    layout->addWidget(m_versionMajor, 2, 2);
    layout->addWidget(new QLabel(".", this), 2, 3);
    layout->addWidget(m_versionMinor, 2, 4, Qt::AlignLeft);
    layout->addWidget(new QLabel(IhmLoadQString(kTextComment), this), 3, 0, 1, 5);
    layout->addWidget(m_comment, 4, 0, 1, 5);
    layout->setColumnStretch(4, 1);
    layout->setRowStretch(4, 1);

    // The texts come from the model rather than from the settings, so that display and read-back
    // use the same form, with the version already split in two.
    const Model::SFields fields = m_model.GetInitialFields();
    m_title->setText(IhmToQString(fields.title));
    m_author->setText(IhmToQString(fields.author));
    m_versionMajor->setText(IhmToQString(fields.versionMajor));
    m_versionMinor->setText(IhmToQString(fields.versionMinor));
    m_comment->setPlainText(IhmToQString(fields.comment));
}

bool CIhmConfigProgPage1::SaveData()
{
    Model::SFields fields;
    fields.title = IhmFromQString(m_title->text());
    fields.author = IhmFromQString(m_author->text());
    fields.comment = IhmFromQString(m_comment->toPlainText());
    fields.versionMajor = IhmFromQString(m_versionMajor->text());
    fields.versionMinor = IhmFromQString(m_versionMinor->text());
    // The fields are handed over together, and the model decides whether they pass.
    const SIhmDialogCheck check = m_model.ReadBack(fields);
    if (check.Passed())
        return true;
    // A refusal that does not name the major number puts the focus on the minor one.
    ShowRefusal(check, check.field == Model::kFieldVersionMajor ? m_versionMajor : m_versionMinor);
    return false;
}
