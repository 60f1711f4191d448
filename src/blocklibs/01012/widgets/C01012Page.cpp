/*
 * Builds the page's widget, a button above a read-only list, and connects it to the page logic. A
 * click asks the current chooser for a path through LoadFile, redraws the list from the logic and
 * then passes on the refusal text if there is one. The widget holds no points itself: it refers to
 * the logic owned by the page.
 */
#include "blocklibs/01012/widgets/C01012Page.h"

#include "blocklibs/01012/C01012Library.h"
#include "blocklibs/framework/CMetierTexts.h"
#include "blocklibs/widgets/MetierWidgets.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

namespace
{
constexpr uint32_t kTextBlockName = 1;
constexpr uint32_t kTextButton = 10001;

/// The open-file dialog of the table file.
class CDialogFileChooser : public IFileChooser
{
public:
    // The path is written only on acceptance, so a cancelled dialog leaves the caller's string as
    // it was.
    bool ChooseFile(std::string& path) override
    {
        QFileDialog dialog(nullptr);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(QStringLiteral("Fichier csv (*.csv)"));
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        dialog.setOption(QFileDialog::ReadOnly, false);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        path = dialog.selectedFiles().front().toStdString();
        return true;
    }
};

class C01012PageWidget : public QWidget
{
public:
    // The chooser comes as a function called at each click, so one set with SetFileChooser after
    // the widget was made is still used.
    C01012PageWidget(C01012PageLogic& logic, const CMetierTexts& texts,
                     std::function<IFileChooser&()> chooser,
                     std::function<void(const std::string&)> message)
        : m_logic(logic)
    {
        setWindowTitle(MetierText(texts, kTextBlockName));
        // Must precede the Refresh at the end, which would otherwise list an empty table.
        m_logic.Open();
        auto* layout = new QVBoxLayout(this);
        auto* button = new QPushButton(MetierText(texts, kTextButton), this);
        MetierName(button, 7060);
        layout->addWidget(button);
        m_list = new QTableWidget(this);
        MetierName(m_list, 7061);
        m_list->setShowGrid(true);
        m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_list->verticalHeader()->hide();
        m_list->setMinimumSize(340, 420);
        layout->addWidget(m_list);
        connect(button, &QPushButton::clicked, this,
                [this, chooser, message]
                {
                    // The list is redrawn before the message is given. A cancelled choice also
                    // returns an empty text, so it brings no message.
                    const std::string refusal = m_logic.LoadFile(chooser());
                    Refresh();
                    if (!refusal.empty())
                        message(refusal);
                });
        Refresh();
    }

private:
    void Refresh()
    {
        const S1012List list = m_logic.List();
        // Clearing drops cells and titles but keeps the dimensions, so both counts are set again.
        // They come before the titles and items, which need existing columns and rows to land in.
        m_list->clear();
        m_list->setColumnCount(static_cast<int>(list.columns.size()));
        m_list->setRowCount(static_cast<int>(list.rows.size()));
        QStringList titles;
        for (const std::string& title : list.columns)
            titles << QString::fromStdString(title);
        m_list->setHorizontalHeaderLabels(titles);
        for (int r = 0; r < static_cast<int>(list.rows.size()); ++r)
        {
            const auto& row = list.rows[static_cast<std::size_t>(r)];
            for (int c = 0; c < static_cast<int>(row.size()); ++c)
                m_list->setItem(
                    r, c,
                    new QTableWidgetItem(QString::fromStdString(row[static_cast<std::size_t>(c)])));
        }
        // Two pairs of columns split by a narrow empty one.
        const int data = list.columns.size() > 2 ? 70 : 120;
        // An empty title marks the splitting column. The long layout takes 4 * 70 + 10 = 290
        // pixels and the short one 2 * 120 = 240, both under the list's minimum width of 340.
        for (int c = 0; c < m_list->columnCount(); ++c)
            m_list->setColumnWidth(c,
                                   list.columns[static_cast<std::size_t>(c)].empty() ? 10 : data);
    }

    C01012PageLogic& m_logic;
    QTableWidget* m_list = nullptr;
};
} // namespace

// The chooser pointer is initialised from m_dialogChooser, so the header must keep declaring
// m_dialogChooser before m_chooser.
C01012Page::C01012Page(FCTMET_DES_PARAM& record, const CMetierTexts& texts)
    : m_logic(record, texts), m_texts(texts),
      m_dialogChooser(std::make_unique<CDialogFileChooser>()), m_chooser(m_dialogChooser.get())
{
}

C01012Page::~C01012Page() = default;

QWidget* C01012Page::CreateWidget()
{
    // Both functions capture the page and the widget keeps a reference to its logic, so the page
    // must still exist whenever the button is clicked.
    return new C01012PageWidget(
        m_logic, m_texts, [this]() -> IFileChooser& { return *m_chooser; },
        [this](const std::string& text) { ShowMessage(text); });
}

std::unique_ptr<CMetierPage> C01012Library::CreatePage(FCTMET_DES_PARAM& record,
                                                       const CMetierTexts& texts)
{
    return std::make_unique<C01012Page>(record, texts);
}
