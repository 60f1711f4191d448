#pragma once

// The flat square button of a comparison operator, drawn as the operator's symbol in bold, that
// the comparison pages put in a row.

class QToolButton;
class QWidget;

QToolButton* IhmMakeOperatorButton(QWidget* parent, const char* symbol);
