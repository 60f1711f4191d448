#pragma once

// What the blocks' parameter and values requests open: the pages of each request are made by
// kind from the table of page makers, and the block runs them in a new CIhmDlgParam. A page kind
// that has no maker yet is left out (and logged), so that every block opens at least with its
// common page. While installed, the object is the model's dialogs handler and runner, and its
// forcing dialogs are the graphics'.

#include "fct/core/IFctParamPage.h"
#include "fct/templates/FctPageRequest.h"
#include "ihm/params/CIhmForcingDialogs.h"

#include <functional>
#include <map>
#include <memory>

class CIhmParamDialogs : public IFctParamDialogs, public IFctParamDialog
{
public:
    /// Makes the page of an entry of a request; null when it cannot.
    using PageMaker =
        std::function<std::unique_ptr<IFctParamPage>(const SFctPageEntry&, const SFctPageRequest&)>;

    CIhmParamDialogs();
    ~CIhmParamDialogs() override;
    CIhmParamDialogs(const CIhmParamDialogs&) = delete;
    CIhmParamDialogs& operator=(const CIhmParamDialogs&) = delete;

    /// Registers with the model (both services) and the graphics (the forcing dialogs); the
    /// destructor takes them back.
    void Install();
    void SetPageMaker(FctPage page, PageMaker maker);

    // ---- IFctParamDialogs ----

    void EditParameters(const SFctPageRequest& request) override;
    void EditValues(const SFctPageRequest& request) override;

    // ---- IFctParamDialog: each run in a dialog of its own ----

    bool RunParams(CFctBase& block, const std::string& title,
                   const std::vector<IFctParamPage*>& pages, SFctCommonPage& common) override;
    bool RunValues(CFctBase& block, const std::string& title,
                   const std::vector<IFctValuePage*>& pages) override;
    std::unique_ptr<IFctParamPage> CreateTimeSwitchPage() override;
    bool RunLibraryPages(CFctBase& block, const std::string& title,
                         const std::vector<IParamPage*>& pages, SFctCommonPage& common) override;
    std::unique_ptr<IFctParamPage> CreateDescriptionPage(const SDescParamMetier& description,
                                                         const std::string& modelName) override;
    bool RunPages(CFctBase& block, const std::string& title,
                  const std::vector<IFctParamPage*>& pages) override;

private:
    std::vector<std::unique_ptr<IFctParamPage>> MakePages(const SFctPageRequest& request);

    std::map<FctPage, PageMaker> m_makers;
    CIhmForcingDialogs m_forcing;
    bool m_installed = false;
};
