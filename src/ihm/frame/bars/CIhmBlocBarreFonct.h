#pragma once

// The function-block list of the program frames in simulation and monitoring: the list of the
// program's functions in its full layout, with the FBD headers "Symbole" and "Num Bloc" and no
// position column for an FBD program.

#include "base/BaseTypes.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

class CFctBase;
class CIhmFonctUtilListCtrl;

class CIhmBlocBarreFonct : public QWidget
{
public:
    static constexpr u32 kBarId = 59636;
    /// "Blocs fonctionnels".
    static constexpr u32 kTitleText = 36365;
    static constexpr u32 kSymbolText = 38097;
    static constexpr u32 kBlockNumberText = 38224;
    /// The two references of a type-151 function into the bar's name list.
    using ReferenceSource = std::function<std::array<u8, 2>(CFctBase&)>;

    explicit CIhmBlocBarreFonct(QWidget* parent = nullptr);

    CIhmFonctUtilListCtrl& List() const { return *m_list; }
    /// Refills the list for a program of that language (1 ladder, 2 FBD).
    void FillList(const std::vector<CFctBase*>& functions, int programLanguage);
    /// Redraws the function's row, and for a type-161 function the rows of the kept type-151
    /// functions that reference its name.
    void RefreshFunction(CFctBase& function);
    void SetNames(std::vector<std::string> names) { m_names = std::move(names); }
    void SetReferenceSource(ReferenceSource source) { m_references = std::move(source); }
    const std::vector<CFctBase*>& GetKeptFunctions() const { return m_kept; }
    /// The functions whose rows the last RefreshFunction redrew.
    const std::vector<CFctBase*>& GetLastRefreshed() const { return m_refreshed; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CIhmFonctUtilListCtrl* m_list;
    std::vector<CFctBase*> m_kept;
    std::vector<std::string> m_names;
    std::vector<CFctBase*> m_refreshed;
    ReferenceSource m_references;
};
