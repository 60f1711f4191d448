/*
 * Keeps a table from page kind to page maker and turns the blocks' requests into pages.
 * EditParameters and EditValues both go through MakePages, own the pages it returns and lend plain
 * pointers to the block, which must be done with them when its call returns. The Run methods work
 * the other way round: each receives pages already made and shows them in a CIhmDlgParam that
 * lives only for that call. Install publishes the object's address in three global places, and the
 * destructor withdraws it from those that still hold it.
 */
#include "ihm/params/CIhmParamDialogs.h"

#include "fct/core/CFctBase.h"
#include "ihm/params/CIhmDlgParam.h"
#include "ihm/params/CIhmParamFbdCompare.h"
#include "ihm/params/CIhmParamFbdCounter.h"
#include "ihm/params/CIhmParamFbdGain.h"
#include "ihm/params/CIhmParamFbdHourMeter.h"
#include "ihm/params/CIhmParamFbdInAna.h"
#include "ihm/params/CIhmParamFbdInAnaF.h"
#include "ihm/params/CIhmParamFbdInConst.h"
#include "ihm/params/CIhmParamFbdInTorF.h"
#include "ihm/params/CIhmParamFbdRadioPair.h"
#include "ihm/params/CIhmParamFbdSupervision.h"
#include "ihm/params/CIhmParamFbdTimer2.h"
#include "ihm/params/CIhmParamFbdTimerAc.h"
#include "ihm/params/CIhmParamFbdTimerBh.h"
#include "ihm/params/CIhmParamFbdTimerBw.h"
#include "ihm/params/CIhmParamFbdTimerLi.h"
#include "ihm/params/CIhmParamFbdTotalisateur.h"
#include "ihm/params/CIhmParamLdAnalog.h"
#include "ihm/params/CIhmParamLdCompareCount.h"
#include "ihm/params/CIhmParamLdCounter.h"
#include "ihm/params/CIhmParamRemanence.h"
#include "ihm/params/CIhmValeurFbd.h"
#include "ihm/params/CIhmValeurLdCounter.h"

#include <cstdio>

namespace
{

/// The maker of a page built with those arguments.
template <class Page, class... Args> CIhmParamDialogs::PageMaker MakerOf(Args... args)
{
    // The arguments are copied into the maker, so it can be called long after the constructor has
    // ended, and each call builds a new page from the same values. The entry and the request are
    // ignored; a page that needs something from them gets a lambda of its own below.
    return [args...](const SFctPageEntry&, const SFctPageRequest&)
    { return std::make_unique<Page>(args...); };
}

} // namespace

