#pragma once

// The in-place editor a program view opens over a text of its sheet: its own text and
// background colours; Escape puts the text before editing back and ends the edit; Tab and Enter
// give the focus back to the view; losing the focus, or a click outside, ends the edit.

#include <QLineEdit>

#include <string>

/// The view that owns an in-place editor and decides, when an edit ends, whether to keep it.
class IIhmTextEditOwner
{
public:
    virtual ~IIhmTextEditOwner() = default;
    virtual void EndTextEdit() = 0;
};

class CIhmCtrlColorEdit : public QLineEdit
{
public:
    explicit CIhmCtrlColorEdit(IIhmTextEditOwner& owner, QWidget* parent = nullptr);

    void SetTextColor(unsigned colourRef);
    void SetBackColor(unsigned colourRef);
    /// The text that receives the result; its text now is the text before editing.
    void SetTarget(std::string* target);
    /// Copies the text into the target. The view removes the editor afterwards.
    void Commit();

    const std::string& TextBeforeEditing() const { return m_before; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Restyle();

    IIhmTextEditOwner& m_owner;
    unsigned m_text = 0;
    unsigned m_back;
    std::string* m_target = nullptr;
    std::string m_before;
    bool m_ending = false;
};
