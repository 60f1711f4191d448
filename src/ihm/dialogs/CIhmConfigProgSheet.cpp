/*
 * Assembles the configuration pages from the settings record, runs them as one modal dialog and
 * writes their values back. Run drives the sequence: build the sheet, choose the start page, exec,
 * then Store if the user accepted. Four pages are fixed, and the extension pages depend on what
 * the record says about slots 2 and 3. While the sheet is open, m_current remembers the tab last
 * entered, so that its page can be asked whether it may be left; m_restoring silences that check
 * when the sheet itself moves the tab.
 */
#include "ihm/dialogs/CIhmConfigProgSheet.h"

#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmConfigExtAnaPage.h"
#include "ihm/dialogs/CIhmConfigExtEthPage.h"
#include "ihm/dialogs/CIhmConfigExtPage.h"
#include "ihm/dialogs/CIhmConfigProgPage1.h"
#include "ihm/dialogs/CIhmConfigProgPage2.h"
#include "ihm/dialogs/CIhmConfigProgPage3.h"
#include "ihm/dialogs/CIhmReglageFormatDatePage.h"
#include "ihm/doc/SIhmProgramSettings.h"

#include <QPushButton>

namespace
{

constexpr unsigned kTextTitle = 41611;

} // namespace

CIhmConfigProgSheet::CIhmConfigProgSheet(const SIhmProgramSettings& settings, QWidget* parent)
    : CIhmCtrlColorPropertySheet(parent), m_properties(new CIhmConfigProgPage1(settings)),
      m_configuration(new CIhmConfigProgPage2(settings)),
      m_history(new CIhmConfigProgPage3(settings)), m_date(new CIhmReglageFormatDatePage)
{
    // Unlike the other fixed pages, this one is built without the settings, so its values are
    // passed in before its OnInitDialog.
    m_date->SetRule(settings.summerTimeRule, settings.dateFormat);
    m_date->SetHasClock(settings.supportsSummerTime);
    m_date->OnInitDialog();
    SetHelpTopic(kHelpTopic);
    // The tab widget takes ownership of the pages. m_pages is the list that reject walks, so a
    // page added to the tabs must be added there too.
    for (CIhmPropertyPage* page :
         std::initializer_list<CIhmPropertyPage*>{m_properties, m_configuration, m_history, m_date})
    {
        AddPage(page);
        m_pages.push_back(page);
    }
    if (settings.slot2Page == SIhmProgramSettings::EExtensionPage::kModbus)
    {
        // The span covers the first kSize bytes of the slot's settings; its fixed extent is not
        // checked against the array, which must be at least that long.
        m_modbus = new CIhmConfigExtPage;
        m_modbus->LoadConfig(std::span<const u8, CIhmConfigExtModel::kSize>(
            settings.slot2Settings.data(), CIhmConfigExtModel::kSize));
        AddPage(m_modbus);
        m_pages.push_back(m_modbus);
    }
    if (settings.slot2Page == SIhmProgramSettings::EExtensionPage::kEthernet)
    {
        m_ethernet = new CIhmConfigExtEthPage;
        m_ethernet->LoadConfig(std::span<const u8, CIhmConfigExtEthModel::kSize>(
            settings.slot2Settings.data(), CIhmConfigExtEthModel::kSize));
        AddPage(m_ethernet);
        m_pages.push_back(m_ethernet);
    }
    // Slot 2 comes first: if both slots hold an analogue extension the result is 2, and the one
    // page edits slot 2's settings.
    m_analogueSlot = settings.slot2Page == SIhmProgramSettings::EExtensionPage::kAnalogue ? 2
                     : settings.hasSlot3Analogue                                         ? 3
                                                                                         : 0;
    if (m_analogueSlot != 0)
    {
        m_analogue =
            new CIhmConfigExtAnaPage(settings.analogueInputLines, settings.analogueOutputLines);
        m_analogue->LoadConfig(std::span<const u8, CIhmConfigExtAnaModel::kSize>(
            (m_analogueSlot == 2 ? settings.slot2Settings : settings.slot3Settings).data(),
            CIhmConfigExtAnaModel::kSize));
        AddPage(m_analogue);
        m_pages.push_back(m_analogue);
    }
    // Connected after the pages are in, because adding the first tab already sends currentChanged.
    connect(Tabs(), &QTabWidget::currentChanged, this, &CIhmConfigProgSheet::OnCurrentChanged);
    resize(560, 520);
}

