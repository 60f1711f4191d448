#pragma once

// The controls that the diagnostics pages share: a labelled read-only value, drawn black on
// orange when it shows an error, and a grid laid out from its numbered format text (column
// titles, row titles in its first column) and filled with values.

#include <string>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QTableWidget;
class QWidget;

/// A label with the text of that number and a read-only value beside it, on that row of the
/// layout; the value.
QLineEdit* IhmAddDiagnosticValue(QGridLayout& layout, int row, unsigned labelId, QWidget* parent,
                                 QLabel** label = nullptr);
/// Shows the value, black on orange when `error`, else in the normal colours.
void IhmShowDiagnosticValue(QLineEdit& value, const std::string& text, bool error = false);
/// Lays the grid out from the format text of that number and puts `cells` after the row titles,
/// row by row; rows beyond the format's row titles take their title from their first cell.
void IhmFillDiagnosticGrid(QTableWidget& grid, unsigned formatId,
                           const std::vector<std::vector<std::string>>& cells);
/// The grid greyed and disabled (nothing to show there).
void IhmGreyDiagnosticGrid(QTableWidget& grid);
