#pragma once

// What the new-project wizard decides, without its widgets: the start page, the Next, Back and
// Finish rules, the categories offered, the controller list with its sorting, the extensions
// chosen with their add and remove rules, the totals, and the summary's extension places. The
// controller is the catalogue's; the chosen extensions are copies the model owns.

#include "base/BaseTypes.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CDevBase;
class CDevCatalogue;
class CDevExtension;
class CDevGroupe;
class CDevJ9;

/// One row of the controller or extension lists: name, reference, the two halves of the
/// characteristics, and the device it shows.
struct SIhmDeviceRow
{
    std::array<std::string, 4> cells;
    CDevBase* device = nullptr;
};

class CIhmChoixModuleModel
{
public:
    enum EPage
    {
        kPageController = 0,
        kPageExtensions = 1,
        kPageLanguage = 2,
    };
    /// What a wizard button leads to.
    enum class EStep
    {
        kNothing,
        kPageController,
        kPageExtensions,
        kPageLanguage,
        kFinish,
    };

    static constexpr int kMaxCategories = 7;
    static constexpr int kMaxExtensions = 3;
    /// The program-language codes of the system.
    static constexpr int kLanguageNone = 0;
    static constexpr int kLanguageLadder = 1;
    static constexpr int kLanguageFbd = 2;
    /// The summary's four extension places: position 1, position 2, the hidden one, the
    /// non-contiguous one.
    static constexpr int kPlaceCount = 4;

    /// `current` is the open project's controller (or null) and the holder of the extensions to
    /// preselect (with `withExtensions`); `language` the open project's program language.
    CIhmChoixModuleModel(const CDevCatalogue& catalogue, const CDevJ9* current, int language,
                         bool fixedChoice);
    ~CIhmChoixModuleModel();
    CIhmChoixModuleModel(const CIhmChoixModuleModel&) = delete;
    CIhmChoixModuleModel& operator=(const CIhmChoixModuleModel&) = delete;

    /// The wizard's start: the project's language, page 1's preselection; returns the page to
    /// open first.
    EPage Start();
    bool IsInitialised() const { return m_initialised; }
    bool IsFixedChoice() const { return m_fixedChoice; }
    EPage GetPage() const { return m_page; }
    void SetPage(EPage page) { m_page = page; }

    // ---- Page 1 ----

    /// The categories offered, in catalogue order, seven at most.
    const std::vector<const CDevGroupe*>& GetCategories() const { return m_categories; }
    int GetChosenCategory() const { return m_category; }
    /// A click on a category's button: the language back to none, the list filled again.
    void SelectCategory(int index);
    const std::vector<SIhmDeviceRow>& GetControllerRows() const { return m_controllerRows; }
    /// The selected row of the list; -1 without one.
    int GetSelectedRow() const { return m_selectedRow; }
    /// A row selected in the list: it becomes the chosen controller, with its default
    /// language once the wizard has started.
    void SelectRow(int row);
    /// A click on the header of a column: sorted byte-wise, descending the first time.
    void SortColumn(int column);
    CDevJ9* GetController() const { return m_controller; }

    // ---- Page 2 ----

    /// Refreshes the lists when the controller changed since the last activation.
    void ActivateExtensions();
    const std::vector<SIhmDeviceRow>& GetCompatibleRows() const { return m_compatibleRows; }
    /// The chosen extensions as their rows (first cell "label : name").
    std::vector<SIhmDeviceRow> GetChosenRows() const;
    const std::vector<std::unique_ptr<CDevExtension>>& GetChosenExtensions() const
    {
        return m_chosen;
    }
    void SelectCompatible(int row) { m_selectedCompatible = row; }
    int GetSelectedCompatible() const { return m_selectedCompatible; }
    /// At most one extension per position, three in all.
    bool CanAdd() const;
    /// A copy of the selected compatible extension; false when not allowed.
    bool Add();
    /// The chosen extension of that row removed; false without one.
    bool Remove(int chosenRow);
    /// The text id of the compatible list's caption.
    unsigned CompatibleCaption() const;
    /// "name : comment" of the chosen extensions that have one, last first, CR LF between.
    std::string CommentsText() const;
    /// The controller's inputs and outputs plus those of every chosen extension.
    void GetTotals(int& inputs, int& outputs) const;

    // ---- Page 3 ----

    /// 0 none, 1 ladder, 2 FBD.
    int GetLanguage() const;
    void SetLanguage(int language);
    /// The texts of the summary's places: the extension names, else the text of 35568 or
    /// 35569 as an id in `ids` (0 where a name stands).
    std::array<std::string, kPlaceCount> GetPlaces(std::array<unsigned, kPlaceCount>& ids) const;

    // ---- Buttons ----

    bool CanGoNext() const { return m_controller != nullptr; }
    EStep Next();
    EStep Back() const;
    /// Sets the controller's operating mode to the language; false without a controller.
    bool Finish();
    /// After Finish: a copy of the chosen controller holding copies of the chosen extensions,
    /// in position order; null without a controller.
    std::unique_ptr<CDevJ9> TakeChoice() const;

private:
    void FillControllerRows();
    void RemoveIncompatibleExtensions();
    void OrderByPosition();
    int DefaultLanguage(const CDevJ9& controller) const;
    /// The modes that forbid none of the chosen extensions, and the first of them.
    int CountModesAllowingChosen(u16& firstAllowed) const;

    const CDevCatalogue& m_catalogue;
    const CDevJ9* m_current;
    int m_projectLanguage;
    bool m_fixedChoice;
    bool m_initialised = false;
    EPage m_page = kPageController;
    std::vector<const CDevGroupe*> m_categories;
    int m_category = -1;
    CDevJ9* m_controller = nullptr;
    std::vector<SIhmDeviceRow> m_controllerRows;
    int m_selectedRow = -1;
    std::array<bool, 4> m_descending{true, true, true, true};
    std::vector<std::unique_ptr<CDevExtension>> m_chosen;
    const CDevJ9* m_shownController = nullptr;
    std::vector<SIhmDeviceRow> m_compatibleRows;
    int m_selectedCompatible = -1;
    int m_language = -1; ///< -1 none, 0 FBD, 1 ladder
};

/// A row of a device: name, reference and its characteristics (inputs half, outputs half).
SIhmDeviceRow IhmDeviceRow(CDevBase& device);
/// The inputs and outputs of a controller or an extension from its model record.
void IhmDeviceIoCounts(const CDevBase& device, int& inputs, int& outputs);
