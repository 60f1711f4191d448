#pragma once

// The sub-window of a project's macros: one macro view shown at a time, a tool bar with the
// macro chooser (one row per macro block of the program, "identifier - label - name", sorted)
// and the properties button. Closing it only minimises it.

#include <QMdiSubWindow>

#include <functional>
#include <map>
#include <string>

class CFctMacro;
class CFctMacroDef;
class CIhmCanvasWidget;
class CIhmMacroView;
class CIhmProjetDoc;
class QAction;
class QComboBox;
class QStackedWidget;

class CIhmMacroFrame : public QMdiSubWindow
{
public:
    static constexpr unsigned kCmdProperties = 42001;

    explicit CIhmMacroFrame(CIhmProjetDoc& document, QWidget* parent = nullptr);
    ~CIhmMacroFrame() override;

    /// Shows the macro view (not owned) in the frame and refills the chooser.
    void SwitchView(CIhmMacroView& view);
    CIhmMacroView* GetShownView() const { return m_shown; }
    /// The view's pane goes before the view does; the frame shows no view when it was shown.
    void RemoveView(CIhmMacroView& view);
    /// One row per macro block of the program; the shown macro's row selected.
    void FillMacroCombo();
    /// After an undo, a redo or a deletion: the first macro of the program when the frame
    /// showed that macro or none; without macros the frame hides.
    void ResyncMacroView(CFctMacro* macro);
    /// The text of a macro's row.
    static std::string RowText(CFctMacro& macro);
    QComboBox& GetCombo() const { return *m_combo; }
    QAction& GetPropertiesAction() const { return *m_properties; }
    /// The macro configuration dialog: true on OK.
    using MacroConfigurer = std::function<bool(CFctMacroDef& definition)>;
    void SetMacroConfigurer(MacroConfigurer configurer)
    {
        m_configureMacro = std::move(configurer);
    }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OnComboChosen(int row);
    void OnProperties();

    CIhmProjetDoc& m_document;
    QComboBox* m_combo;
    QAction* m_properties;
    QStackedWidget* m_panes;
    std::map<CIhmMacroView*, CIhmCanvasWidget*> m_canvases;
    CIhmMacroView* m_shown = nullptr;
    MacroConfigurer m_configureMacro;
};
