/*
 * Replaces and destroys a page's widget through a QPointer, which reads null once Qt has deleted
 * the widget elsewhere.
 */
#include "blocklibs/widgets/CMetierWidgetPage.h"

#include <QApplication>

CMetierWidgetPage::~CMetierWidgetPage()
{
    delete m_widget.data();
}

bool CMetierWidgetPage::MakeWidget()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return false;
    delete m_widget.data();
    m_widget = CreateWidget();
    return m_widget != nullptr;
}
