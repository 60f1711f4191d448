#pragma once

// The ladder program frame's coherence bar (59638, "Cohérence du programme"), floating over
// the main window and docked nowhere: the document's coherence warnings, listed again after
// each action, undo and redo; a double click on rows selects their cells in the ladder view.
// The bar takes part in edition only.

#include "base/BaseTypes.h"

#include <QPointer>

#include <memory>

class CIhmBarreCoherence;
class CIhmDialogBar;
class CIhmLdEditView;
class CIhmMainFrame;
class CIhmProjetDoc;
class IIhmLadderCellSelection;

class CIhmCoherenceBar
{
public:
    static constexpr u32 kBarId = 59638;

    /// Every reference must outlive the bar.
    CIhmCoherenceBar(CIhmMainFrame& frame, CIhmProjetDoc& document, CIhmLdEditView& view);
    ~CIhmCoherenceBar();
    CIhmCoherenceBar(const CIhmCoherenceBar&) = delete;
    CIhmCoherenceBar& operator=(const CIhmCoherenceBar&) = delete;

    /// Shown (with the list made again) or hidden; false outside edition.
    bool Toggle();
    bool IsShown() const;
    /// Enabled in edition, disabled in monitoring and simulation.
    void OnModeChanged(int mode);
    /// The document's coherence warnings listed again; true when there is none.
    bool Refresh();

    CIhmDialogBar* GetBar() const { return m_bar; }
    CIhmBarreCoherence& GetList() const { return *m_list; }

private:
    CIhmProjetDoc& m_document;
    std::unique_ptr<IIhmLadderCellSelection> m_cells;
    QPointer<CIhmDialogBar> m_bar;
    CIhmBarreCoherence* m_list = nullptr;
};
