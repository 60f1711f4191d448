/*
 * Keeps a working copy of eight colours that starts out as the application's defaults, can be
 * overlaid with a document's values, and is then edited row by row or reset. Nothing leaves the
 * copy until one of the two apply methods runs. LoadDocument belongs before the edits, because it
 * overwrites the copy and does not touch the changed flag.
 */
#include "ihm/dialogs/logic/CIhmProjectColoursModel.h"

#include "ihm/doc/IIhmProjectColourTarget.h"

#include "app/IhmMessages.h"
#include "app/SAppSettings.h"

CIhmProjectColoursModel::Colours CIhmProjectColoursModel::BuiltInDefaults()
{
    return SAppSettings{}.colours;
}

CIhmProjectColoursModel::CIhmProjectColoursModel(bool ladder, bool defaultsMode,
                                                 const Colours& defaults)
    : m_ladder(ladder), m_defaultsMode(defaultsMode), m_defaults(defaults), m_colours(defaults)
{
}

void CIhmProjectColoursModel::LoadDocument(const IIhmProjectColourTarget& document)
{
    const std::array<u32, 6> own = document.GetColours();
    for (size_t i = 0; i < own.size(); ++i)
        m_colours[i] = own[i];
    m_colours[kEditBackground] = document.GetEditBackground().value_or(m_defaults[kEditBackground]);
    m_colours[kSupervisionBackground] =
        document.GetSupervisionBackground().value_or(m_defaults[kSupervisionBackground]);
}

bool CIhmProjectColoursModel::IsRowEnabled(int row) const
{
    // Pick and Reset both ask this, so for a ladder program the two pin rows keep the loaded
    // values and ApplyToDocument hands them back unaltered.
    return !(m_ladder && (row == kNumberPin || row == kStatePin));
}

void CIhmProjectColoursModel::Pick(int row, u32 colour)
{
    // The range test comes first so that a negative row never reaches the cast to size_t.
    if (row < 0 || row >= kColourCount || !IsRowEnabled(row))
        return;
    m_colours[static_cast<size_t>(row)] = colour;
    m_changed = true;
}

void CIhmProjectColoursModel::Reset()
{
    // The terminal colours of a ladder program are not the user's to change here.
    for (int row = 0; row < kColourCount; ++row)
    {
        if (IsRowEnabled(row))
            m_colours[static_cast<size_t>(row)] = m_defaults[static_cast<size_t>(row)];
    }
    m_changed = true;
}

void CIhmProjectColoursModel::ApplyToDocument(IIhmProjectColourTarget& document) const
{
    document.BeginUndoAction(IhmLoadString(kUndoLabelId));
    // Relies on the enum order: kLinkOn to kForced are 0 to 5, the same indices as the document's
    // array.
    std::array<u32, 6> own{};
    for (size_t i = 0; i < own.size(); ++i)
        own[i] = m_colours[i];
    document.SetColours(own);
    document.SetEditBackground(m_colours[kEditBackground]);
    document.SetSupervisionBackground(m_colours[kSupervisionBackground]);
    document.EndUndoAction();
}

void CIhmProjectColoursModel::ApplyToDefaults(SAppSettings& settings,
                                              u32& noDocumentLadderColour) const
{
    for (size_t i = 0; i < m_colours.size(); ++i)
        settings.colours[i] = m_colours[i];
    noDocumentLadderColour = m_colours[kLinkEdition];
}
