#pragma once

// The base of every property page: a page of a sheet drawn in the application's colours, with
// the caption its tab shows.

#include <QWidget>

#include <string>

class CIhmCtrlColorPropertyPage : public QWidget
{
public:
    explicit CIhmCtrlColorPropertyPage(QWidget* parent = nullptr);
    /// A page whose tab shows the text of that number.
    explicit CIhmCtrlColorPropertyPage(unsigned captionId, QWidget* parent = nullptr);

    const std::string& Caption() const { return m_caption; }

private:
    std::string m_caption;
};
