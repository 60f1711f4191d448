#pragma once

// The tabs of a block's parameter or values dialog: the common page and the block's pages in
// order, their controls made as their tabs are first shown, their titles by page kind
// ("Commentaires", "Paramètres", "Paramètres 2", ...), no tab strip for a values dialog, and
// Escape from any page turned into the dialog's Cancel.

#include <QTabWidget>

#include <functional>
#include <vector>

class CIhmPropPage;

class CIhmParamPropSheet : public QTabWidget
{
public:
    explicit CIhmParamPropSheet(QWidget* parent = nullptr);

    /// A page of ours, in array order after those already added.
    void AddPages(CIhmPropPage* const* pages, int count);
    /// Any other page (the common page, a library's), with that tab caption.
    void AddPage(QWidget* page, const QString& caption, CIhmPropPage* protocol = nullptr);

    /// The text number of the first tab's title, 0 for "Commentaires".
    void SetFirstTabTitleId(unsigned id) { m_firstTabTitleId = id; }
    void SetTabsShown(bool shown) { m_tabsShown = shown; }
    bool AreTabsShown() const { return m_tabsShown; }
    /// What Escape does (the dialog's Cancel).
    void SetEscapeHandler(std::function<void()> handler) { m_onEscape = std::move(handler); }

    /// Makes the first page and the active one, then sets the titles (or hides the strip).
    void Initialise(int activePage);

    /// The pages of our protocol, in tab order (null for the others).
    const std::vector<CIhmPropPage*>& GetProtocolPages() const { return m_protocol; }
    /// Takes back every page from the sheet without deleting it (the block's edit owns them).
    void ReleasePages(const std::vector<QWidget*>& pages);

private:
    void OnCurrentChanged(int index);
    void InitialisePage(int index);

    unsigned m_firstTabTitleId = 0;
    bool m_tabsShown = true;
    bool m_initialised = false;
    std::vector<CIhmPropPage*> m_protocol;
    std::function<void()> m_onEscape;
};
