/*
 * Builds the Qt page for the block's parameters and ties it to the page logic. Each click or
 * finished edit calls the logic and then redraws every control from the logic's state, so the
 * widgets hold no settings of their own. Typing only stores the text. The page object owns the
 * logic and the widget refers to it, so the page must outlive the widget.
 */
#include "blocklibs/00413/widgets/C00413Page.h"

#include "blocklibs/00413/C00413Library.h"
#include "blocklibs/framework/CMetierTexts.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/widgets/MetierWidgets.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace
{
constexpr uint32_t kTextBlockName = 1;
constexpr uint32_t kTextFirstRange = 10000;
constexpr uint32_t kTextFirstEdit = 10008;
constexpr uint32_t kTextManual = 10013;
constexpr uint32_t kTextAutomatic = 10014;
constexpr uint32_t kTextMode = 10015;
constexpr uint32_t kTextRange = 10016;
constexpr uint32_t kTextLaw = 10017;
constexpr uint32_t kTextLimits = 10018;
constexpr uint32_t kTextFirstNote = 10019;

// Control numbers by position: entry i belongs to range i + 1, so the order must follow
// k413Ranges.
constexpr std::array<int, 7> kRangeRadios = {7056, 7057, 7059, 7060, 7061, 7062, 7063};
constexpr std::array<int, k413EditCount> kEdits = {7064, 7065, 7066, 7067, 7068};

/// The picture of that number built into the library, null when it has none.
QPixmap Picture(uint32_t number)
{
    for (const SMetierPicture& picture : MetierBuiltInPictures())
    {
        if (picture.number == number)
            return QPixmap::fromImage(
                QImage::fromData(picture.bytes, static_cast<int>(picture.size), "BMP"));
    }
    return QPixmap();
}

class C00413PageWidget : public QWidget
{
public:
    C00413PageWidget(C00413PageLogic& logic, const CMetierTexts& texts);

private:
    void Build(const CMetierTexts& texts);
    void Refresh();
    // Runs one change on the logic, then redraws, so side effects such as a new picture or a
    // restored denominator reach the screen.
    template <typename Change> void Then(Change change)
    {
        change();
        Refresh();
    }

    C00413PageLogic& m_logic;
    QRadioButton* m_manual = nullptr;
    QRadioButton* m_automatic = nullptr;
    std::array<QRadioButton*, 7> m_ranges{};
    QLabel* m_picture = nullptr;
    std::array<QLineEdit*, k413EditCount> m_edits{};
    // Widgets visible only in automatic mode; the next list holds those visible only in manual
    // mode. A new control must join one of them to follow the mode.
    std::vector<QWidget*> m_rangeControls;
    std::vector<QWidget*> m_manualControls;
};

C00413PageWidget::C00413PageWidget(C00413PageLogic& logic, const CMetierTexts& texts)
    : m_logic(logic)
{
    setWindowTitle(MetierText(texts, kTextBlockName));
    // Open fills the state that Refresh reads, and Build creates the widgets that Refresh
    // dereferences, so Refresh must come last.
    m_logic.Open();
    Build(texts);
    Refresh();
}

void C00413PageWidget::Build(const CMetierTexts& texts)
{
    auto* layout = new QGridLayout(this);
    auto* mode = new QHBoxLayout();
    mode->addWidget(MetierLabel(texts, kTextMode, 7084, this));
    m_manual = MetierRadio(texts, kTextManual, 7075, this);
    m_automatic = MetierRadio(texts, kTextAutomatic, 7076, this);
    mode->addWidget(m_manual);
    mode->addWidget(m_automatic);
    mode->addStretch();
    layout->addLayout(mode, 0, 0, 1, 2);
    // The clicked signal comes from a user's click and not from setChecked, so a redraw cannot
    // trigger a mode change.
    connect(m_manual, &QRadioButton::clicked, this,
            [this] { Then([this] { m_logic.SelectManual(); }); });
    connect(m_automatic, &QRadioButton::clicked, this,
            [this] { Then([this] { m_logic.SelectAutomatic(); }); });

    auto* ranges = new QVBoxLayout();
    QLabel* rangeLabel = MetierLabel(texts, kTextRange, 7085, this);
    ranges->addWidget(rangeLabel);
    m_rangeControls.push_back(rangeLabel);
    // All the radios share one parent, and Qt makes such radios exclude each other. The group
    // keeps the ranges apart, so that checking a range does not uncheck the mode.
    auto* rangeGroup = new QButtonGroup(this);
    for (int i = 0; i < static_cast<int>(kRangeRadios.size()); ++i)
    {
        QRadioButton* radio = MetierRadio(texts, kTextFirstRange + static_cast<uint32_t>(i),
                                          kRangeRadios[static_cast<std::size_t>(i)], this);
        m_ranges[static_cast<std::size_t>(i)] = radio;
        rangeGroup->addButton(radio);
        ranges->addWidget(radio);
        m_rangeControls.push_back(radio);
        // The index is captured by value, since the loop variable is gone when the click comes;
        // radio 2 selects range 3.
        connect(radio, &QRadioButton::clicked, this,
                [this, i] { Then([this, i] { m_logic.SelectRange(i + 1); }); });
    }
    ranges->addStretch();
    layout->addLayout(ranges, 1, 0);

    auto* manual = new QGridLayout();
    const auto group = [&](uint32_t text, int control, int row)
    {
        QLabel* label = MetierLabel(texts, text, control, this);
        manual->addWidget(label, row, 0, 1, 3);
        m_manualControls.push_back(label);
    };
    group(kTextLaw, 7082, 0);
    group(kTextLimits, 7083, 4);
    for (int i = 0; i < k413EditCount; ++i)
    {
        // Edits 0 to 2 take rows 1 to 3 and edits 3 and 4 take rows 5 and 6, leaving rows 0 and 4
        // to the two headings.
        const int row = i < 3 ? 1 + i : 2 + i;
        QLabel* label =
            MetierLabel(texts, kTextFirstEdit + static_cast<uint32_t>(i), 7069 + i, this);
        auto* edit = new QLineEdit(this);
        MetierName(edit, kEdits[static_cast<std::size_t>(i)]);
        QLabel* note =
            MetierLabel(texts, kTextFirstNote + static_cast<uint32_t>(i), 7077 + i, this);
        manual->addWidget(label, row, 0);
        manual->addWidget(edit, row, 1);
        manual->addWidget(note, row, 2);
        m_edits[static_cast<std::size_t>(i)] = edit;
        m_manualControls.insert(m_manualControls.end(), {label, edit, note});
        // Emitted for typing but not for setText. It skips the redraw, as nothing else on the page
        // depends on unfinished text.
        connect(edit, &QLineEdit::textEdited, this,
                [this, i](const QString& text) { m_logic.SetEditText(i, text.toStdString()); });
        // Comes on Enter or loss of focus; the redraw then shows the stored denominator if a zero
        // was refused.
        connect(edit, &QLineEdit::editingFinished, this,
                [this, i] { Then([this, i] { m_logic.LeaveEdit(i); }); });
    }
    layout->addLayout(manual, 1, 1);

    m_picture = new QLabel(this);
    MetierName(m_picture, 7058);
    m_picture->setMinimumSize(96, 64);
    layout->addWidget(m_picture, 1, 2);
    m_rangeControls.push_back(m_picture);
}

void C00413PageWidget::Refresh()
{
    const S00413Controls& c = m_logic.Controls();
    // The blockers last until the function returns. Without them, hiding an edit that has the
    // focus could emit editingFinished, whose handler would enter Refresh again.
    std::vector<QSignalBlocker> blockers;
    for (QObject* control : findChildren<QWidget*>())
        blockers.emplace_back(control);
    m_manual->setChecked(!c.automatic);
    m_automatic->setChecked(c.automatic);
    // The index stays within 0..6, because Open replaces an invalid range by 1 and SelectRange
    // ignores one.
    m_ranges[static_cast<std::size_t>(c.range - 1)]->setChecked(true);
    for (QWidget* control : m_rangeControls)
        control->setVisible(c.automatic);
    for (QWidget* control : m_manualControls)
        control->setVisible(!c.automatic);
    for (int i = 0; i < k413EditCount; ++i)
    {
        QLineEdit* edit = m_edits[static_cast<std::size_t>(i)];
        const QString text = QString::fromStdString(c.edits[static_cast<std::size_t>(i)]);
        // Setting an equal text would still move the cursor and clear the undo history, so it is
        // skipped.
        if (edit->text() != text)
            edit->setText(text);
    }
    m_picture->setPixmap(c.picture != 0 ? Picture(c.picture) : QPixmap());
}
} // namespace

C00413Page::C00413Page(FCTMET_DES_PARAM& record, const CMetierTexts& texts)
    : m_logic(record, texts), m_texts(texts)
{
}

bool C00413Page::OnOK()
{
    // Only checks: valid edits were already written to the record when they were left, so nothing
    // is stored here.
    const std::string refusal = m_logic.Check();
    if (refusal.empty())
        return true;
    ShowMessage(refusal);
    return false;
}

QWidget* C00413Page::CreateWidget()
{
    // The widget has no parent and the page keeps no pointer to it, so the caller must take charge
    // of it. Its constructor reloads the controls from the record.
    return new C00413PageWidget(m_logic, m_texts);
}

std::unique_ptr<CMetierPage> C00413Library::CreatePage(FCTMET_DES_PARAM& record,
                                                       const CMetierTexts& texts)
{
    // The page keeps references to the record and the texts, so both must outlive it.
    return std::make_unique<C00413Page>(record, texts);
}
