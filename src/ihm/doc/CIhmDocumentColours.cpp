/*
 * Translates the colour dialog's requests into calls on the project document and its views. Wiring
 * colours belong to the document, while a background is looked up by view type at each call, so no
 * view pointer is kept. Changes are meant to sit between BeginUndoAction and EndUndoAction, which
 * share the action number held in m_action.
 */
#include "ihm/doc/CIhmDocumentColours.h"

#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/CIhmViewObject.h"

std::array<u32, 6> CIhmDocumentColours::GetColours() const
{
    return m_document.GetProjectColours();
}

std::optional<u32> CIhmDocumentColours::Background(u32 viewType) const
{
    const CIhmViewObject* view = m_document.FindViewOfType(viewType);
    u32 colour = 0;
    // A missing view and a view without a background of its own both give no value, so the initial
    // 0 is never taken for a colour.
    if (view == nullptr || !view->GetSheetBackground(colour))
        return std::nullopt;
    return colour;
}

void CIhmDocumentColours::SetBackground(u32 viewType, u32 colour)
{
    // Without a view of that type the colour is dropped silently.
    if (CIhmViewObject* view = m_document.FindViewOfType(viewType))
        view->SetSheetBackground(colour);
}

u32 CIhmDocumentColours::EditViewType() const
{
    return m_document.GetLanguage() == IFctProjectDocument::kLanguageLadder ? GfxViewType::kLadder
                                                                            : GfxViewType::kFbd;
}

std::optional<u32> CIhmDocumentColours::GetEditBackground() const
{
    return Background(EditViewType());
}

std::optional<u32> CIhmDocumentColours::GetSupervisionBackground() const
{
    return Background(GfxViewType::kSupervision);
}

void CIhmDocumentColours::BeginUndoAction(const std::string& label)
{
    m_action = m_document.BeginUndoableAction(label);
}

void CIhmDocumentColours::EndUndoAction()
{
    // The number stored by BeginUndoAction closes the same action; it is then cleared so that it
    // cannot be used twice.
    m_document.EndUndoableAction(m_action, false);
    m_action = 0;
    m_document.SetModifiedFlag(true);
}

void CIhmDocumentColours::SetColours(const std::array<u32, 6>& colours)
{
    m_document.SetColours(colours);
}

void CIhmDocumentColours::SetEditBackground(u32 colour)
{
    SetBackground(EditViewType(), colour);
}

void CIhmDocumentColours::SetSupervisionBackground(u32 colour)
{
    SetBackground(GfxViewType::kSupervision, colour);
}
