#pragma once

// What a macro definition asks of the view that shows its blocks: the view's own object (its
// id and record travel with the definition), the one instance it shows at a time, and its first
// update once a load has bound it.

class CBaseObjet;
class CFctMacro;

class IFctMacroView
{
public:
    virtual ~IFctMacroView() = default;
    virtual CBaseObjet& GetViewObject() = 0;
    /// The instance shown; null when none.
    virtual CFctMacro* GetShownInstance() const = 0;
    virtual void ShowInstance(CFctMacro* instance) = 0;
    virtual void InitialUpdate() = 0;
};
