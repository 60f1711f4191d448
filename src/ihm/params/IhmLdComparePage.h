#pragma once

// The controls the two ladder comparator pages share: the read-only box of the comparison's
// formula, and the title and row of operator buttons under it.

#include <functional>
#include <vector>

class QPlainTextEdit;
class QToolButton;
class QVBoxLayout;
class QWidget;

/// Adds the formula box, then the operators' title and the buttons of operators 1 to `count`
/// (their generic texts as tooltips); a click on a button calls `chosen` with its operator.
/// The buttons, operator 1 first; the box in `formula`.
std::vector<QToolButton*> IhmAddLdCompareControls(QVBoxLayout& layout, QWidget* parent, int count,
                                                  int formulaLines, QPlainTextEdit*& formula,
                                                  const std::function<void(int)>& chosen);
