// CIhmBaseView: the edit commands Clear, Select all and Parameters, the context menus of the
// right button, the middle button, and the tooltips of the objects.
#include "ihm/views/CIhmBaseView.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "gfx/CGfxFctSupervision.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLdCellule.h"
#include "gfx/CGfxSelection.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IDocumentViews.h"
#include "ihm/views/IIhmMainFrameLink.h"

namespace
{

constexpr u32 kTextClearLabel = 39006;
constexpr u32 kTextNoParameterDialog = 37094;
/// Program language of a ladder project.
constexpr int kLanguageLadder = 1;

/// The context menus of the main frame, by what lies under the pointer.
enum EContextMenu : int
{
    kMenuNone = 0,
    kMenuLink = 3,          ///< a link in edition
    kMenuObject = 7,        ///< one object selected in edition
    kMenuFbdSheet = 8,      ///< the empty sheet of an FBD program in edition
    kMenuLadderSheet = 9,   ///< the empty sheet of a ladder program in edition
    kMenuSelection = 10,    ///< several objects selected in edition
    kMenuLiveBlock = 16,    ///< a block in simulation or monitoring
    kMenuLiveValue = 17,    ///< what a forcing acts on in simulation or monitoring
    kMenuLiveSheet = 18,    ///< the empty sheet in simulation or monitoring
};
/// The condition word of the ladder sheet's menu on the supervision sheet: the borrowed display
/// menus.
constexpr u32 kConditionDisplayMenus = 0x10;

bool IsPin(TYPE_OBJET type)
{
    return type == GfxClass::kConnexion || type == GfxClass::kMacroConnexion;
}

/// The kinds whose tooltip is their own text.
bool HasTooltip(TYPE_OBJET type)
{
    switch (type)
    {
    case GfxClass::kObjet:
    case GfxClass::kBitmap:
    case GfxClass::kBitmapRes:
    case GfxClass::kForme:
    case GfxClass::kNote:
    case GfxClass::kFonction:
    case GfxClass::kPlotES:
    case GfxClass::kConnexion:
    case GfxClass::kLigne:
    case GfxClass::kEllipse:
    case GfxClass::kCarre:
    case GfxClass::kTexte:
    case GfxClass::kLdCellule:
    case GfxClass::kFctSupervision:
    case GfxClass::kLdTexte:
    case GfxClass::kMacroConnexion:
        return true;
    default:
        return false;
    }
}

} // namespace

void CIhmBaseView::OnEditClear()
{
    const int action = BeginAction(kTextClearLabel);
    const RECT area = SelectionRect();
    DeleteSelection(false);
    InvalidateArea(area, true, true);
    EndAction(action, false);
    if (m_document != nullptr)
    {
        m_document->RedrawViews(false, false);
    }
}

void CIhmBaseView::OnEditSelectAll()
{
    DeselectLinks();
    // The terminals along the sheet's edges are not mixed with the objects: they are taken
    // only when the sheet holds nothing else.
    SelectInRect(m_grille.GetRect(), true, false);
    if (m_selection.GetCount() == 0)
    {
        for (POSITION position = m_graphics.GetHeadPosition(); position != nullptr;)
        {
            auto* graphic = dynamic_cast<CGfxObjet*>(m_graphics.GetNext(position));
            if (graphic != nullptr && graphic->GetType() == GfxClass::kPlotES)
            {
                SelectObject(*graphic);
            }
        }
    }
    InvalidateSelection();
}

CGfxObjet* CIhmBaseView::ParametersTarget() const
{
    if (GetDocumentMode() != IGfxDocument::kModeEdition)
    {
        return m_contextObject;
    }
    if (m_selection.GetCount() != 1)
    {
        return nullptr;
    }
    POSITION position = m_selection.GetHeadPosition();
    auto* frame = dynamic_cast<CGfxSelection*>(m_selection.GetNext(position));
    if (frame == nullptr || frame->IsGroupFrame())
    {
        return nullptr;
    }
    return dynamic_cast<CGfxObjet*>(BaseGetFirstSubscriber(frame));
}

bool CIhmBaseView::IsEditParametersEnabled() const
{
    const CGfxObjet* target = ParametersTarget();
    return target != nullptr && (target->GetType() == GfxClass::kFonction ||
                                 target->GetType() == GfxClass::kLdCellule ||
                                 target->GetType() == GfxClass::kFctSupervision);
}

