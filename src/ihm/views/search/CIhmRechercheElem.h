#pragma once

// The element search bar of the ladder frame: every placed ladder element and supervision
// panel of the project, one sorted row each (function, label, window), several selectable. A
// double click shows the object of each selected row in its view with the search marker round
// it. With no rows it shows "Aucun élément utilisé" in place of the list.

#include "ihm/views/search/CIhmFindBarRows.h"

#include <QWidget>

class CBaseObjet;
class CIhmProjetDoc;
class IIhmSearchMarkerHost;
class QTreeWidget;

class CIhmRechercheElem : public QWidget
{
public:
    /// Initial widths of the three columns, pixels.
    static constexpr int kColumnWidths[3] = {150, 50, 60};
    /// The marker placed around a found object: a blue rectangle (a COLORREF), pen 2.
    static constexpr u32 kMarkerColour = 0xFF0000;

    explicit CIhmRechercheElem(QWidget* parent = nullptr);

    /// The project and the main window the rows are shown in (neither owned; null: none).
    void SetDocument(CIhmProjetDoc* document) { m_document = document; }
    void SetMarkerHost(IIhmSearchMarkerHost* host) { m_host = host; }
    /// Lists the objects, unless they are the ones listed already and no refresh is forced.
    void SetElements(const std::vector<CBaseObjet*>& objects);
    /// The width that makes column 2 reach the list's right edge, never narrower than its
    /// content; another column: its content width.
    int GetColumnFillWidth(int column);
    /// Shows the object of every selected row, in list order.
    void ShowSelectedObjects();
    QTreeWidget* List() const { return m_list; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void AddRow(CBaseObjet* object);
    void ShowObject(CBaseObjet* object);

    QTreeWidget* m_list;
    CIhmFindBarRows m_rows;
    CIhmProjetDoc* m_document = nullptr;
    IIhmSearchMarkerHost* m_host = nullptr;
};
