#pragma once

// The new-project wizard: the controller by category and list, the extensions to attach to it,
// and the programming language with a summary, on three pages with Back, Next and Finish. Its
// rules are CIhmChoixModuleModel; the pages only show them. Category pictures come from the
// catalogue folder given.

#include "ihm/dialogs/CIhmDlgHelp.h"
#include "ihm/dialogs/logic/CIhmChoixModuleModel.h"

#include <QPixmap>

#include <array>
#include <string>
#include <vector>

class CIhmCtrlList;
class QAbstractButton;
class QGroupBox;
class QLabel;
class QRect;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

class CIhmChoixModule : public CIhmDlgHelp
{
public:
    static constexpr u32 kHelpTopic = 10007;

    /// `current` is the open project's controller (null without a project), which also holds
    /// the extensions to preselect; `language` its program language (0 without a project).
    CIhmChoixModule(QWidget* parent, const CDevCatalogue& catalogue, const CDevJ9* current,
                    int language, bool fixedChoice, std::string pictureFolder);
    ~CIhmChoixModule() override;

    /// Builds the pages and opens the start page; exec() calls it.
    void OnInitDialog();
    int exec() override;

    CIhmChoixModuleModel& Model() { return m_model; }
    int CurrentPage() const;

    // ---- Controls, for the tests ----
    QAbstractButton* CategoryButton(int index) const;
    CIhmCtrlList* ControllerList() const { return m_controllers; }
    CIhmCtrlList* CompatibleList() const { return m_compatible; }
    CIhmCtrlList* ChosenList() const { return m_chosen; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* RemoveButton() const { return m_remove; }
    QPushButton* BackButton() const { return m_back; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* FinishButton() const { return m_finish; }
    QPushButton* CancelButton() const { return m_cancel; }
    QPushButton* FbdButton() const { return m_fbd; }
    QPushButton* LadderButton() const { return m_ladder; }
    QLabel* TotalsLabel(int page) const { return m_totals[page]; }
    /// Row `row` (type, supply, inputs, outputs) of a page's summary of the chosen controller.
    QLabel* SummaryLabel(int page, int row) const { return m_summary[page][row]; }
    QLabel* PlaceLabel(int place) const { return m_places[place]; }

private:
    void BuildControllerPage(QWidget* page);
    void BuildExtensionsPage(QWidget* page);
    void BuildLanguagePage(QWidget* page);
    void BuildSummary(QWidget* parent, int page, unsigned firstLabel, const QRect& geometry);
    void MakeCategoryButtons();

    void ShowPage(int page);
    void ApplyStep(CIhmChoixModuleModel::EStep step);
    void OnNext();
    void OnBack();
    void OnFinish();
    void OnCategory(int index);
    void FillControllerList();
    void OnControllerSelected();
    void OnHeaderClicked(int column);
    void RefreshExtensions();
    void UpdateExtensionControls();
    void RefreshLanguage();
    void UpdateSummary(int page);
    void UpdateLanguagePictures();

    CIhmChoixModuleModel m_model;
    std::string m_pictureFolder;
    bool m_built = false;
    bool m_filling = false;

    QStackedWidget* m_pages;
    QPushButton* m_back;
    QPushButton* m_next;
    QPushButton* m_finish;
    QPushButton* m_cancel;
    QPushButton* m_help;

    // Page 1.
    QWidget* m_categoryArea = nullptr;
    std::vector<QAbstractButton*> m_categoryButtons;        ///< one per offered category, or null
    std::vector<std::array<QPixmap, 2>> m_categoryPictures; ///< normal, pressed
    QPushButton* m_seventh = nullptr;
    CIhmCtrlList* m_controllers = nullptr;

    // Page 2.
    QLabel* m_picture = nullptr;
    QLabel* m_compatibleCaption = nullptr;
    CIhmCtrlList* m_compatible = nullptr;
    CIhmCtrlList* m_chosen = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPlainTextEdit* m_comments = nullptr;

    // Summaries of pages 2 and 3: the controller's lines and the totals.
    std::array<std::array<QLabel*, 4>, 3> m_summary{};
    std::array<QLabel*, 3> m_totals{};

    // Page 3.
    std::array<QLabel*, CIhmChoixModuleModel::kPlaceCount> m_places{};
    QPushButton* m_fbd = nullptr;
    QPushButton* m_ladder = nullptr;
};
