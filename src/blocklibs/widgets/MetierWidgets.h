#pragma once

// Small makers of the controls of the library pages: each control takes its text from the
// library's language texts and its control number as its object name, by which the tests find
// it.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include <cstdint>

class CMetierTexts;

/// The text of that number for a widget.
QString MetierText(const CMetierTexts& texts, uint32_t number);

/// The control's object name: its control number.
void MetierName(QWidget* widget, int control);

QLabel* MetierLabel(const CMetierTexts& texts, uint32_t number, int control, QWidget* parent);
QRadioButton* MetierRadio(const CMetierTexts& texts, uint32_t number, int control, QWidget* parent);
QCheckBox* MetierCheckBox(const CMetierTexts& texts, uint32_t number, int control, QWidget* parent);
/// A spin box of that range, named after its edit's control number.
QSpinBox* MetierSpin(int minimum, int maximum, int control, QWidget* parent);
