/*
 * Turns a list of items into buttons on an inner panel, lays them out and forwards clicks and
 * prompts to the bar's host. SetItems stores the description, CreateBar makes the buttons, and
 * LayoutItems runs at the end of that and whenever the panel is resized. Items and buttons share
 * their indexes, an item without a button having a null entry. The host may be absent: clicks and
 * prompts then do nothing, and tooltips are empty.
 */
#include "ihm/frame/bars/CIhmN7ToolBar.h"

#include "ihm/dialogs/CIhmN7Button.h"
#include "ihm/dialogs/IhmBarPictures.h"
#include "ihm/frame/bars/IIhmBarHost.h"

#include <QLayout>
#include <QPainter>

#include <algorithm>

/// The widget that holds the buttons and paints the bar's background.
class CIhmN7ToolBar::CPanel : public QWidget
{
public:
    CPanel(CIhmN7ToolBar& bar) : QWidget(&bar), m_bar(bar) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_bar.PaintBackground(painter, rect());
    }
    void resizeEvent(QResizeEvent*) override
    {
        // The panel can be resized while the bar is being built; only a finished bar is laid out.
        if (m_bar.IsCreated())
        {
            m_bar.LayoutItems();
        }
    }

private:
    CIhmN7ToolBar& m_bar;
};

CIhmN7ToolBar::CIhmN7ToolBar(const QString& title, u32 barId, QWidget* parent)
    : QToolBar(title, parent), m_panel(new CPanel(*this)),
      m_background(palette().color(QPalette::Button))
{
    setObjectName(QStringLiteral("bar%1").arg(barId));
    setFont(IhmBarFont());
    setMovable(false);
    setContentsMargins(0, 0, 0, 0);
    layout()->setContentsMargins(0, 0, 0, 0);
    // The panel grows in width with the tool bar, which gives the stretch item its room, while its
    // height is set by LayoutItems.
    m_panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    addWidget(m_panel);
    m_flyBy.setSingleShot(true);
    m_flyBy.setInterval(kFlyByMs);
    // When the delay runs out, prompt 0 replaces the last button's prompt.
    QObject::connect(&m_flyBy, &QTimer::timeout, this,
                     [this]
                     {
                         if (m_host != nullptr)
                         {
                             m_host->SetStatusPrompt(0);
                         }
                     });
}

CIhmN7ToolBar::~CIhmN7ToolBar()
{
    // The buttons are children of the panel; deleting one removes it from its parent, so Qt does
    // not delete it again.
    DeleteButtons();
}

void CIhmN7ToolBar::SetItems(std::vector<SIhmN7Item> items)
{
    // Buttons of the old list would no longer match the new items by index, so they go first, and
    // CreateBar has to be called again.
    DeleteButtons();
    m_items = std::move(items);
    m_created = false;
}

void CIhmN7ToolBar::DeleteButtons()
{
    for (CIhmN7Button* button : m_buttons)
    {
        delete button;
    }
    m_buttons.clear();
}

CIhmN7Button* CIhmN7ToolBar::NewItemButton(QWidget* parent)
{
    return new CIhmN7Button(parent);
}

bool CIhmN7ToolBar::CreateBar()
{
    m_created = false;
    DeleteButtons();
    // Each item gets an entry from the start. Items with command 0 and buttons that could not be
    // created leave theirs null, so later indexes do not shift.
    m_buttons.assign(m_items.size(), nullptr);
    for (std::size_t i = 0; i < m_items.size(); ++i)
    {
        const SIhmN7Item& item = m_items[i];
        if (item.command == 0)
        {
            continue;
        }
        CIhmN7Button* button = NewItemButton(m_panel);
        button->SetMarkerPicture(item.marker);
        // One picture out of the four is enough for a picture button; with none, a button with an
        // empty caption is made, to be filled by DrawItemCaptions.
        const bool pictures =
            item.normal != 0 || item.pressed != 0 || item.hover != 0 || item.disabled != 0;
        const bool made =
            pictures ? button->CreateWithPictures(0, 0, kPictureKey, item.command, item.normal,
                                                  item.pressed, item.hover, item.disabled)
                     : button->CreateWithCaption(0, 0, kCaptionKey, item.command, QString(),
                                                 QColor::fromRgb(kCaptionColour));
        if (!made)
        {
            delete button;
            continue;
        }
        button->SetOwnerBar(this);
        // The command is copied for the lambda, because the item it comes from disappears when
        // SetItems replaces the list.
        const u32 command = item.command;
        QObject::connect(button, &QAbstractButton::clicked, this,
                         [this, command]
                         {
                             if (m_host != nullptr)
                             {
                                 m_host->SendCommand(command);
                             }
                         });
        button->show();
        m_buttons[i] = button;
    }
    m_created = true;
    // Captions are drawn before the layout, which reads the widths of the buttons.
    DrawItemCaptions();
    LayoutItems();
    return true;
}

