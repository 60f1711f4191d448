#pragma once

// The modal dialog in which a block shows its pages: the sheet on the left (the common page
// first for a parameter dialog), OK, Cancel and "?" in a column on its right. OK asks every
// block page to validate, then every page made so far to read its controls, and closes only
// when all of them accept; Cancel (the button pressed, Escape anywhere) marks the pages
// cancelled so that no field is checked on the way out.

#include "fct/core/IFctParamPage.h"
#include "ihm/dialogs/CIhmDlgHelp.h"
#include "shared/IParamPage.h"

#include <string>
#include <vector>

class CIhmParamCommun;
class CIhmParamPropSheet;
class CIhmPropPage;
class QPushButton;

class CIhmDlgParam : public CIhmDlgHelp, public IFctParamDialog, public IParamPageHost
{
public:
    /// The help topic of every macro.
    static constexpr u32 kMacroHelpTopic = 10010;

    explicit CIhmDlgParam(QWidget* parent = nullptr);
    ~CIhmDlgParam() override;

    // ---- IFctParamDialog: one run per dialog object ----

    bool RunParams(CFctBase& block, const std::string& title,
                   const std::vector<IFctParamPage*>& pages, SFctCommonPage& common) override;
    bool RunValues(CFctBase& block, const std::string& title,
                   const std::vector<IFctValuePage*>& pages) override;
    /// Null: the time-switch page is not built yet.
    std::unique_ptr<IFctParamPage> CreateTimeSwitchPage() override { return nullptr; }
    bool RunLibraryPages(CFctBase& block, const std::string& title,
                         const std::vector<IParamPage*>& pages, SFctCommonPage& common) override;
    /// Null: the generic page of a library's description is not built yet.
    std::unique_ptr<IFctParamPage> CreateDescriptionPage(const SDescParamMetier&,
                                                         const std::string&) override
    {
        return nullptr;
    }
    bool RunPages(CFctBase& block, const std::string& title,
                  const std::vector<IFctParamPage*>& pages) override;

    // ---- IParamPageHost ----

    void ShowMessage(const char* text) override;

    /// The library block's help file under the program folder ("J9DC1A/..."), empty for
    /// the others.
    const std::string& GetLibraryHelpFile() const { return m_libraryHelpFile; }
    /// The "?" button: the library's help file, else the program's help at the topic.
    void OnHelpButton();

    void accept() override;
    void reject() override;

    // For the dialog's tests and the views that wait on it.
    CIhmParamPropSheet& GetSheet() const { return *m_sheet; }
    CIhmParamCommun& GetCommonPage() const { return *m_common; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    /// Help topic and library file of the block.
    void SetHelp(CFctBase& block, bool libraryFile);
    void AddBlockPages(const std::vector<CIhmPropPage*>& pages);
    bool Run(const std::string& title);
    void MarkCancelled();

    CIhmParamCommun* m_common;
    CIhmParamPropSheet* m_sheet;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_help;
    std::string m_libraryHelpFile;
    bool m_hasCommonPage = false;
    /// The block's own pages, given back to it when the dialog ends.
    std::vector<QWidget*> m_borrowed;
    std::vector<IParamPage*> m_libraryPages;
};
