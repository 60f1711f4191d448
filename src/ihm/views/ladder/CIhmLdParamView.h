#pragma once

// The parameters view of a ladder project: the placed elements that carry parameters (timers,
// counters, clocks, compares, counter compares, fast counters, texts, messages) in the function
// list, one row each with its parameters, retention, comment and the grid cells that show it;
// a double click opens the element's parameters. The FBD frame shows it too, for the blocks
// with parameters of its program.

#include "base/BaseTypes.h"

#include <QWidget>

#include <functional>
#include <vector>

class CFctBase;
class CIhmFonctUtilListCtrl;

class CIhmLdParamView : public QWidget
{
public:
    /// Units between the view's edges and the list.
    static constexpr int kInset = 10;

    /// The column heads of an FBD program's list: "Num Bloc" and "Bloc".
    static constexpr u32 kTextFbdNumber = 38224;
    static constexpr u32 kTextFbdBlock = 38225;

    explicit CIhmLdParamView(QWidget* parent = nullptr);

    /// The rows read as the program of that language has them; an FBD program's list heads its
    /// number column (2) and its block column (0) with the FBD texts.
    void SetProgramLanguage(int language);

    /// The rows made again for those elements, in their order; each row reads the cells of its
    /// element (line << 16 | column) from `positions`.
    void FillList(const std::vector<CFctBase*>& elements,
                  std::function<std::vector<u32>(CFctBase&)> positions);
    /// The element's row becomes the selected one; the last row for null.
    void SelectFunction(const CFctBase* element);
    CIhmFonctUtilListCtrl& GetList() const { return *m_list; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CIhmFonctUtilListCtrl* m_list;
};
