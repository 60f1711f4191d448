#pragma once

// The program configuration sheet: the program's properties and configuration on tabbed pages,
// filled from the document's settings record and written back into it on OK. Cancel marks
// every page cancelled, so that nothing is read back while the sheet closes.

#include "ihm/dialogs/CIhmCtrlColorPropertySheet.h"
#include "ihm/doc/IDocumentDialogs.h"

#include <vector>

class CIhmConfigExtAnaPage;
class CIhmConfigExtEthPage;
class CIhmConfigExtPage;
class CIhmConfigProgPage1;
class CIhmConfigProgPage2;
class CIhmConfigProgPage3;
class CIhmPropertyPage;
class CIhmReglageFormatDatePage;
struct SIhmProgramSettings;

class CIhmConfigProgSheet : public CIhmCtrlColorPropertySheet
{
public:
    static constexpr u32 kHelpTopic = 10005;

    explicit CIhmConfigProgSheet(const SIhmProgramSettings& settings, QWidget* parent = nullptr);

    /// The document's configuration sheet: opened on that page, true on OK with `settings`
    /// holding what the user entered; on Cancel `settings` is left as it was.
    static bool Run(SIhmProgramSettings& settings, IDocumentDialogs::EConfigurationPage page,
                    QWidget* parent = nullptr);

    /// The page shown first; null for the first page.
    void SetStartPage(CIhmPropertyPage* page) { m_startPage = page; }
    /// The page that opens for that entry of the document, null when the sheet has none.
    CIhmPropertyPage* PageFor(IDocumentDialogs::EConfigurationPage page) const;

    /// Title, hidden Apply and the start page (the sheet's opening).
    void OnInitDialog();
    int exec() override;
    /// OK: the current page must let itself be left.
    void accept() override;
    /// Cancel: every page is marked cancelled.
    void reject() override;

    /// The pages' values into the record; to be called after OK.
    void Store(SIhmProgramSettings& settings) const;

    CIhmConfigProgPage1* PropertiesPage() const { return m_properties; }
    CIhmConfigProgPage2* ConfigurationPage() const { return m_configuration; }
    CIhmConfigProgPage3* HistoryPage() const { return m_history; }
    CIhmReglageFormatDatePage* DatePage() const { return m_date; }
    /// The Modbus page of the extension at slot 2, null when the sheet has none.
    CIhmConfigExtPage* ModbusPage() const { return m_modbus; }
    /// The analogue extension's page (slot 2's when analogue, else slot 3's), null when the
    /// sheet has none.
    CIhmConfigExtAnaPage* AnaloguePage() const { return m_analogue; }
    /// The Ethernet page of the extension at slot 2, null when the sheet has none.
    CIhmConfigExtEthPage* EthernetPage() const { return m_ethernet; }

private:
    /// A change of tab leaves the previous page only when it lets itself be left.
    void OnCurrentChanged(int index);
    CIhmPropertyPage* PageAt(int index) const;

    CIhmConfigProgPage1* m_properties;
    CIhmConfigProgPage2* m_configuration;
    CIhmConfigProgPage3* m_history;
    CIhmReglageFormatDatePage* m_date;
    CIhmConfigExtPage* m_modbus = nullptr;
    CIhmConfigExtAnaPage* m_analogue = nullptr;
    CIhmConfigExtEthPage* m_ethernet = nullptr;
    int m_analogueSlot = 0; ///< the slot of the analogue page's settings, 0 without
    std::vector<CIhmPropertyPage*> m_pages;
    CIhmPropertyPage* m_startPage = nullptr;
    int m_current = 0;
    bool m_restoring = false;
};
