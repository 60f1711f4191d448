#pragma once

// The parameter page of a page-variant library, as the program's dialog hosts it: made at
// METIER_INIT without a widget (the program may run with no display at all), given its widget
// at each METIER_CREE_PAGE, and destroyed at METIER_LIBERE. Each library's page derives from
// it; what the page shows, checks and writes is its own plain logic over the working record.

#include "shared/IParamPage.h"

#include <string>

class CMetierPage : public IParamPage
{
public:
    ~CMetierPage() override = default;

    /// Makes a new widget loaded from the working record, in place of any earlier one still
    /// alive; false when no widget can be made (no user interface in this process).
    virtual bool MakeWidget() = 0;

    void SetHost(IParamPageHost* host) override { m_host = host; }
    /// Cancel ends the data exchange only.
    void OnCancel() override {}
    /// Apply accepts at once.
    bool OnApply() override { return true; }

protected:
    /// Shows the message through the host, when there is one.
    void ShowMessage(const std::string& text) const
    {
        if (m_host != nullptr)
            m_host->ShowMessage(text.c_str());
    }

private:
    IParamPageHost* m_host = nullptr;
};
