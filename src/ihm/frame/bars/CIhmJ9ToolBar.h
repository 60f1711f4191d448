#pragma once

// A tool bar of the main window built from a table of items: a button of a command with its
// image in the bar's picture strip (16 x 15 per image), optionally with a drop-down arrow; a
// separator; or a placeholder of a width that an embedded control fills. Its buttons send their
// commands to the host, whose texts are their tooltips.

#include "base/BaseTypes.h"

#include <QToolBar>

#include <vector>

class IIhmBarHost;
class QAction;

/// One item of a tool bar's table.
struct SIhmToolItem
{
    u32 command = 0; ///< 0: a separator
    int image = -1;  ///< index in the picture strip; -1: a placeholder
    int width = 0;   ///< a placeholder's width
    bool dropDown = false;
};

class CIhmJ9ToolBar : public QToolBar
{
public:
    static constexpr int kImageWidth = 16;
    static constexpr int kImageHeight = 15;

    CIhmJ9ToolBar(const QString& title, u32 barId, QWidget* parent);

    void SetHost(IIhmBarHost* host);
    /// The commands of the items in bar order (0 for a separator).
    std::vector<u32> GetItemCommands() const;
    /// The item of a command; null when the bar has none.
    QAction* FindItem(u32 command) const;
    /// The rectangle of an item in the bar; empty when it is not in the bar.
    QRect ItemRect(u32 command) const;

protected:
    /// Makes one action per item of the table, in order, with the strip's images; the
    /// placeholders hold the widgets given, in order. The actions are kept, not yet added.
    std::vector<QAction*> MakeItems(const std::vector<SIhmToolItem>& table, u32 strip,
                                    const std::vector<QWidget*>& placeholders);
    /// Adds the items to the bar, the drop-down buttons with their arrow.
    void AddItems(const std::vector<QAction*>& items);

private:
    IIhmBarHost* m_host = nullptr;
    std::vector<QAction*> m_made;
};