bool CIhmConfigProgSheet::Run(SIhmProgramSettings& settings,
                              IDocumentDialogs::EConfigurationPage page, QWidget* parent)
{
    CIhmConfigProgSheet sheet(settings, parent);
    sheet.SetStartPage(sheet.PageFor(page));
    if (sheet.exec() != QDialog::Accepted)
        return false;
    sheet.Store(settings);
    return true;
}

CIhmPropertyPage* CIhmConfigProgSheet::PageFor(IDocumentDialogs::EConfigurationPage page) const
{
    using EPage = IDocumentDialogs::EConfigurationPage;
    switch (page)
    {
    case EPage::kProperties:
        return m_properties;
    case EPage::kConfiguration:
        return m_configuration;
    case EPage::kDate:
        return m_date;
    // Without any extension page in slot 2 this ends with m_modbus, which is then null, and the
    // sheet opens on its first tab.
    case EPage::kSlot2Extension:
        if (m_analogueSlot == 2)
            return m_analogue;
        if (m_ethernet != nullptr)
            return m_ethernet;
        return m_modbus;
    case EPage::kSlot3Extension:
        return m_analogueSlot == 3 ? m_analogue : nullptr;
    default:
        return nullptr;
    }
}

void CIhmConfigProgSheet::OnInitDialog()
{
    setWindowTitle(IhmLoadQString(kTextTitle));
    HideApplyButton();
    // indexOf gives -1 for a page that is not on a tab; it is turned into 0 below.
    const int start = m_startPage != nullptr ? Tabs()->indexOf(m_startPage) : 0;
    m_restoring = true;
    Tabs()->setCurrentIndex(start < 0 ? 0 : start);
    m_restoring = false;
    // Set by hand, since OnCurrentChanged returned early while m_restoring was set.
    m_current = Tabs()->currentIndex();
}

int CIhmConfigProgSheet::exec()
{
    OnInitDialog();
    return CIhmCtrlColorPropertySheet::exec();
}

// Gives null for an index without a tab, which the callers test.
CIhmPropertyPage* CIhmConfigProgSheet::PageAt(int index) const
{
    return dynamic_cast<CIhmPropertyPage*>(Tabs()->widget(index));
}

// Qt has already switched when this runs, so a refusal means switching back. Going from tab 1 to
// tab 3, m_current is 1 and index is 3; if page 1 refuses, tab 1 is selected again and m_current
// stays 1.
void CIhmConfigProgSheet::OnCurrentChanged(int index)
{
    if (m_restoring)
        return;
    CIhmPropertyPage* previous = PageAt(m_current);
    if (previous != nullptr && !previous->OnKillActive())
    {
        // The page stays: its message was shown and its field has the focus.
        m_restoring = true;
        Tabs()->setCurrentIndex(m_current);
        m_restoring = false;
        return;
    }
    m_current = index;
}

void CIhmConfigProgSheet::accept()
{
    // Asking the current page is enough: the others were asked when their tab was left.
    CIhmPropertyPage* current = PageAt(Tabs()->currentIndex());
    if (current != nullptr && !current->OnKillActive())
        return;
    CIhmCtrlColorPropertySheet::accept();
}

void CIhmConfigProgSheet::reject()
{
    // The pages are told before the base class closes the sheet, so that changes sent during
    // closing, such as the history grid's, find them cancelled.
    for (CIhmPropertyPage* page : m_pages)
        page->OnCancel();
    CIhmCtrlColorPropertySheet::reject();
}

// Modbus and Ethernet both write to slot 2's settings but cannot meet, as the constructor creates
// at most one of them. The analogue page must go back to the slot it was loaded from, hence the
// test on m_analogueSlot.
void CIhmConfigProgSheet::Store(SIhmProgramSettings& settings) const
{
    m_properties->Store(settings);
    m_configuration->Store(settings);
    m_history->Store(settings);
    m_date->GetRule(settings.summerTimeRule, settings.dateFormat);
    if (m_modbus != nullptr)
        m_modbus->StoreConfig(std::span<u8, CIhmConfigExtModel::kSize>(
            settings.slot2Settings.data(), CIhmConfigExtModel::kSize));
    if (m_ethernet != nullptr)
        m_ethernet->StoreConfig(std::span<u8, CIhmConfigExtEthModel::kSize>(
            settings.slot2Settings.data(), CIhmConfigExtEthModel::kSize));
    if (m_analogue != nullptr)
        m_analogue->StoreConfig(std::span<u8, CIhmConfigExtAnaModel::kSize>(
            (m_analogueSlot == 2 ? settings.slot2Settings : settings.slot3Settings).data(),
            CIhmConfigExtAnaModel::kSize));
}
