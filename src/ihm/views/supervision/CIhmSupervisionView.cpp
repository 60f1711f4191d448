/*
 * Adapts the general form canvas to the supervision sheet by filtering what a drag or a paste may
 * bring in. During a drag each handler runs the base class and then looks through the drag
 * outlines, so a refusal found on entry is kept in a flag that the later drag and drop handlers
 * read. A drop that goes through and a paste both end in the same placement fix-up, which works on
 * the current selection. The filtering applies to ladder projects, while refitting the selection
 * frames applies to every project.
 */
#include "ihm/views/supervision/CIhmSupervisionView.h"

#include "app/SAppSettings.h"
#include "base/BaseSubscriptions.h"
#include "fct/core/IFctProjectDocument.h"
#include "gfx/CGfxLdTexte.h"
#include "gfx/CGfxSelection.h"
#include "gfx/CIhmRect.h"
#include "gfx/GfxClassCodes.h"
#include "ihm/doc/CIhmProjetDoc.h"

#include <utility>
#include <vector>

namespace
{

constexpr u32 kCommandTextualLink = 32886;
constexpr u32 kCommandWiredLink = 32887;
constexpr u32 kCommandLinkLabel = 32888;

} // namespace

CIhmSupervisionView::CIhmSupervisionView() : CIhmFormeView(GfxViewType::kSupervision)
{
    SetMarginColour(kMarginColour);
    GetGrille().SetPageRect(kPage);
    GetGrille().SetColour(g_AppSettings.colours[SAppSettings::kColourSupervisionBackground]);
}

bool CIhmSupervisionView::UpdatesCommand(u32 commandId, bool& enabled)
{
    if (commandId == kCommandTextualLink || commandId == kCommandWiredLink ||
        commandId == kCommandLinkLabel)
    {
        // The output is written just for these commands; on a false return the caller's value is
        // left as it was.
        enabled = false;
        return true;
    }
    return false;
}

bool CIhmSupervisionView::IsLadderProject() const
{
    // A view without a project document counts as not ladder, so nothing is refused or deleted in
    // it.
    return GetProjectDocument() != nullptr &&
           GetProjectDocument()->GetLanguage() == IFctProjectDocument::kLanguageLadder;
}

bool CIhmSupervisionView::RefuseLadderComments()
{
    if (!IsLadderProject())
    {
        return false;
    }
    bool refused = false;
    CIhmDragRect& rects = GetDragRects();
    for (POSITION position = rects.GetHeadPosition(); position != nullptr;)
    {
        auto* rect = dynamic_cast<CIhmRect*>(rects.GetNext(position));
        // The kind is tested as a bit mask, so an outline qualifies when it shares a bit with the
        // ladder text's occupancy kind, whatever other bits it carries.
        if (rect == nullptr || (rect->GetKind() & CGfxLdTexte::kOccupancyKind) == 0)
        {
            continue;
        }
        // The kind is saved ahead of Reset and handed back with the empty rectangle, so the
        // emptied outline is still given its original kind.
        const u32 kind = rect->GetKind();
        rect->Reset();
        rect->SetRect(RECT{0, 0, 0, 0}, kind, true);
        refused = true;
    }
    return refused;
}

int CIhmSupervisionView::OnDragEnter(const std::vector<u8>& payload, u32 keys, POINT client)
{
    const int effect = CIhmFormeView::OnDragEnter(payload, keys, client);
    // The base class goes first, so the outlines are examined as it leaves them. The flag is
    // assigned on every entry, which also clears a refusal left by an earlier drag that ended
    // without a drop.
    m_dropRefused = RefuseLadderComments();
    return m_dropRefused ? 0 : effect;
}

int CIhmSupervisionView::OnDragOver(u32 keys, POINT client)
{
    const int effect = CIhmFormeView::OnDragOver(keys, client);
    // A refusal on entry holds for the whole drag without a new search; otherwise the outlines are
    // examined again at each move. Effect 0 tells the drag source that no drop is possible.
    return m_dropRefused || RefuseLadderComments() ? 0 : effect;
}

bool CIhmSupervisionView::OnDrop(u32 keys, POINT client)
{
    if (m_dropRefused)
    {
        m_dropRefused = false;
        // A refused drop ends as if the pointer had left the sheet, and neither the base drop nor
        // the fix-up runs.
        OnDragLeave();
        return false;
    }
    if (!CIhmFormeView::OnDrop(keys, client))
    {
        return false;
    }
    FixUpPlacement(kFixUpDrop);
    return true;
}

void CIhmSupervisionView::OnEditPaste()
{
    // The canvas places a paste inside the visible page from the paste position.
    CIhmFormeView::OnEditPaste();
    FixUpPlacement(kFixUpPaste);
}

// The code is unnamed because a drop and a paste take exactly the same steps.
void CIhmSupervisionView::FixUpPlacement(int)
{
    CGfxGestSelection& selection = GetSelection();
    if (IsLadderProject())
    {
        std::vector<std::pair<CGfxSelection*, CGfxObjet*>> comments;
        for (POSITION position = selection.GetHeadPosition(); position != nullptr;)
        {
            auto* frame = dynamic_cast<CGfxSelection*>(selection.GetNext(position));
            // A frame is considered only when it has exactly one subscriber, which is then the
            // object it surrounds.
            if (frame == nullptr || BaseCountSubscribers(frame, 0) != 1)
            {
                continue;
            }
            auto* subscriber = dynamic_cast<CGfxObjet*>(BaseGetFirstSubscriber(frame));
            if (subscriber != nullptr && subscriber->GetType() == GfxClass::kFctSupervision)
            {
                SGfxFrameStyle style;
                subscriber->GetFrameStyle(style);
                frame->SetFrameStyle(style);
            }
            else if (subscriber != nullptr && subscriber->GetType() == GfxClass::kLdTexte)
            {
                // Comments are gathered here and deleted after the loop, so the selection list
                // does not change while it is being walked.
                comments.emplace_back(frame, subscriber);
            }
        }
        // Ladder comments have no place on the supervision sheet: the pasted ones go again.
        for (const auto& [frame, comment] : comments)
        {
            // The frame leaves the selection and the comment leaves the graphics before each is
            // deleted, so neither list is left holding a dangling pointer. The frame goes before
            // the object it is subscribed to.
            selection.Remove(frame);
            delete frame;
            GetGraphics().Remove(comment);
            delete comment;
        }
    }
    // This second walk starts again from the head because comment frames may have gone, and it
    // comes after the style changes so that the fit uses the final style.
    for (POSITION position = selection.GetHeadPosition(); position != nullptr;)
    {
        if (auto* frame = dynamic_cast<CGfxSelection*>(selection.GetNext(position)))
        {
            frame->Refit();
        }
    }
}
