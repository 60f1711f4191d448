#pragma once

// The Qt side of a library page: its widget, made only at METIER_CREE_PAGE when the process has
// an application object (a batch compile has none), deleted with the page unless the dialog's
// sheet deleted it first.

#include "blocklibs/framework/CMetierPage.h"

#include <QPointer>
#include <QWidget>

class CMetierWidgetPage : public CMetierPage
{
public:
    ~CMetierWidgetPage() override;

    QWidget* GetWidget() override { return m_widget.data(); }
    /// A new widget in place of the one made before, when the process has a QApplication.
    bool MakeWidget() override;

protected:
    /// The page's widget, its controls loaded from the working record.
    virtual QWidget* CreateWidget() = 0;

private:
    QPointer<QWidget> m_widget;
};
