/*
 * Turns a table of items into actions and routes their clicks to the host. MakeItems creates the
 * actions and stores each command as action data, which the lookups and tooltips read back.
 * AddItems puts chosen actions in the bar, so a derived bar can remove some and add them again
 * without making new ones.
 */
#include "ihm/frame/bars/CIhmJ9ToolBar.h"

#include "gfx/IhmQtText.h"
#include "ihm/dialogs/IhmBarPictures.h"
#include "ihm/frame/bars/IIhmBarHost.h"

#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

CIhmJ9ToolBar::CIhmJ9ToolBar(const QString& title, u32 barId, QWidget* parent)
    : QToolBar(title, parent)
{
    // QMainWindow saves and restores tool bar positions by object name, so each bar of a window
    // needs its own id.
    setObjectName(QStringLiteral("bar%1").arg(barId));
    setIconSize(QSize(kImageWidth, kImageHeight));
}

void CIhmJ9ToolBar::SetHost(IIhmBarHost* host)
{
    m_host = host;
    // Goes through all the actions made, including those now out of the bar, so it must run after
    // MakeItems for tooltips to appear. A null host leaves the old tooltips.
    for (QAction* action : m_made)
    {
        const u32 command = action->data().toUInt();
        if (host != nullptr && command != 0 && qobject_cast<QWidgetAction*>(action) == nullptr)
        {
            action->setToolTip(IhmToQString(host->GetCommandTooltip(command)));
        }
    }
}

std::vector<QAction*> CIhmJ9ToolBar::MakeItems(const std::vector<SIhmToolItem>& table, u32 strip,
                                               const std::vector<QWidget*>& placeholders)
{
    const QImage images = IhmLoadBarPicture(strip);
    std::vector<QAction*> items;
    std::size_t placeholder = 0;
    for (const SIhmToolItem& item : table)
    {
        QAction* action = nullptr;
        // Tested before the image, since a separator row also has the default image -1.
        if (item.command == 0)
        {
            action = new QAction(this);
            action->setSeparator(true);
        }
        else if (item.image < 0)
        {
            auto* holder = new QWidgetAction(this);
            // Widgets are used up in table order; a placeholder beyond the list gets an empty
            // widget.
            QWidget* control =
                placeholder < placeholders.size() ? placeholders[placeholder++] : new QWidget;
            control->setFixedWidth(item.width);
            // The action takes ownership of the control.
            holder->setDefaultWidget(control);
            action = holder;
        }
        else
        {
            action = new QAction(this);
            // Image 3 starts at x 48. A missing strip gives a null copy, and the button then has
            // no icon.
            const QImage image =
                images.copy(item.image * kImageWidth, 0, kImageWidth, kImageHeight);
            if (!image.isNull())
            {
                action->setIcon(IhmKeyedIcon(image));
            }
            const u32 command = item.command;
            // The host is looked up at each click, so the items can be made before SetHost.
            QObject::connect(action, &QAction::triggered, this,
                             [this, command]
                             {
                                 if (m_host != nullptr)
                                 {
                                     m_host->SendCommand(command);
                                 }
                             });
            if (item.dropDown)
            {
                // The arrow of a drop-down button; the host fills its menu.
                action->setMenu(new QMenu(this));
            }
        }
        action->setData(item.command);
        items.push_back(action);
        m_made.push_back(action);
    }
    return items;
}

void CIhmJ9ToolBar::AddItems(const std::vector<QAction*>& items)
{
    for (QAction* action : items)
    {
        addAction(action);
        if (action->menu() != nullptr)
        {
            // The tool button exists only once the action is in the bar, so the arrow is set after
            // addAction, and again each time the action is added back.
            if (auto* button = qobject_cast<QToolButton*>(widgetForAction(action)))
            {
                button->setPopupMode(QToolButton::MenuButtonPopup);
            }
        }
    }
}

std::vector<u32> CIhmJ9ToolBar::GetItemCommands() const
{
    std::vector<u32> commands;
    for (QAction* action : actions())
    {
        commands.push_back(action->data().toUInt());
    }
    return commands;
}

QAction* CIhmJ9ToolBar::FindItem(u32 command) const
{
    for (QAction* action : actions())
    {
        // Separators carry command 0, so a search for 0 does not return one.
        if (action->data().toUInt() == command && !action->isSeparator())
        {
            return action;
        }
    }
    return nullptr;
}

QRect CIhmJ9ToolBar::ItemRect(u32 command) const
{
    QAction* action = FindItem(command);
    return action != nullptr ? actionGeometry(action) : QRect();
}
