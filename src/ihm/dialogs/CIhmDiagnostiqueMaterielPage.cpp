/*
 * Builds the controls of a hardware page once and fills them from a record prepared elsewhere.
 * Fill works from top to bottom: first the single values, then a possible message box, then the
 * two grids, whose visibility follows flags in the record. The flags are applied in both
 * directions, so filling the page again can show what an earlier record hid.
 */
#include "ihm/dialogs/CIhmDiagnostiqueMaterielPage.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmCtrlGrid.h"
#include "ihm/dialogs/IhmDiagnosticWidgets.h"
#include "ihm/doc/IhmDiagnosticPages.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

// Ids of texts: the title goes to the base class, the captions to labels, the two grid ids to the
// grid helper, and the last one to a message box.
constexpr unsigned kTitle = 36297;
constexpr unsigned kTextModel = 36022;
constexpr unsigned kTextHardware = 8480;
constexpr unsigned kTextBoot = 8578;
constexpr unsigned kTextInputs = 36024;
constexpr unsigned kTextOutputs = 36025;
constexpr unsigned kTextProgramming = 36299;
constexpr unsigned kTextFirmware = 36030;
constexpr unsigned kTextState = 36028;
constexpr unsigned kTextError = 36027;
constexpr unsigned kTextExtensions = 36033;
constexpr unsigned kTextExtensionsGrid = 36029;
constexpr unsigned kTextEthernet = 36300;
constexpr unsigned kTextEthernetGrid = 41657;
constexpr unsigned kTextNoModel = 37121;

} // namespace

CIhmDiagnostiqueMaterielPage::CIhmDiagnostiqueMaterielPage(QWidget* parent)
    : CIhmCtrlColorPropertyPage(kTitle, parent), m_extensions(new CIhmCtrlGrid(0, 0, this)),
      m_ethernet(new CIhmCtrlGrid(0, 0, this))
{
    auto* layout = new QVBoxLayout(this);
    auto* values = new QGridLayout;
    layout->addLayout(values);
    int row = 0;
    // The values take rows 0 (model) to 8 (error) in the order of these lines; the post-increment
    // keeps the numbering right when one is added.
    m_model = IhmAddDiagnosticValue(*values, row++, kTextModel, this);
    m_hardware = IhmAddDiagnosticValue(*values, row++, kTextHardware, this);
    m_boot = IhmAddDiagnosticValue(*values, row++, kTextBoot, this);
    m_inputs = IhmAddDiagnosticValue(*values, row++, kTextInputs, this);
    m_outputs = IhmAddDiagnosticValue(*values, row++, kTextOutputs, this);
    m_programming = IhmAddDiagnosticValue(*values, row++, kTextProgramming, this);
    m_firmware = IhmAddDiagnosticValue(*values, row++, kTextFirmware, this);
    m_state = IhmAddDiagnosticValue(*values, row++, kTextState, this);
    m_error = IhmAddDiagnosticValue(*values, row++, kTextError, this);
    values->setColumnStretch(1, 1);
    // The labels of both grids are members because Fill shows or hides them together with their
    // grids.
    m_extensionsLabel = new QLabel(IhmToQString(IhmLoadString(kTextExtensions)), this);
    layout->addWidget(m_extensionsLabel);
    layout->addWidget(m_extensions);
    m_ethernetLabel = new QLabel(IhmToQString(IhmLoadString(kTextEthernet)), this);
    layout->addWidget(m_ethernetLabel);
    layout->addWidget(m_ethernet);
    layout->addStretch(1);
}

void CIhmDiagnostiqueMaterielPage::Fill(const SIhmHardwarePage& page)
{
    IhmShowDiagnosticValue(*m_model, page.model);
    IhmShowDiagnosticValue(*m_hardware, page.hardware);
    IhmShowDiagnosticValue(*m_boot, page.boot);
    IhmShowDiagnosticValue(*m_inputs, page.inputs);
    IhmShowDiagnosticValue(*m_outputs, page.outputs);
    IhmShowDiagnosticValue(*m_programming, page.programming);
    IhmShowDiagnosticValue(*m_firmware, page.firmware);
    IhmShowDiagnosticValue(*m_state, page.state);
    // Here the helper also gets a flag from the record that says whether the error value is
    // highlighted.
    IhmShowDiagnosticValue(*m_error, page.errorCode, page.errorHighlighted);
    // The sheet calls Fill before it runs its dialog, so this message comes up before the sheet is
    // open.
    if (page.noModelChosen)
        IhmMessageBoxId(kTextNoModel, MB_ICONEXCLAMATION);

    m_extensionsLabel->setVisible(page.extensionsShown);
    m_extensions->setVisible(page.extensionsShown);
    // A hidden grid is not refilled and keeps its former content; the two inner vectors are the
    // record's two extension lists.
    if (page.extensionsShown)
        IhmFillDiagnosticGrid(*m_extensions, kTextExtensionsGrid,
                              {{page.extensions[0].begin(), page.extensions[0].end()},
                               {page.extensions[1].begin(), page.extensions[1].end()}});
    // Without an Ethernet extension the grid is greyed and kept out of sight with its label.
    if (page.ethernetShown)
    {
        // The values are wrapped one by one, so the list a, b, c becomes {a}, {b}, {c}: three
        // inner vectors of one cell.
        std::vector<std::vector<std::string>> cells;
        for (const std::string& value : page.ethernet)
            cells.push_back({value});
        IhmFillDiagnosticGrid(*m_ethernet, kTextEthernetGrid, cells);
    }
    else
    {
        // Filling with an empty list drops the values of an earlier record before the grid is
        // greyed.
        IhmFillDiagnosticGrid(*m_ethernet, kTextEthernetGrid, {});
        IhmGreyDiagnosticGrid(*m_ethernet);
    }
    m_ethernetLabel->setVisible(page.ethernetShown);
    m_ethernet->setVisible(page.ethernetShown);
}
