#pragma once
// The document manager's open and save dialog (`DoPromptFileName`) over
// QFileDialog: the filter list of IhmBuildFileFilters, the first template's entry selected and
// its extension the default, the title by its text number, the process's current directory.

#include "ihm/views/templates/IhmDocTemplateLogic.h"

#include <QtCore/QStringList>

#include <string>

class QFileDialog;
class QWidget;

/// The dialog's name filters: each entry as "text (patterns)", the patterns separated by
/// spaces as Qt reads them.
QStringList IhmNameFilters(const SIhmFileFilters& filters);

/// Makes a dialog an open or a save dialog (asking before overwriting, read-only choice
/// hidden), with the title of `titleId`, the filters and their selected entry, the default
/// extension, the current directory and the caller's file name. `mustExist` is the open
/// dialogs' OFN_FILEMUSTEXIST.
void IhmConfigureFileDialog(QFileDialog& dialog, const SIhmFileFilters& filters, unsigned titleId,
                            bool open, bool mustExist, const std::string& fileName);

/// Shows the dialog modally; true when the user confirmed it, the chosen path then written
/// into `fileName`.
bool IhmPromptFileName(QWidget* parent, std::string& fileName, unsigned titleId, bool open,
                       bool mustExist, const SIhmFileFilters& filters);