bool CIhmBaseView::OnEditParameters()
{
    CGfxObjet* target = ParametersTarget();
    bool shown = false;
    if (auto* frame = dynamic_cast<CGfxFonction*>(target))
    {
        shown = frame->EditBlock() != 0;
    }
    else if (auto* cell = dynamic_cast<CGfxLdCellule*>(target))
    {
        shown = cell->EditElement();
    }
    else if (auto* panel = dynamic_cast<CGfxFctSupervision*>(target))
    {
        shown = panel->EditBlock() != 0;
    }
    else
    {
        return false;
    }
    if (!shown)
    {
        IhmMessageBoxId(kTextNoParameterDialog, MB_ICONERROR);
    }
    if (m_document != nullptr)
    {
        m_document->RedrawViews(false, false);
    }
    return true;
}

CGfxObjet* CIhmBaseView::HitForMenu(POINT sheet) const
{
    for (const TYPE_OBJET pin : {GfxClass::kConnexion, GfxClass::kMacroConnexion})
    {
        if (CGfxObjet* hit = m_graphics.HitTestOfClass(sheet, pin))
        {
            return hit;
        }
    }
    return m_graphics.HitTest(sheet);
}

void CIhmBaseView::HandleRButtonDown(u32, POINT client)
{
    if (m_document == nullptr || m_mainFrame == nullptr)
    {
        return;
    }
    EndTextEdit();
    m_contextObject = nullptr;
    const POINT screen = m_window != nullptr ? m_window->ClientToScreen(client) : client;
    const POINT scroll = GetScrollPosition();
    const POINT p{client.x + scroll.x, client.y + scroll.y};
    CGfxObjet* x = HitForMenu(p);
    const TYPE_OBJET type = x != nullptr ? x->GetType() : 0;
    int menu = kMenuNone;
    u32 condition = 0;
    if (GetDocumentMode() == IGfxDocument::kModeEdition)
    {
        // The menu acts on the object under the pointer: its group, or it alone unless it is
        // part of the selection already.
        CGfxSelection* group =
            x != nullptr ? dynamic_cast<CGfxSelection*>(m_groups.FindOwnerOfGraphic(x)) : nullptr;
        if (group != nullptr && m_selection.Find(group) == nullptr)
        {
            InvalidateArea(ClearSelection(), true, true);
            m_selection.Add(group);
            InvalidateArea(group->GetRect(), true, true);
        }
        else if (group == nullptr &&
                 (x == nullptr || m_selection.FindOwnerOfGraphic(x) == nullptr))
        {
            InvalidateArea(ClearSelection(), true, true);
        }
        SetContextObject(x, p);
        if (x == nullptr)
        {
            DeselectLinks();
            if (m_document->GetLanguage() != kLanguageLadder)
            {
                menu = kMenuFbdSheet;
            }
            else if (GetType() == GfxViewType::kLadder || GetType() == GfxViewType::kSupervision)
            {
                menu = kMenuLadderSheet;
                condition = GetType() == GfxViewType::kSupervision ? kConditionDisplayMenus : 0;
            }
        }
        else if (IsSelectableKind(type) && type != GfxClass::kLdCellule &&
                 type != GfxClass::kLdTexte)
        {
            DeselectLinks();
            if (group == nullptr && m_selection.FindOwnerOfGraphic(x) == nullptr)
            {
                InvalidateArea(SelectObject(*x)->GetRect(), true, true);
            }
            menu = m_selection.GetCount() == 1 ? kMenuObject : kMenuSelection;
        }
        else if (type == GfxClass::kLien && SelectLinkForMenu(*x))
        {
            menu = kMenuLink;
        }
    }
    else
    {
        SetContextObject(x, p);
        if (x == nullptr)
        {
            menu = kMenuLiveSheet;
        }
        else if (type == GfxClass::kFonction)
        {
            menu = kMenuLiveBlock;
        }
        else if (auto* panel = dynamic_cast<CGfxFctSupervision*>(x))
        {
            int side = 0;
            int index = 0;
            u32 dataType = 0;
            menu = panel->HitCell(p, side, index, dataType) ? kMenuLiveValue : kMenuLiveBlock;
        }
        else if (IsPin(type) || type == GfxClass::kLien || type == GfxClass::kLdCellule ||
                 type == GfxClass::kLdTexte)
        {
            menu = kMenuLiveValue;
        }
    }
    if (menu != kMenuNone)
    {
        m_mainFrame->ShowPopupMenu(menu, screen, condition);
    }
}

void CIhmBaseView::HandleMButtonDown(u32, POINT)
{
    if (m_document != nullptr && GetType() == GfxViewType::kMacro)
    {
        m_document->Views().ActivateProgramFrame();
    }
}

std::string CIhmBaseView::GetTooltipAt(POINT client)
{
    const POINT scroll = GetScrollPosition();
    CGfxObjet* x = m_graphics.HitTest(POINT{client.x + scroll.x, client.y + scroll.y});
    if (x == nullptr || !HasTooltip(x->GetType()))
    {
        return std::string();
    }
    const std::string* text = x->GetTooltip();
    return text != nullptr ? *text : std::string();
}
