#pragma once

// Drives the new-project wizard as a person does: a category button, a row of a list found by
// its reference, the wizard's buttons, with mouse clicks on the visible controls.

#include "ihm/dialogs/CIhmChoixModule.h"
#include "ihm/dialogs/CIhmCtrlList.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

#include <initializer_list>
#include <string>

/// The row of the list whose reference column reads `reference`; null when none does.
inline QTreeWidgetItem* WizardRowOf(QTreeWidget& list, const std::string& reference)
{
    for (int i = 0; i < list.topLevelItemCount(); ++i)
    {
        if (list.topLevelItem(i)->text(1).toStdString() == reference)
            return list.topLevelItem(i);
    }
    return nullptr;
}

inline void WizardClickRow(QTreeWidget& list, const std::string& reference)
{
    QTreeWidgetItem* item = WizardRowOf(list, reference);
    ASSERT_NE(item, nullptr) << reference;
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
}

inline void WizardClick(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->text().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

/// Category `category` (from 0), the controller, Next, each extension added, Next.
inline void WizardChooseController(CIhmChoixModule& wizard, int category,
                                   const std::string& controller,
                                   std::initializer_list<const char*> extensions)
{
    WizardClick(wizard.CategoryButton(category));
    WizardClickRow(*wizard.ControllerList(), controller);
    WizardClick(wizard.NextButton());
    ASSERT_EQ(wizard.CurrentPage(), CIhmChoixModuleModel::kPageExtensions);
    for (const char* extension : extensions)
    {
        WizardClickRow(*wizard.CompatibleList(), extension);
        WizardClick(wizard.AddButton());
    }
    WizardClick(wizard.NextButton());
}
