#pragma once

// The analogue inputs window of simulation: one slider group per analogue input of the program
// (a scroll area past eight), or the text 37656 when there is none; a slider moved writes every
// slider whose position differs from the one last applied. It tells its bar the size it wants.

#include "ihm/params/logic/CIhmSimuAiModel.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CIhmProjetDoc;
class CIhmSimuAiSlider;
class QLabel;
class QScrollArea;
class QVBoxLayout;

class CIhmSimuAiWnd : public QWidget
{
public:
    /// Groups shown without scrolling.
    static constexpr int kVisibleGroups = 8;

    explicit CIhmSimuAiWnd(QWidget* parent = nullptr);
    ~CIhmSimuAiWnd() override;

    /// Rebuilds the groups for the document's program: for FBD the terminals of its sheet (the
    /// program frame gives them), for ladder its analogue contacts that a compare element reads.
    /// 0 without a document or program, else 1.
    int RefreshInputs(CIhmProjetDoc* document, const std::vector<SIhmSimuAiTerminal>& terminals);
    /// Every slider and box from the simulated state; nothing is written.
    void RefreshValues();
    /// Writes each slider whose position differs from the one last applied.
    void ApplyChangedSliders();

    int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
    CIhmSimuAiSlider& GetGroup(int i) const { return *m_groups[i]; }
    QLabel* EmptyText() const { return m_emptyText; }
    SIhmSimuAiSize GetWantedSize() const;

    /// Told the size the window wants each time it is rebuilt (the bar takes it).
    std::function<void(SIhmSimuAiSize)> onWantedSize;

private:
    void Rebuild(std::vector<SIhmSimuAiInput> inputs);
    static int ReadRaw(const SIhmSimuAiInput& input);

    CIhmSimuAiModel m_model;
    std::vector<CIhmSimuAiSlider*> m_groups;
    QLabel* m_emptyText;
    QScrollArea* m_scroll;
    QWidget* m_content;
    QVBoxLayout* m_column;
};
