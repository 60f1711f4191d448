#pragma once

// The comments view of a ladder project: the elements group by group (all of them, or only
// those placed in the rungs) with a comment typed for each; each comment typed is one undoable
// change of the project.

#include "base/BaseTypes.h"

#include <QWidget>

#include <string>
#include <vector>

class CFctBase;
class CIhmGrilleSaisieTextes;
class CIhmProjetDoc;
class IIhmLdElementGroups;
class QComboBox;
class QLineEdit;

class CIhmLdTextesView : public QWidget
{
public:
    /// Filter entries: every block of a group, the blocks placed in cells.
    static constexpr int kAllBlocks = 0;
    static constexpr int kUsedBlocks = 1;

    explicit CIhmLdTextesView(QWidget* parent = nullptr);

    void SetProjectDocument(CIhmProjetDoc* document) { m_document = document; }
    /// The groups of the document's operating mode (not owned).
    void SetElementGroups(const IIhmLdElementGroups* groups) { m_groups = groups; }
    void SetFilter(int filter);
    int GetFilter() const { return m_filter; }
    /// The grid rebuilt from the groups and the document.
    void RefreshComments();
    /// The group's title row at the top of the grid.
    void ScrollToGroup(int group);
    /// Commands 57634, 57635 and 57637: on the comment being typed only; false when none is.
    bool OnEditCopy();
    bool OnEditCut();
    bool OnEditPaste();
    CIhmGrilleSaisieTextes& GetGrid() const { return *m_grid; }
    QComboBox& GetFilterBox() const { return *m_filterBox; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The editor of the comment being typed; null when none is open.
    QLineEdit* OpenEditor() const;
    void CommitComment(CFctBase& element, const std::string& text);

    CIhmProjetDoc* m_document = nullptr;
    const IIhmLdElementGroups* m_groups = nullptr;
    int m_filter = kAllBlocks;
    QComboBox* m_filterBox = nullptr;
    CIhmGrilleSaisieTextes* m_grid = nullptr;
    std::vector<int> m_groupRows;
};
