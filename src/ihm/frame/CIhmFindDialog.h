#pragma once

#include "ihm/frame/logic/CIhmFindState.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

/// The modeless find dialog of the main frame: the text, whole word and match case, find
/// next; it tells its owner each find-next and its closing.
class CIhmFindDialog : public QDialog
{
public:
    CIhmFindDialog(QWidget* parent, std::function<void(const SFindQuery&)> findNext,
                   std::function<void()> closed);

    SFindQuery Query() const;
    QLineEdit* TextEdit() const { return m_text; }
    QCheckBox* WholeWordCheck() const { return m_wholeWord; }
    QCheckBox* MatchCaseCheck() const { return m_matchCase; }
    QPushButton* FindNextButton() const { return m_findNext; }

protected:
    void done(int result) override;

private:
    std::function<void(const SFindQuery&)> m_onFindNext;
    std::function<void()> m_onClosed;
    QLineEdit* m_text = nullptr;
    QCheckBox* m_wholeWord = nullptr;
    QCheckBox* m_matchCase = nullptr;
    QPushButton* m_findNext = nullptr;
};
