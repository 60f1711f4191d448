/*
 * Asks for project paths and for the save decision through Qt's modal file dialogs and a message
 * box; a cancelled path dialog gives an empty string.
 */
#include "ihm/frame/CIhmQtFileDialogs.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"

#include <QFileDialog>

namespace
{
constexpr unsigned kTextSaveChanges = 35440;

QString ProjectFilter()
{
    return QStringLiteral("*.pj9");
}
} // namespace

std::string CIhmQtFileDialogs::AskOpenPath()
{
    const QString path =
        QFileDialog::getOpenFileName(m_parent, QString(), QString(), ProjectFilter());
    return path.toLocal8Bit().toStdString();
}

std::string CIhmQtFileDialogs::AskSavePath(const std::string& suggested)
{
    QString path =
        QFileDialog::getSaveFileName(m_parent, QString(), IhmToQString(suggested), ProjectFilter());
    // An empty path means cancel and must stay empty, or it would turn into a file named ".pj9";
    // "a" becomes "a.pj9" while "a.PJ9" is kept.
    if (!path.isEmpty() && !path.endsWith(QStringLiteral(".pj9"), Qt::CaseInsensitive))
        path += QStringLiteral(".pj9");
    return path.toLocal8Bit().toStdString();
}

int CIhmQtFileDialogs::AskSaveChanges(const std::string& title)
{
    return IhmShowMessage(IhmFormat(kTextSaveChanges, {title.c_str()}),
                          MB_YESNOCANCEL | MB_ICONQUESTION);
}