// Fills the table with the built-in makers. FctPage::FbdTimeSwitch gets none here, so
// CreateTimeSwitchPage returns null until SetPageMaker is called for that kind.
CIhmParamDialogs::CIhmParamDialogs()
{
    using EPair = CIhmParamFbdRadioPair::EKind;
    using ECounter = CIhmCounterModel::EKind;
    SetPageMaker(FctPage::FbdCounter, MakerOf<CIhmParamFbdCounter>(ECounter::kFbd));
    SetPageMaker(FctPage::FbdHSCounter, MakerOf<CIhmParamFbdCounter>(ECounter::kFbdHighSpeed));
    SetPageMaker(FctPage::LdHSCounter, MakerOf<CIhmParamFbdCounter>(ECounter::kLdHighSpeed));
    SetPageMaker(FctPage::FbdCompare, MakerOf<CIhmParamFbdCompare>());
    SetPageMaker(FctPage::FbdZoneCmp, MakerOf<CIhmParamFbdRadioPair>(EPair::kZoneCmp));
    SetPageMaker(FctPage::FbdSetReset, MakerOf<CIhmParamFbdRadioPair>(EPair::kSetReset));
    SetPageMaker(FctPage::FbdGain, MakerOf<CIhmParamFbdGain>());
    SetPageMaker(FctPage::FbdHourMeter, MakerOf<CIhmParamFbdHourMeter>());
    SetPageMaker(FctPage::FbdInAna, MakerOf<CIhmParamFbdInAna>());
    SetPageMaker(FctPage::FbdInAnaF, MakerOf<CIhmParamFbdInAnaF>());
    SetPageMaker(FctPage::FbdInConst, MakerOf<CIhmParamFbdInConst>());
    SetPageMaker(FctPage::FbdInTorF, MakerOf<CIhmParamFbdInTorF>());
    SetPageMaker(FctPage::LdCounter, MakerOf<CIhmParamLdCounter>());
    SetPageMaker(FctPage::LdAnalog, MakerOf<CIhmParamLdAnalog>());
    SetPageMaker(FctPage::LdCompareCount, MakerOf<CIhmParamLdCompareCount>());
    // The variant belongs to the entry and is known only when the page is made, so MakerOf, which
    // fixes its arguments now, would not do.
    SetPageMaker(FctPage::FbdSupervision, [](const SFctPageEntry& entry, const SFctPageRequest&)
                 { return std::make_unique<CIhmParamFbdSupervision>(entry.variant); });
    // The pages whose only option is retention.
    for (FctPage page :
         {FctPage::Remanence, FctPage::FbdUpDownCounter, FctPage::ArchiveS, FctPage::LdMem})
    {
        SetPageMaker(page, MakerOf<CIhmParamRemanence>());
    }
    // This page depends on the request itself: it is built with the outputs the request gives as
    // shown.
    SetPageMaker(FctPage::ValeurFbd, [](const SFctPageEntry&, const SFctPageRequest& request)
                 { return std::make_unique<CIhmValeurFbd>(request.shownOutputs); });
    SetPageMaker(FctPage::FbdTimerAc, MakerOf<CIhmParamFbdTimerAc>());
    SetPageMaker(FctPage::FbdTimerBw, MakerOf<CIhmParamFbdTimerBw>());
    SetPageMaker(FctPage::FbdTimerLi, MakerOf<CIhmParamFbdTimerLi>());
    SetPageMaker(FctPage::FbdTotalisateur, [](const SFctPageEntry& entry, const SFctPageRequest&)
                 { return std::make_unique<CIhmParamFbdTotalisateur>(entry.variant); });
    SetPageMaker(FctPage::FbdTimer2, [](const SFctPageEntry& entry, const SFctPageRequest&)
                 { return std::make_unique<CIhmParamFbdTimer2>(entry.variant); });
    SetPageMaker(FctPage::FbdTimerBh, [](const SFctPageEntry& entry, const SFctPageRequest&)
                 { return std::make_unique<CIhmParamFbdTimerBh>(entry.variant); });
    SetPageMaker(FctPage::ValeurLdCounter, MakerOf<CIhmValeurLdCounter>());
}

// Each registration is withdrawn only if it still points to this object, so a handler installed
// later by someone else stays in place. An object that was never installed leaves all three alone.
CIhmParamDialogs::~CIhmParamDialogs()
{
    if (m_installed)
    {
        if (FctGetParamDialogs() == this)
        {
            FctSetParamDialogs(nullptr);
        }
        if (FctGetParamDialog() == this)
        {
            FctSetParamDialog(nullptr);
        }
        // The graphics hold the address of a member, which ends with this object just as the two
        // registrations above do.
        if (GfxGetForcingDialogs() == &m_forcing)
        {
            GfxSetForcingDialogs(nullptr);
        }
    }
}

// The object must stay at the same address from here on, since the services are given pointers to
// it and to m_forcing.
void CIhmParamDialogs::Install()
{
    FctSetParamDialogs(this);
    FctSetParamDialog(this);
    GfxSetForcingDialogs(&m_forcing);
    m_installed = true;
}

// A second call for the same kind replaces the earlier maker, which is how a built-in page can be
// exchanged. The change counts from the next request on; pages already made are not touched.
void CIhmParamDialogs::SetPageMaker(FctPage page, PageMaker maker)
{
    m_makers[page] = std::move(maker);
}

