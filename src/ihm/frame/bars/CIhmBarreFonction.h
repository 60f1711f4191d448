#pragma once

// The simulation buttons of one kind of function (the discrete inputs, coils, outputs or
// front-panel keys of a ladder program) in a grid, each function's comment as its tooltip.
// Without a function it reads "Il n'y a pas de fonctions de ce type".

#include "base/BaseTypes.h"

#include <QWidget>

#include <functional>
#include <vector>

class CFctBase;
class CIhmDialogBar;

class CIhmBarreFonction : public QWidget
{
public:
    /// "Il n'y a pas de fonctions de ce type".
    static constexpr u32 kNoFunctionText = 41665;
    static constexpr int kButtonSize = 30;
    /// The floating size of a bar without function.
    static constexpr int kEmptyWidth = 300;
    static constexpr int kEmptyHeight = 50;

    /// Makes the button of a function (the simulation button bound to it), numbered from 1,
    /// with its two pictures.
    using ButtonFactory = std::function<QWidget*(CFctBase& function, int number, u32 picture,
                                                 u32 secondPicture, QWidget* parent)>;

    explicit CIhmBarreFonction(QWidget* parent = nullptr);
    ~CIhmBarreFonction() override;

    void SetButtonsPerRow(int count) { m_perRow = count > 0 ? count : 1; }
    int GetButtonsPerRow() const { return m_perRow; }
    /// The bar whose floating size follows the buttons; null: none.
    void SetBar(CIhmDialogBar* bar) { m_bar = bar; }
    /// Replaces the buttons, one per function in order; nothing without an active document.
    void SetFunctions(bool hasDocument, const std::vector<CFctBase*>& functions,
                      const ButtonFactory& factory, u32 picture, u32 secondPicture);
    /// Button k at row k / per row, column k mod per row; the bar's floating size follows.
    void ArrangeButtons();
    /// Redraws the buttons of that function, or all of them for null.
    void RefreshButtons(CFctBase* function);
    void DeleteButtons();
    const std::vector<QWidget*>& GetButtons() const { return m_buttons; }
    CFctBase* GetFunction(std::size_t index) const { return m_functions[index]; }
    /// The size the floating bar takes.
    QSize FloatingSize() const;
    /// The tooltip of a button: its function's comment.
    std::string TooltipOf(std::size_t index) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_perRow = 6;
    std::vector<QWidget*> m_buttons;
    std::vector<CFctBase*> m_functions;
    CIhmDialogBar* m_bar = nullptr;
};
