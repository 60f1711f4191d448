#pragma once

#include "app/core/CAppAboutRows.h"

#include <QDialog>

#include <vector>

class QLabel;
class QTreeWidget;

/// The About box: the program's icon, the product line, and the list of the components with
/// their versions. The rows come from CAppAboutRows; each is inserted at the top of the list.
class CAboutDlg : public QDialog
{
public:
    /// Width of the version column, in pixels.
    static constexpr int kVersionColumnWidth = 65;

    /// `insertedRows` in the order CAppAboutRows::Collect gives them.
    explicit CAboutDlg(const std::vector<SAppAboutRow>& insertedRows, QWidget* parent = nullptr);

    QTreeWidget* GetList() const { return m_list; }
    QLabel* GetProductLine() const { return m_productLine; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_productLine = nullptr;
    QTreeWidget* m_list = nullptr;
};
