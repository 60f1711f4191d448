#pragma once

// The block's side of the parameter and value pages: a page takes a copy of the block's records
// before the dialog, and writes its controls back into them when the dialog is accepted. The
// dialog that shows the pages, with the common page of every block (comment, its visibility,
// the number's visibility, the picture), is run through IFctParamDialog, which also hosts the
// pages a block library makes and the generic page of a library's parameter description. The
// widgets implement these; tests give fakes.

#include "fct/core/FctServices.h"

#include <memory>
#include <string>
#include <vector>

class CFctBase;
class IParamPage;
struct FCTMET_DES_PARAM;
struct SBlocValeurs;
struct SDescParamMetier;

class IFctParamPage
{
public:
    virtual ~IFctParamPage() = default;
    /// The page keeps its own copy of the record.
    virtual void LoadParams(const FCTMET_DES_PARAM& record) = 0;
    virtual void StoreParams(FCTMET_DES_PARAM& record) = 0;
    /// True when the user changed what the page keeps outside the record since it loaded (the
    /// message page: its text, values or recipients). A page whose every entry goes through the
    /// record has nothing of that kind.
    virtual bool ReportsChange() const { return false; }
    /// The block the page works for (pages that read more than the record).
    virtual void SetBlock(CFctBase* block) = 0;
};

class IFctValuePage : public IFctParamPage
{
public:
    virtual void LoadValues(const SBlocValeurs& record) = 0;
    virtual void StoreValues(SBlocValeurs& record) = 0;
};

/// What the common page shows and what the user chose on it.
struct SFctCommonPage
{
    std::string comment;
    bool commentVisible = false;
    bool numberVisible = true;
    int iconMode = 0; ///< the picture chosen
    /// A picture file chosen on the page, to become the block's own picture when iconMode is
    /// the custom picture's; empty keeps the block's own.
    std::string pictureFile;
};

class IFctParamDialog
{
public:
    virtual ~IFctParamDialog() = default;
    /// Runs the parameter dialog, the common page first (filled from common), then the pages;
    /// true on OK with the common page's choices in common.
    virtual bool RunParams(CFctBase& block, const std::string& title,
                           const std::vector<IFctParamPage*>& pages, SFctCommonPage& common) = 0;
    /// Runs the values dialog (no common page); true on OK.
    virtual bool RunValues(CFctBase& block, const std::string& title,
                           const std::vector<IFctValuePage*>& pages) = 0;
    /// A new time-switch program page, for copying the variable event list of a time program.
    virtual std::unique_ptr<IFctParamPage> CreateTimeSwitchPage() = 0;
    /// Runs the parameter dialog, the common page first (filled from common), then the pages a
    /// block library made for the block, which hear OK and Cancel themselves; true on OK with
    /// the common page's choices in common.
    virtual bool RunLibraryPages(CFctBase& block, const std::string& title,
                                 const std::vector<IParamPage*>& pages, SFctCommonPage& common) = 0;
    /// A new generic page presenting a block library's parameter description, titled with the
    /// model name; the description must outlive the page. Null when none can be made.
    virtual std::unique_ptr<IFctParamPage>
    CreateDescriptionPage(const SDescParamMetier& description, const std::string& modelName) = 0;
    /// Runs the dialog with the pages alone, without the common page, its first tab titled
    /// "Paramètres" (text 34005); true on OK.
    virtual bool RunPages(CFctBase& block, const std::string& title,
                          const std::vector<IFctParamPage*>& pages) = 0;
};

/// Registers the dialog runner (null: none; a dialog is then not run). The pointer must outlive
/// its registration.
inline constexpr auto& FctSetParamDialog = CFctServiceSlot<IFctParamDialog>::Set;
inline constexpr auto& FctGetParamDialog = CFctServiceSlot<IFctParamDialog>::Get;
