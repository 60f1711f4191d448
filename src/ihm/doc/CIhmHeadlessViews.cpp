/*
 * Holds the view objects of a document in one owning list and records what the document asks of
 * the macro frame and the title block buttons, so that the requests can be read back. The two
 * factories fill the list for their kind of project; macro views join the same list later and
 * leave it through DestroyMacroView. Graphics moved to a macro view are noted as pairs of plain
 * pointers, and neither is owned by the pair.
 */
#include "ihm/doc/CIhmHeadlessViews.h"

#include "base/CBaseGestObjet.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmMacroViewObject.h"

#include <algorithm>

std::unique_ptr<CIhmHeadlessViews> CIhmHeadlessViews::ForFbd()
{
    auto views = std::make_unique<CIhmHeadlessViews>();
    for (u32 type : {GfxViewType::kFbd, GfxViewType::kSupervision, GfxViewType::kFrontPanel})
    {
        views->AddView(std::make_unique<CIhmViewObject>(type));
    }
    return views;
}

std::unique_ptr<CIhmHeadlessViews> CIhmHeadlessViews::ForLadder()
{
    auto views = std::make_unique<CIhmHeadlessViews>();
    for (u32 type : {GfxViewType::kLadder, GfxViewType::kLadderFrontPanel,
                     GfxViewType::kLadderParams, GfxViewType::kLadderTexts})
    {
        views->AddView(std::make_unique<CIhmViewObject>(type));
    }
    return views;
}

CIhmViewObject& CIhmHeadlessViews::AddView(std::unique_ptr<CIhmViewObject> view)
{
    m_views.push_back(std::move(view));
    // The list holds pointers, so this reference stays good when the list grows and until the view
    // is erased.
    return *m_views.back();
}

std::vector<CIhmViewObject*> CIhmHeadlessViews::GetViews()
{
    std::vector<CIhmViewObject*> views;
    for (const std::unique_ptr<CIhmViewObject>& view : m_views)
    {
        views.push_back(view.get());
    }
    return views;
}

CIhmViewObject* CIhmHeadlessViews::CreateMacroView(u32 controlId)
{
    return &AddView(std::make_unique<CIhmMacroViewObject>(controlId));
}

void CIhmHeadlessViews::DestroyMacroView(CIhmViewObject& view)
{
    if (m_macroFrameView == &view)
    {
        m_macroFrameView = nullptr;
    }
    // The pairs go before the view, because the erase after this one destroys the object that
    // `view` refers to.
    std::erase_if(m_macroGraphics, [&view](const auto& held) { return held.first == &view; });
    std::erase_if(m_views, [&view](const std::unique_ptr<CIhmViewObject>& held)
                  { return held.get() == &view; });
}

void CIhmHeadlessViews::MoveGraphicsToMacroView(CIhmViewObject& view, CBaseGestObjet& graphics)
{
    for (POSITION at = graphics.GetHeadPosition(); at != nullptr;)
    {
        m_macroGraphics.emplace_back(&view, graphics.GetNext(at));
    }
}

void CIhmHeadlessViews::TakeGraphicsFromMacroView(CIhmViewObject& view, CBaseGestObjet& graphics)
{
    for (POSITION at = graphics.GetHeadPosition(); at != nullptr;)
    {
        const CBaseObjet* object = graphics.GetNext(at);
        // Both halves must match: the same graphic noted for another macro view stays.
        std::erase_if(m_macroGraphics, [&view, object](const auto& held)
                      { return held.first == &view && held.second == object; });
    }
}

void CIhmHeadlessViews::SetTitleBlockButton(u32 commandId, bool usable)
{
    m_buttons.emplace_back(commandId, usable);
}

bool CIhmHeadlessViews::GetTitleBlockButton(u32 commandId) const
{
    // Requests are appended and not overwritten, so the search runs from the newest: usable, then
    // not usable for one command gives false. A command without a request gives false too.
    for (auto it = m_buttons.rbegin(); it != m_buttons.rend(); ++it)
    {
        if (it->first == commandId)
        {
            return it->second;
        }
    }
    return false;
}

void CIhmHeadlessViews::SetPageRect(CIhmViewObject& view, const RECT& page)
{
    view.SetPageRect(page);
}
