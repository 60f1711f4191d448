#pragma once

// The properties page of the program configuration sheet: title, author, version and comment
// of the program. Its logic is CIhmConfigProgPropertiesModel.

#include "ihm/dialogs/CIhmPropertyPage.h"
#include "ihm/dialogs/logic/CIhmConfigProgPropertiesModel.h"

class QLineEdit;
class QPlainTextEdit;

class CIhmConfigProgPage1 : public CIhmPropertyPage
{
public:
    explicit CIhmConfigProgPage1(const SIhmProgramSettings& settings, QWidget* parent = nullptr);

    void Store(SIhmProgramSettings& settings) const { m_model.Store(settings); }

    QLineEdit* TitleEdit() const { return m_title; }
    QLineEdit* AuthorEdit() const { return m_author; }
    QLineEdit* VersionMajorEdit() const { return m_versionMajor; }
    QLineEdit* VersionMinorEdit() const { return m_versionMinor; }
    QPlainTextEdit* CommentEdit() const { return m_comment; }

protected:
    bool SaveData() override;

private:
    CIhmConfigProgPropertiesModel m_model;
    QLineEdit* m_title;
    QLineEdit* m_author;
    QLineEdit* m_versionMajor;
    QLineEdit* m_versionMinor;
    QPlainTextEdit* m_comment;
};
