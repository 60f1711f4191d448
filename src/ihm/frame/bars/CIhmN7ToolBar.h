#pragma once

// A tool bar whose items are room kept for shaped buttons (or for nothing), described by a
// table of item records: it is as high as its tallest button + 7, centres each button in its
// item, gives the stretch item what the others leave, paints a flat background, and takes its
// buttons' tooltips and status prompts from the host (the main window). The ladder frame's view,
// category and grid-header bars and the title block derive from it.

#include "ihm/dialogs/IIhmN7ButtonOwner.h"
#include "ihm/frame/bars/logic/IhmN7ItemLayout.h"

#include <QColor>
#include <QTimer>
#include <QToolBar>

#include <vector>

class CIhmN7Button;
class IIhmBarHost;

class CIhmN7ToolBar : public QToolBar, public IIhmN7ButtonOwner
{
public:
    /// The key colours and caption colour of the buttons.
    static constexpr QRgb kPictureKey = 0xFFFF0000;
    static constexpr QRgb kCaptionKey = 0xFFC0C0C0;
    static constexpr QRgb kCaptionColour = 0xFF464646;
    /// The fly-by check that clears the prompt once the mouse has left the buttons.
    static constexpr int kFlyByMs = 200;

    CIhmN7ToolBar(const QString& title, u32 barId, QWidget* parent);
    ~CIhmN7ToolBar() override;

    void SetHost(IIhmBarHost* host) { m_host = host; }
    /// The items the bar is created with (before CreateBar).
    void SetItems(std::vector<SIhmN7Item> items);
    const std::vector<SIhmN7Item>& GetItems() const { return m_items; }
    /// Creates the buttons of the items; a button that cannot be made is skipped and its item
    /// stays empty.
    virtual bool CreateBar();
    bool IsCreated() const { return m_created; }
    /// The button of the first item of that command; null when none.
    CIhmN7Button* FindItemButton(u32 command) const;
    CIhmN7Button* GetItemButton(std::size_t index) const;
    /// Each item's left edge and width after the last layout.
    const std::vector<s32>& GetItemWidths() const { return m_widths; }
    s32 GetItemLeft(std::size_t index) const;
    int GetItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int height) { m_itemHeight = height; }
    void SetBackgroundColour(QColor colour);
    QColor GetBackgroundColour() const { return m_background; }
    QWidget& Panel() const { return *m_panel; }

    // IIhmN7ButtonOwner
    void ShowButtonPrompt(u32 commandId) override;
    void RestartFlyByCheck() override;
    void LayoutItems() override;
    std::string GetButtonTooltip(u32 commandId) override;

protected:
    /// A new button for an item (the category bar's have their own class).
    virtual CIhmN7Button* NewItemButton(QWidget* parent);
    /// Draws the buttons' captions once they are made; nothing by default.
    virtual void DrawItemCaptions() {}
    /// Paints the background of the items' panel.
    virtual void PaintBackground(class QPainter& painter, const QRect& area);
    void DeleteButtons();

private:
    class CPanel;

    IIhmBarHost* m_host = nullptr;
    std::vector<SIhmN7Item> m_items;
    std::vector<CIhmN7Button*> m_buttons;
    std::vector<s32> m_widths;
    QWidget* m_panel;
    QTimer m_flyBy;
    QColor m_background;
    int m_itemHeight = 0;
    bool m_created = false;
};
