/*
 * Turns the filter list into a configured Qt file dialog, runs it and hands back the chosen path.
 * Configuration is separate from execution, so a dialog can be set up without being shown. The
 * filter names keep the order of the entries, which lets the selected index of the list serve for
 * the Qt names too.
 */
#include "ihm/views/templates/IhmPromptFileName.h"

#include "gfx/IhmQtText.h"

#include <QtCore/QDir>
#include <QtWidgets/QFileDialog>

QStringList IhmNameFilters(const SIhmFileFilters& filters)
{
    QStringList names;
    for (const SIhmFileFilter& entry : filters.entries)
    {
        QString patterns = IhmToQString(entry.pattern);
        // Qt separates patterns by spaces: "*.pj9; *.pj8" first becomes two patterns with a double
        // space, which simplified() reduces to one.
        patterns.replace(';', ' ');
        names << IhmToQString(entry.text) + " (" + patterns.simplified() + ")";
    }
    return names;
}

void IhmConfigureFileDialog(QFileDialog& dialog, const SIhmFileFilters& filters, unsigned titleId,
                            bool open, bool mustExist, const std::string& fileName)
{
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // For a save dialog mustExist has no effect, since a new name must be accepted.
    dialog.setFileMode(open && mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setWindowTitle(IhmLoadQString(titleId));
    const QStringList names = IhmNameFilters(filters);
    dialog.setNameFilters(names);
    // The index counts from 1, so 1 selects names[0]; 0 or an index past the list leaves Qt's own
    // choice. The filters must be set before one can be selected.
    if (filters.selected > 0 && filters.selected <= names.size())
        dialog.selectNameFilter(names[filters.selected - 1]);
    dialog.setDefaultSuffix(IhmToQString(filters.defaultExt));
    // Set before the file name, because selecting a file by absolute path moves the dialog to that
    // file's folder, which a later setDirectory would undo.
    dialog.setDirectory(QDir::currentPath());
    if (!fileName.empty())
        dialog.selectFile(IhmToQString(fileName));
}

bool IhmPromptFileName(QWidget* parent, std::string& fileName, unsigned titleId, bool open,
                       bool mustExist, const SIhmFileFilters& filters)
{
    QFileDialog dialog(parent);
    IhmConfigureFileDialog(dialog, filters, titleId, open, mustExist, fileName);
    // On cancel the caller's file name is left untouched.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileName = IhmFromQString(dialog.selectedFiles().front());
    return true;
}
