#pragma once

// The object part of a macro view: the view record, and what the macro definition asks of its
// view (the one instance shown, the first update after a load).

#include "fct/macro/IFctMacroView.h"
#include "ihm/doc/CIhmViewObject.h"

class CIhmMacroViewObject : public CIhmViewObject, public IFctMacroView
{
public:
    explicit CIhmMacroViewObject(u32 controlId);

    u32 GetControlId() const { return m_controlId; }

    void SetShownMacro(CFctMacro* macro) override { m_shown = macro; }
    CFctMacro* GetShownMacro() const override { return m_shown; }

    CBaseObjet& GetViewObject() override { return *this; }
    CFctMacro* GetShownInstance() const override { return m_shown; }
    void ShowInstance(CFctMacro* instance) override { m_shown = instance; }
    void InitialUpdate() override {}

private:
    u32 m_controlId;
    CFctMacro* m_shown = nullptr;
};
