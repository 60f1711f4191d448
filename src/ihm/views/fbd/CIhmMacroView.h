#pragma once

// The inside of a macro definition: its inner blocks and links on a sheet of their own, with
// the macro's inputs and outputs as macro pins down the left and right edges. It wires as the
// FBD view does, with the checks that macro pins add; joining a spare macro pin makes a new
// external link of the definition, a new pin of every instance. It keeps one spare pin per side
// and data type, none past 20 pins on a side. Its type id is its own: lookups of the FBD view
// never find it.

#include "fct/macro/IFctMacroView.h"
#include "ihm/views/fbd/CIhmEditView.h"

class CFctMacroDef;
class CGfxMacroConnexion;

class CIhmMacroView : public CIhmEditView, public IFctMacroView
{
public:
    /// The sheet of a new view, sheet units.
    static constexpr RECT kInitialPage{120, 20, 680, 520};
    /// Macro pins on a side at most.
    static constexpr int kMaxPins = 20;

    explicit CIhmMacroView(u32 controlId = 0);
    ~CIhmMacroView() override;

    u32 GetControlId() const { return m_controlId; }
    CFctMacroDef* GetDefinition() const;

    // ---- IFctMacroView and the view object ----

    CBaseObjet& GetViewObject() override { return *this; }
    CFctMacro* GetShownInstance() const override { return m_shown; }
    void ShowInstance(CFctMacro* instance) override { m_shown = instance; }
    void InitialUpdate() override { OnInitialUpdate(); }
    void SetShownMacro(CFctMacro* macro) override { m_shown = macro; }
    CFctMacro* GetShownMacro() const override { return m_shown; }
    void ResetContents() override;
    /// The right-edge pins follow a wider or narrower sheet.
    bool SetSheetSize(const RECT& rect) override;

    /// The FBD view's release; an edit it made reaches every instance of the macro.
    void HandleLButtonUp(u32 flags, POINT client) override;
    /// Back and Delete: a deletion reaches every instance; the pins are refreshed.
    void HandleKeyDown(int key, u32 flags) override;

    // ---- Wiring ----

    /// The FBD view's checks, and those of macro pins (37659-37662).
    int CheckLink(CGfxConnexion& pin, bool showMessage) override;
    /// The FBD view's link; one that joins a macro pin makes an external link of the
    /// definition, which every instance shows as a pin.
    int CreateLink(CGfxConnexion& pin) override;

    // ---- Macro pins ----

    /// Each pin bound again; one spare pin per side and data type, hidden on a full side
    /// (37675 or 37674 once); then laid out.
    void RefreshMacroPins();
    /// Linked pins down the edges in the order of their names' numbers ("I%d%c", "O%d%c"), the
    /// spares after one free step, 30 units apart; the sheet grown to hold them.
    void LayoutMacroPins();
    /// A pin per external link of the definition, linked to its inner pin.
    void BuildMacroPins();
    /// The contents moved to 100 right of and 50 below the sheet's corner, the sheet grown to
    /// hold them.
    void ArrangeContents();
    /// The macro pins of the view.
    std::vector<CGfxMacroConnexion*> GetMacroPins() const;

private:
    /// Each instance of the shown macro's definition follows it: links, with `params` also
    /// the parameters.
    void SyncInstances(bool params);
    bool IsExportedPin(CGfxConnexion& pin) const;
    bool IsFedByExternalLink(CGfxConnexion& pin) const;

    u32 m_controlId;
    CFctMacro* m_shown = nullptr;
    bool m_inputsFull = false;
    bool m_outputsFull = false;
};
