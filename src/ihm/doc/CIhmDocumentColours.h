#pragma once

// The project-colour dialog's view of a document: its six wiring colours, changed under one
// undoable action, and the sheet backgrounds of its edit and supervision views, each only
// where that view exists; the edit view of a ladder program is its ladder view.

#include "ihm/doc/IIhmProjectColourTarget.h"

class CIhmProjetDoc;
class CIhmViewObject;

class CIhmDocumentColours : public IIhmProjectColourTarget
{
public:
    explicit CIhmDocumentColours(CIhmProjetDoc& document) : m_document(document) {}

    std::array<u32, 6> GetColours() const override;
    std::optional<u32> GetEditBackground() const override;
    std::optional<u32> GetSupervisionBackground() const override;
    void BeginUndoAction(const std::string& label) override;
    void EndUndoAction() override;
    void SetColours(const std::array<u32, 6>& colours) override;
    void SetEditBackground(u32 colour) override;
    void SetSupervisionBackground(u32 colour) override;

private:
    /// The type of the view whose sheet is the edit window: ladder or FBD, by the program.
    u32 EditViewType() const;
    std::optional<u32> Background(u32 viewType) const;
    void SetBackground(u32 viewType, u32 colour);

    CIhmProjetDoc& m_document;
    int m_action = 0;
};