CIhmN7Button* CIhmN7ToolBar::FindItemButton(u32 command) const
{
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
    {
        // Null entries are skipped, and the first item with the command wins.
        if (m_buttons[i] != nullptr && m_items[i].command == command)
        {
            return m_buttons[i];
        }
    }
    return nullptr;
}

CIhmN7Button* CIhmN7ToolBar::GetItemButton(std::size_t index) const
{
    return index < m_buttons.size() ? m_buttons[index] : nullptr;
}

s32 CIhmN7ToolBar::GetItemLeft(std::size_t index) const
{
    // Adds the widths of the items before the index: with widths 10, 40 and 10, item 2 starts at
    // 50. An index past the end gives the total width.
    s32 left = 0;
    for (std::size_t i = 0; i < index && i < m_widths.size(); ++i)
    {
        left += m_widths[i];
    }
    return left;
}

void CIhmN7ToolBar::LayoutItems()
{
    if (m_itemHeight == 0)
    {
        int tallest = 0;
        for (CIhmN7Button* button : m_buttons)
        {
            tallest = button != nullptr ? std::max(tallest, button->height()) : tallest;
        }
        // Derived once and then kept: a tallest button of 24 gives 31, and a bar without buttons
        // gets 7.
        m_itemHeight = tallest + 7;
    }
    std::vector<s32> buttonWidths(m_items.size(), 0);
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
    {
        buttonWidths[i] = m_buttons[i] != nullptr ? m_buttons[i]->width() : 0;
    }
    // The panel is at least as wide as the items with the stretch item at its minimum, and
    // the tool bar widens it to its own width.
    const std::vector<s32> least = IhmLayoutN7Items(m_items, buttonWidths, 0);
    s32 leastWidth = 0;
    for (s32 w : least)
    {
        leastWidth += w;
    }
    // The minimum is set before the panel's width is read below, since it can widen the panel.
    m_panel->setMinimumWidth(leastWidth);
    m_panel->setFixedHeight(m_itemHeight);
    m_widths = IhmLayoutN7Items(m_items, buttonWidths, m_panel->width());
    s32 left = 0;
    for (std::size_t i = 0; i < m_items.size(); ++i)
    {
        // An item without a button still advances the left edge, so it acts as a gap.
        if (CIhmN7Button* button = i < m_buttons.size() ? m_buttons[i] : nullptr)
        {
            s32 x = 0;
            s32 y = 0;
            IhmCentreInItem(left, 0, m_widths[i], m_itemHeight, button->width(), button->height(),
                            x, y);
            button->move(x, y);
        }
        left += m_widths[i];
    }
    m_panel->update();
}

void CIhmN7ToolBar::SetBackgroundColour(QColor colour)
{
    m_background = colour;
    m_panel->update();
}

void CIhmN7ToolBar::PaintBackground(QPainter& painter, const QRect& area)
{
    painter.fillRect(area, m_background);
}

void CIhmN7ToolBar::ShowButtonPrompt(u32 commandId)
{
    // A delay still running from another button would otherwise wipe out the new prompt.
    m_flyBy.stop();
    if (m_host != nullptr)
    {
        m_host->SetStatusPrompt(commandId);
    }
}

void CIhmN7ToolBar::RestartFlyByCheck()
{
    // Starting a running QTimer begins its interval anew, so repeated calls postpone the reset of
    // the prompt.
    m_flyBy.start();
}

std::string CIhmN7ToolBar::GetButtonTooltip(u32 commandId)
{
    return m_host != nullptr ? m_host->GetCommandTooltip(commandId) : std::string();
}
