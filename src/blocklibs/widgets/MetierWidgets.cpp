/*
 * Builds labelled controls and spin boxes under the given parent, which by Qt's rule deletes them
 * with itself. Each maker names its control through MetierName, so a lookup by object name needs
 * the control number in decimal form.
 */
#include "blocklibs/widgets/MetierWidgets.h"

#include "blocklibs/framework/CMetierTexts.h"
#include "gfx/IhmQtText.h"

QString MetierText(const CMetierTexts& texts, uint32_t number)
{
    return IhmToQString(texts.Text(number));
}

void MetierName(QWidget* widget, int control)
{
    widget->setObjectName(QString::number(control));
}

QLabel* MetierLabel(const CMetierTexts& texts, uint32_t number, int control, QWidget* parent)
{
    auto* label = new QLabel(MetierText(texts, number), parent);
    MetierName(label, control);
    return label;
}

QRadioButton* MetierRadio(const CMetierTexts& texts, uint32_t number, int control, QWidget* parent)
{
    auto* radio = new QRadioButton(MetierText(texts, number), parent);
    MetierName(radio, control);
    return radio;
}

QCheckBox* MetierCheckBox(const CMetierTexts& texts, uint32_t number, int control, QWidget* parent)
{
    auto* box = new QCheckBox(MetierText(texts, number), parent);
    MetierName(box, control);
    return box;
}

QSpinBox* MetierSpin(int minimum, int maximum, int control, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    // Setting the range also moves the value into it: a new spin box holds 0, so a range of 5 to
    // 10 starts at 5.
    spin->setRange(minimum, maximum);
    MetierName(spin, control);
    return spin;
}