// Returns the pages in the order of the request's entries. The result can be shorter than the
// request: with three entries and no maker for the second, it holds the first and the third. The
// block must not be null, because the log line reads its type; both callers check this first.
std::vector<std::unique_ptr<IFctParamPage>>
CIhmParamDialogs::MakePages(const SFctPageRequest& request)
{
    std::vector<std::unique_ptr<IFctParamPage>> pages;
    for (const SFctPageEntry& entry : request.pages)
    {
        const auto maker = m_makers.find(entry.page);
        // A kind without a maker and a maker that returns null end the same way, with the entry
        // logged and skipped.
        std::unique_ptr<IFctParamPage> page =
            maker != m_makers.end() ? maker->second(entry, request) : nullptr;
        if (page == nullptr)
        {
            std::fprintf(stderr, "Block type %u: page %d is not available, left out.\n",
                         unsigned{request.block->GetType()}, static_cast<int>(entry.page));
            continue;
        }
        // The block is set before the page is handed on, as a page may need it while building its
        // controls; CIhmParamFbdCompare reads its input labels there.
        if (entry.handedBlock)
        {
            page->SetBlock(request.block);
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

// A request without a block is ignored. An empty list is still passed on, unlike in EditValues, so
// the block opens even when no page could be made.
void CIhmParamDialogs::EditParameters(const SFctPageRequest& request)
{
    if (request.block == nullptr)
    {
        return;
    }
    // This vector owns the pages and must outlive the call to the block, which gets only the plain
    // pointers in the list.
    const std::vector<std::unique_ptr<IFctParamPage>> pages = MakePages(request);
    std::vector<IFctParamPage*> list;
    for (const auto& page : pages)
    {
        list.push_back(page.get());
    }
    request.block->EditParameters(request.caption, list);
}

void CIhmParamDialogs::EditValues(const SFctPageRequest& request)
{
    if (request.block == nullptr)
    {
        return;
    }
    const std::vector<std::unique_ptr<IFctParamPage>> pages = MakePages(request);
    std::vector<IFctValuePage*> list;
    for (const auto& page : pages)
    {
        // Only pages that also implement IFctValuePage can show values. The others are made all
        // the same, left out of the list and destroyed when the method returns.
        if (auto* values = dynamic_cast<IFctValuePage*>(page.get()))
        {
            list.push_back(values);
        }
    }
    // Without a page there is nothing to show.
    if (!list.empty())
    {
        request.block->EditValues(request.caption, list);
    }
}

bool CIhmParamDialogs::RunParams(CFctBase& block, const std::string& title,
                                 const std::vector<IFctParamPage*>& pages, SFctCommonPage& common)
{
    CIhmDlgParam dialog;
    return dialog.RunParams(block, title, pages, common);
}

bool CIhmParamDialogs::RunValues(CFctBase& block, const std::string& title,
                                 const std::vector<IFctValuePage*>& pages)
{
    CIhmDlgParam dialog;
    return dialog.RunValues(block, title, pages);
}

// There is no request behind this call, so the maker gets an entry with only its kind given and a
// request with default values. A maker set for this kind must not rely on the request's contents.
std::unique_ptr<IFctParamPage> CIhmParamDialogs::CreateTimeSwitchPage()
{
    const auto maker = m_makers.find(FctPage::FbdTimeSwitch);
    return maker != m_makers.end() ? maker->second({FctPage::FbdTimeSwitch}, {}) : nullptr;
}

bool CIhmParamDialogs::RunLibraryPages(CFctBase& block, const std::string& title,
                                       const std::vector<IParamPage*>& pages,
                                       SFctCommonPage& common)
{
    CIhmDlgParam dialog;
    return dialog.RunLibraryPages(block, title, pages, common);
}

std::unique_ptr<IFctParamPage> CIhmParamDialogs::CreateDescriptionPage(const SDescParamMetier&,
                                                                       const std::string&)
{
    // The generic page of a library's description is not built yet.
    return nullptr;
}

bool CIhmParamDialogs::RunPages(CFctBase& block, const std::string& title,
                                const std::vector<IFctParamPage*>& pages)
{
    CIhmDlgParam dialog;
    return dialog.RunPages(block, title, pages);
}
