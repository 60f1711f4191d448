#pragma once

// An edit with a fixed-width input mask (times, decimal values, codes): typed characters and
// keys go through the mask model, which gives the text and the caret back.

#include "ihm/dialogs/logic/CIhmMaskEditModel.h"

#include <QLineEdit>

class CIhmCtrlMaskEdit : public QLineEdit
{
public:
    explicit CIhmCtrlMaskEdit(QWidget* parent = nullptr);

    void SetMask(const char* mask, const char* maximum, const char* literalTemplate, const char* allowed);
    /// The owner's value text, of the mask's length; every accepted character is written into it.
    void SetValue(const std::string& value);
    const std::string& Value() const { return m_model.Value(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CIhmMaskEditModel m_model;
};
