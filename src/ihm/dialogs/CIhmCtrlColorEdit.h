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
    /// The edit style bits that a line editor can honour: centred (0x1) or right-aligned (0x2)
    /// text, upper (0x8) or lower case (0x10), password (0x20), read-only (0x800), digits only
    /// (0x2000). The multi-line bits are left: the text is edited on one line.
    void ApplyStyle(unsigned style);
    /// The editor no longer asks its owner to end the edit (it is being closed).
    void Detach() { m_ending = true; }

    const std::string& TextBeforeEditing() const { return m_before; }

protected:
    /// Tab ends the edit rather than moving the focus along the dialog's chain.
    bool event(QEvent* event) override;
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
    int m_case = 0; ///< 1 upper, 2 lower
    bool m_digitsOnly = false;
};
