/*
 * Builds the page's two window groups from one table and ties the edits and radios to the page
 * logic. A control starts from the logic's value; what the user then does goes through the logic
 * into the record at once, and an edit afterwards shows what was stored. The page object holds the
 * logic and lends it to the widget by reference, so the widget must not use it after the page is
 * gone.
 */
#include "blocklibs/00416/widgets/C00416Page.h"

#include "blocklibs/00416/C00416Library.h"
#include "blocklibs/framework/CMetierTexts.h"
#include "blocklibs/widgets/MetierWidgets.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QVBoxLayout>

#include <array>

namespace
{
constexpr uint32_t kTextBlockName = 1;

/// One window of the page: its group, start and end labels, its hour and minute labels, its
/// four edits (parameter and control) and its two mode radio pairs.
struct SWindowControls
{
    uint32_t groupText;
    int groupControl;
    std::array<std::pair<uint32_t, int>, 2> edgeLabels;
    std::array<std::pair<uint32_t, int>, 4> unitLabels;
    std::array<std::pair<int, int>, 4> edits; ///< start hour, start minute, end hour, end minute
    /// The start mode's radios (0, 1) and the end mode's, with their texts.
    std::array<std::pair<uint32_t, int>, 4> radios;
    int startMode;
    int endMode;
};

// The order inside each array is fixed by the index sums in Window: edits and unit labels go by 2
// * edge + unit, radios by 2 * edge + value. Entry 2 of the edits, for example, must be the end
// hour.
constexpr std::array<SWindowControls, 2> kWindows = {{
    {10000,
     7086,
     {{{10001, 7084}, {10002, 7085}}},
     {{{10003, 7087}, {10004, 7088}, {10005, 7089}, {10006, 7090}}},
     {{{k416MorningStartHour, 7074},
       {k416MorningStartMinute, 7075},
       {k416MorningEndHour, 7073},
       {k416MorningEndMinute, 7076}}},
     {{{10007, 7013}, {10008, 7014}, {10009, 7082}, {10010, 7083}}},
     k416MorningStartMode,
     k416MorningEndMode},
    {10011,
     7096,
     {{{10012, 7101}, {10013, 7102}}},
     {{{10014, 7097}, {10015, 7098}, {10016, 7099}, {10017, 7100}}},
     {{{k416EveningStartHour, 7077},
       {k416EveningStartMinute, 7078},
       {k416EveningEndHour, 7092},
       {k416EveningEndMinute, 7094}}},
     {{{10018, 7015}, {10019, 7016}, {10020, 7103}, {10010, 7104}}},
     k416EveningStartMode,
     k416EveningEndMode},
}};

class C00416PageWidget : public QWidget
{
public:
    C00416PageWidget(C00416PageLogic& logic, const CMetierTexts& texts) : m_logic(logic)
    {
        setWindowTitle(MetierText(texts, kTextBlockName));
        auto* layout = new QVBoxLayout(this);
        for (const SWindowControls& window : kWindows)
            layout->addWidget(Window(window, texts));
    }

private:
    QWidget* Window(const SWindowControls& window, const CMetierTexts& texts)
    {
        auto* group = new QGroupBox(MetierText(texts, window.groupText), this);
        MetierName(group, window.groupControl);
        auto* grid = new QGridLayout(group);
        for (int edge = 0; edge < 2; ++edge)
        {
            const auto [text, control] = window.edgeLabels[static_cast<std::size_t>(edge)];
            grid->addWidget(MetierLabel(texts, text, control, group), edge, 0);
            for (int unit = 0; unit < 2; ++unit)
            {
                const std::size_t i = static_cast<std::size_t>(2 * edge + unit);
                const auto [unitText, unitControl] = window.unitLabels[i];
                // Column 0 holds the edge label, columns 1 to 4 the hour and minute labels with
                // their edits, columns 5 and 6 the radios.
                grid->addWidget(MetierLabel(texts, unitText, unitControl, group), edge,
                                1 + 2 * unit);
                const auto [parameter, editControl] = window.edits[i];
                QSpinBox* spin =
                    MetierSpin(0, C00416PageLogic::Maximum(parameter), editControl, group);
                spin->setValue(m_logic.Value(parameter));
                grid->addWidget(spin, edge, 2 + 2 * unit);
                // editingFinished comes on Enter or when the edit loses focus, not at each digit,
                // so a half-typed number is not stored.
                connect(spin, &QSpinBox::editingFinished, this,
                        [this, spin, parameter]
                        {
                            m_logic.LeaveEdit(parameter, spin->value());
                            spin->setValue(m_logic.Value(parameter));
                        });
            }
            const int mode = edge == 0 ? window.startMode : window.endMode;
            // Radios with the same parent exclude one another by default. A button group for each
            // edge keeps the start pair and the end pair apart, so that each has its own choice.
            auto* modes = new QButtonGroup(group);
            for (int value = 0; value < 2; ++value)
            {
                const auto [text, control] =
                    window.radios[static_cast<std::size_t>(2 * edge + value)];
                QRadioButton* radio = MetierRadio(texts, text, control, group);
                modes->addButton(radio);
                // Any value other than 0 selects the second radio. setChecked does not emit
                // clicked, so filling the page writes nothing to the record.
                radio->setChecked((m_logic.Value(mode) != 0) == (value == 1));
                grid->addWidget(radio, edge, 5 + value);
                connect(radio, &QRadioButton::clicked, this,
                        [this, mode, value] { m_logic.SelectMode(mode, value); });
            }
        }
        return group;
    }

    C00416PageLogic& m_logic;
};
} // namespace

C00416Page::C00416Page(FCTMET_DES_PARAM& record, const CMetierTexts& texts)
    : m_logic(record), m_texts(texts)
{
}

QWidget* C00416Page::CreateWidget()
{
    return new C00416PageWidget(m_logic, m_texts);
}

// Defined here beside the widget code it needs, apart from the library's other methods. The page
// logic keeps a reference to the record, which must live as long as the page.
std::unique_ptr<CMetierPage> C00416Library::CreatePage(FCTMET_DES_PARAM& record,
                                                       const CMetierTexts& texts)
{
    return std::make_unique<C00416Page>(record, texts);
}
