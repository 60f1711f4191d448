/*
 * Decides how a wizard picks a controller, its extensions and a program language. The constructor
 * looks the project's controller up in the catalogue and copies its extensions; Start then chooses
 * the first page. A category refills the controller rows, and the row selected becomes
 * m_controller, on which the extension list, the totals and the page rules depend. Next and Back
 * only answer with a step: the caller changes the page with SetPage and refreshes the extension
 * lists with ActivateExtensions. Finish must come before TakeChoice, since it sets the mode on the
 * controller that TakeChoice copies.
 */
#include "ihm/dialogs/logic/CIhmChoixModuleModel.h"

#include "dev/CDevCatalogue.h"
#include "dev/CDevExtension.h"
#include "dev/CDevGroupe.h"
#include "dev/CDevJ9.h"
#include "dev/CDevModeFonc.h"

#include <algorithm>

namespace
{

constexpr unsigned kTextCompatible = 35562;
constexpr unsigned kTextNonContiguous = 35563;
constexpr unsigned kTextNotSelected = 35568;
constexpr unsigned kTextNotAvailable = 35569;
constexpr s32 kPositionNonContiguous = 3;

// The vector borrows the pointers held in the controller's mode list, so it must not outlive that
// list.
std::vector<const CDevModeFonc*> ModesOf(const CDevJ9& controller)
{
    std::vector<const CDevModeFonc*> modes;
    POSITION position = controller.GetModes().GetHeadPosition();
    while (position != nullptr)
        modes.push_back(static_cast<const CDevModeFonc*>(controller.GetModes().GetNext(position)));
    return modes;
}

} // namespace

SIhmDeviceRow IhmDeviceRow(CDevBase& device)
{
    // The order of the cells matters: FillControllerRows matches cell 1 as the reference, and
    // SortColumn uses the column number as the cell index.
    return {{device.GetName(), device.GetReference(), device.GetCharacteristics(true),
             device.GetCharacteristics(false)},
            &device};
}

void IhmDeviceIoCounts(const CDevBase& device, int& inputs, int& outputs)
{
    // Zeroed first, so that a device that is neither a controller nor an extension counts as 0 and
    // 0.
    inputs = 0;
    outputs = 0;
    if (const auto* controller = dynamic_cast<const CDevJ9*>(&device))
    {
        inputs = controller->GetModel().inputCount;
        outputs = controller->GetModel().outputCount;
    }
    else if (const auto* extension = dynamic_cast<const CDevExtension*>(&device))
    {
        inputs = extension->GetModel().inputCount;
        outputs = extension->GetModel().outputCount;
    }
}

CIhmChoixModuleModel::CIhmChoixModuleModel(const CDevCatalogue& catalogue, const CDevJ9* current,
                                           int language, bool fixedChoice)
    : m_catalogue(catalogue), m_current(current), m_projectLanguage(language),
      m_fixedChoice(fixedChoice)
{
    POSITION position = catalogue.GetCategories().GetHeadPosition();
    // Categories after the seventh are dropped, so Start finds no category for a controller listed
    // only there.
    while (position != nullptr && static_cast<int>(m_categories.size()) < kMaxCategories)
        m_categories.push_back(
            static_cast<const CDevGroupe*>(catalogue.GetCategories().GetNext(position)));
    if (current == nullptr)
        return;
    auto* found =
        static_cast<CDevJ9*>(catalogue.FindDevice(current->GetReference(), CDevJ9::kTypeCode));
    // Without a catalogue entry of the same type the model starts with no controller, and the
    // project's extensions are not taken over either.
    if (found == nullptr || found->GetType() != current->GetType())
        return;
    m_controller = found;
    POSITION fitted = current->GetHeadPosition();
    while (fitted != nullptr)
    {
        // GetNext moves the position on before the cast is tested, so a device that is not an
        // extension is skipped and the loop still ends.
        if (const auto* extension = dynamic_cast<const CDevExtension*>(current->GetNext(fitted)))
        {
            auto copy = std::make_unique<CDevExtension>();
            copy->CopyFrom(*extension);
            copy->SetSlot(DevExtensionPosToSlot(copy->GetPosition()));
            m_chosen.push_back(std::move(copy));
        }
    }
    OrderByPosition();
}

CIhmChoixModuleModel::~CIhmChoixModuleModel() = default;

CIhmChoixModuleModel::EPage CIhmChoixModuleModel::Start()
{
    // The project's language is set first and m_initialised last. FillControllerRows goes through
    // SelectRow, which replaces the language only once m_initialised is true, so preselecting the
    // row here keeps the project's language.
    SetLanguage(m_projectLanguage);
    if (m_controller != nullptr)
    {
        const std::string& reference = m_controller->GetReference();
        for (std::size_t i = 0; i < m_categories.size(); ++i)
        {
            const auto& references = m_categories[i]->GetReferences();
            // The first category that lists the reference wins, even if a later one lists it too.
            if (std::find(references.begin(), references.end(), reference) != references.end())
            {
                m_category = static_cast<int>(i);
                FillControllerRows();
                break;
            }
        }
    }
    m_page = kPageController;
    // Pages 2 and 3 need a chosen controller; without one (the project's controller is not in
    // the catalogue) the wizard starts on page 1.
    if (m_current != nullptr && m_controller != nullptr)
    {
        // A controller with both the ladder and the FBD mode opens on the language page unless the
        // choice is fixed; failing that, one with compatible extensions opens on the extensions
        // page.
        if (!m_fixedChoice && m_current->GetModeById(kLanguageLadder, true) != nullptr &&
            m_current->GetModeById(kLanguageFbd, true) != nullptr)
            m_page = kPageLanguage;
        else if (m_current->CountCompatibleExtensions(m_catalogue) > 0)
            m_page = kPageExtensions;
    }
    m_initialised = true;
    return m_page;
}

void CIhmChoixModuleModel::SelectCategory(int index)
{
    if (index < 0 || index >= static_cast<int>(m_categories.size()))
        return;
    // Cleared before the refill, because SelectRow may set it again: after Start, the row selected
    // brings its own default language, and none remains only when the list is empty or its
    // controller has neither mode.
    m_language = -1;
    m_category = index;
    FillControllerRows();
}

// Rebuilds the rows in the category's own order, leaving out references the catalogue does not
// find. The current controller stays selected if it is listed, else the first row is taken. With
// three references, the second unknown and the third the current controller, two rows result and
// row 1 is selected.
void CIhmChoixModuleModel::FillControllerRows()
{
    m_controllerRows.clear();
    m_selectedRow = -1;
    if (m_category < 0)
        return;
    for (const std::string& reference : m_categories[m_category]->GetReferences())
    {
        if (CDevBase* device = m_catalogue.FindDevice(reference, CDevJ9::kTypeCode))
            m_controllerRows.push_back(IhmDeviceRow(*device));
    }
    int row = -1;
    if (m_controller != nullptr)
    {
        for (std::size_t i = 0; i < m_controllerRows.size(); ++i)
        {
            if (m_controllerRows[i].cells[1] == m_controller->GetReference())
            {
                row = static_cast<int>(i);
                break;
            }
        }
    }
    if (row < 0 && !m_controllerRows.empty())
        row = 0;
    if (row < 0)
    {
        // An empty list leaves nothing to go on with.
        m_controller = nullptr;
        return;
    }
    SelectRow(row);
}

// An index out of range changes nothing. After Start, a controller with neither language mode
// leaves the language as it was.
void CIhmChoixModuleModel::SelectRow(int row)
{
    if (row < 0 || row >= static_cast<int>(m_controllerRows.size()))
        return;
    m_selectedRow = row;
    m_controller = static_cast<CDevJ9*>(m_controllerRows[row].device);
    if (m_initialised)
    {
        const int language = DefaultLanguage(*m_controller);
        if (language != kLanguageNone)
            SetLanguage(language);
    }
}

int CIhmChoixModuleModel::DefaultLanguage(const CDevJ9& controller) const
{
    // FBD is tested first, so it wins when the controller has both modes.
    if (controller.GetModeById(kLanguageFbd, false) != nullptr)
        return kLanguageFbd;
    if (controller.GetModeById(kLanguageLadder, false) != nullptr)
        return kLanguageLadder;
    return kLanguageNone;
}

// Flips the column's own direction after each sort; a refill of the rows does not reset it. The
// selection is followed by device pointer because the row numbers change: with names A, B, C and
// row 0 selected, the first click gives C, B, A and row 2. The sort is stable, so rows with equal
// cells keep their order.
void CIhmChoixModuleModel::SortColumn(int column)
{
    if (column < 0 || column >= static_cast<int>(m_descending.size()))
        return;
    const bool descending = m_descending[column];
    const CDevBase* selected =
        m_selectedRow >= 0 ? m_controllerRows[m_selectedRow].device : nullptr;
    std::stable_sort(m_controllerRows.begin(), m_controllerRows.end(),
                     [column, descending](const SIhmDeviceRow& a, const SIhmDeviceRow& b)
                     {
                         // std::string compares as unsigned bytes, case-sensitive.
                         return descending ? b.cells[column] < a.cells[column]
                                           : a.cells[column] < b.cells[column];
                     });
    m_descending[column] = !descending;
    for (std::size_t i = 0; i < m_controllerRows.size(); ++i)
    {
        if (m_controllerRows[i].device == selected)
            m_selectedRow = static_cast<int>(i);
    }
}

// Scans the catalogue only when the controller pointer differs from the one last shown. The
// selection goes back to the first row on each call, or to -1 when the list is empty.
void CIhmChoixModuleModel::ActivateExtensions()
{
    if (m_controller != m_shownController)
    {
        m_compatibleRows.clear();
        if (m_controller != nullptr)
        {
            POSITION position = m_catalogue.GetHeadPosition();
            while (position != nullptr)
            {
                auto* extension = dynamic_cast<CDevExtension*>(m_catalogue.GetNext(position));
                // Extensions at position 0 are not offered, whatever the controller accepts.
                if (extension != nullptr && extension->GetPosition() != 0 &&
                    m_controller->IsExtensionReferenceCompatible(extension))
                    m_compatibleRows.push_back(IhmDeviceRow(*extension));
            }
        }
    }
    m_selectedCompatible = m_compatibleRows.empty() ? -1 : 0;
    m_shownController = m_controller;
}

std::vector<SIhmDeviceRow> CIhmChoixModuleModel::GetChosenRows() const
{
    // The rows point at the model's own copies, so their device pointers go stale once Remove or
    // RemoveIncompatibleExtensions drops the extension.
    std::vector<SIhmDeviceRow> rows;
    for (const auto& extension : m_chosen)
    {
        SIhmDeviceRow row = IhmDeviceRow(*extension);
        row.cells[0] = extension->GetLabel() + " : " + extension->GetName();
        rows.push_back(std::move(row));
    }
    return rows;
}

bool CIhmChoixModuleModel::CanAdd() const
{
    // SelectCompatible stores its row unchecked, so the range is tested here before the list is
    // indexed; Add relies on this test.
    if (m_selectedCompatible < 0 ||
        m_selectedCompatible >= static_cast<int>(m_compatibleRows.size()))
        return false;
    if (static_cast<int>(m_chosen.size()) >= kMaxExtensions)
        return false;
    const auto* selected =
        static_cast<const CDevExtension*>(m_compatibleRows[m_selectedCompatible].device);
    // An extension chosen at position 2 blocks any other at position 2, even one with another
    // reference.
    return std::none_of(m_chosen.begin(), m_chosen.end(),
                        [selected](const auto& chosen)
                        { return chosen->GetPosition() == selected->GetPosition(); });
}

bool CIhmChoixModuleModel::Add()
{
    if (!CanAdd())
        return false;
    // A copy is changed and kept, so setting the slot does not touch the catalogue's device. The
    // slot follows from the position, as for the extensions taken over in the constructor.
    auto copy = std::make_unique<CDevExtension>();
    copy->CopyFrom(*m_compatibleRows[m_selectedCompatible].device);
    copy->SetSlot(DevExtensionPosToSlot(copy->GetPosition()));
    m_chosen.push_back(std::move(copy));
    OrderByPosition();
    return true;
}

bool CIhmChoixModuleModel::Remove(int chosenRow)
{
    if (chosenRow < 0 || chosenRow >= static_cast<int>(m_chosen.size()))
        return false;
    m_chosen.erase(m_chosen.begin() + chosenRow);
    OrderByPosition();
    return true;
}

void CIhmChoixModuleModel::OrderByPosition()
{
    // Moves the extension at position 1 to the front and keeps the others in their relative order:
    // positions 3, 2, 1 become 1, 3, 2.
    auto first = std::find_if(m_chosen.begin(), m_chosen.end(),
                              [](const auto& extension) { return extension->GetPosition() == 1; });
    if (first != m_chosen.end())
        std::rotate(m_chosen.begin(), first, first + 1);
}

unsigned CIhmChoixModuleModel::CompatibleCaption() const
{
    // One row at a position other than 3 is enough for the first caption: positions 3 and 1 give
    // 35562, while position 3 alone, or an empty list, gives 35563.
    const bool contiguous =
        std::any_of(m_compatibleRows.begin(), m_compatibleRows.end(),
                    [](const SIhmDeviceRow& row) {
                        return static_cast<const CDevExtension*>(row.device)->GetPosition() !=
                               kPositionNonContiguous;
                    });
    return contiguous ? kTextCompatible : kTextNonContiguous;
}

std::string CIhmChoixModuleModel::CommentsText() const
{
    std::string text;
    for (auto it = m_chosen.rbegin(); it != m_chosen.rend(); ++it)
    {
        std::string comment = (*it)->GetComment();
        // For a comment of blanks only, find_last_not_of returns npos, and npos + 1 wraps to 0:
        // the whole text is erased and the extension is skipped below.
        comment.erase(comment.find_last_not_of(" \t\r\n") + 1);
        if (comment.empty())
            continue;
        if (!text.empty())
            text += "\r\n";
        text += (*it)->GetName() + " : " + comment;
    }
    return text;
}

void CIhmChoixModuleModel::GetTotals(int& inputs, int& outputs) const
{
    inputs = 0;
    outputs = 0;
    if (m_controller == nullptr)
        return;
    // The controller's counts overwrite the zeros and the extensions add to them: 12 inputs and an
    // extension with 4 give 16.
    IhmDeviceIoCounts(*m_controller, inputs, outputs);
    for (const auto& extension : m_chosen)
    {
        int in = 0;
        int out = 0;
        IhmDeviceIoCounts(*extension, in, out);
        inputs += in;
        outputs += out;
    }
}

int CIhmChoixModuleModel::GetLanguage() const
{
    // The stored index is not the language code: index 0 stands for FBD, code 2, and index 1 for
    // ladder, code 1. SetLanguage is the inverse and turns other codes into -1.
    switch (m_language)
    {
    case 0:
        return kLanguageFbd;
    case 1:
        return kLanguageLadder;
    default:
        return kLanguageNone;
    }
}

void CIhmChoixModuleModel::SetLanguage(int language)
{
    m_language = language == kLanguageFbd ? 0 : language == kLanguageLadder ? 1 : -1;
}

std::array<std::string, CIhmChoixModuleModel::kPlaceCount>
CIhmChoixModuleModel::GetPlaces(std::array<unsigned, kPlaceCount>& ids) const
{
    const bool compatible =
        m_controller != nullptr && m_controller->CountCompatibleExtensions(m_catalogue) > 0;
    // All places first get the fallback id, then each chosen extension overwrites its own with a
    // name and id 0. Position 2 goes to place 1, position 3 to place 3 and the rest to place 0, so
    // place 2 never holds a name.
    ids.fill(compatible ? kTextNotSelected : kTextNotAvailable);
    std::array<std::string, kPlaceCount> names;
    for (const auto& extension : m_chosen)
    {
        const int place = extension->GetPosition() == 2 ? 1 : extension->GetPosition() == 3 ? 3 : 0;
        names[place] = extension->GetName();
        ids[place] = 0;
    }
    return names;
}

void CIhmChoixModuleModel::RemoveIncompatibleExtensions()
{
    if (m_controller == nullptr)
        return;
    // Judged against the controller chosen now, since the extensions may have been picked for an
    // earlier one.
    std::erase_if(m_chosen, [this](const auto& extension)
                  { return !m_controller->IsExtensionReferenceCompatible(extension.get()); });
}

int CIhmChoixModuleModel::CountModesAllowingChosen(u16& firstAllowed) const
{
    // Needs a controller: Next tests for it before calling. With no extension chosen each mode
    // counts, as none_of is true on an empty range; firstAllowed stays 0 when no mode qualifies.
    int count = 0;
    firstAllowed = 0;
    for (const CDevModeFonc* mode : ModesOf(*m_controller))
    {
        if (std::none_of(m_chosen.begin(), m_chosen.end(),
                         [mode](const auto& extension)
                         { return mode->IsExtensionForbidden(extension->GetReference()); }))
        {
            if (count++ == 0)
                firstAllowed = static_cast<u16>(mode->GetId());
        }
    }
    return count;
}

// Works out the step after m_page without changing m_page, but it can drop extensions and set the
// language on the way. Steps that have nothing to offer are skipped: a controller with no
// compatible extensions and a single mode goes from the first page straight to kFinish. Finish
// itself is left to the caller.
CIhmChoixModuleModel::EStep CIhmChoixModuleModel::Next()
{
    if (m_controller == nullptr)
        return EStep::kNothing;
    // With a fixed choice the language page is never shown: the wizard finishes with FBD.
    const auto finishFirstMode = [this]
    {
        // A first mode id of 0 leaves the language as it was.
        if (m_fixedChoice)
            SetLanguage(kLanguageFbd);
        else if (const u16 first = m_controller->GetFirstModeId(); first != 0)
            SetLanguage(first);
        return EStep::kFinish;
    };
    const auto languagePage = [this]
    {
        if (m_fixedChoice)
        {
            SetLanguage(kLanguageFbd);
            return EStep::kFinish;
        }
        return EStep::kPageLanguage;
    };
    switch (m_page)
    {
    case kPageController:
        // Comes before the page is chosen, so that the extensions page does not open with
        // extensions the new controller refuses.
        RemoveIncompatibleExtensions();
        if (m_controller->CountCompatibleExtensions(m_catalogue) > 0)
            return EStep::kPageExtensions;
        if (m_controller->GetModes().GetCount() > 1)
            return languagePage();
        return finishFirstMode();
    case kPageExtensions:
    {
        u16 allowed = 0;
        const int count = CountModesAllowingChosen(allowed);
        if (count > 1)
            return languagePage();
        // The one mode that allows the chosen extensions, rather than a first mode that may
        // forbid one of them.
        if (count == 1 && !m_fixedChoice)
        {
            SetLanguage(allowed);
            return EStep::kFinish;
        }
        return finishFirstMode();
    }
    case kPageLanguage:
        return EStep::kFinish;
    }
    return EStep::kNothing;
}

CIhmChoixModuleModel::EStep CIhmChoixModuleModel::Back() const
{
    // Mirrors Next: the extensions page is passed over when the controller has no compatible
    // extensions.
    switch (m_page)
    {
    case kPageLanguage:
        return m_controller != nullptr && m_controller->CountCompatibleExtensions(m_catalogue) > 0
                   ? EStep::kPageExtensions
                   : EStep::kPageController;
    case kPageExtensions:
        return EStep::kPageController;
    case kPageController:
        break;
    }
    return EStep::kNothing;
}

bool CIhmChoixModuleModel::Finish()
{
    if (m_controller == nullptr)
        return false;
    // Finishing from the first page does not go through Next, so the extensions that do not fit
    // are dropped here.
    if (m_page == kPageController)
        RemoveIncompatibleExtensions();
    // Changes the catalogue's controller itself, as m_controller is not a copy; without a language
    // the mode passed is 0.
    m_controller->SelectMode(static_cast<u16>(GetLanguage()));
    return true;
}

std::unique_ptr<CDevJ9> CIhmChoixModuleModel::TakeChoice() const
{
    if (m_controller == nullptr)
        return nullptr;
    auto choice = std::make_unique<CDevJ9>();
    choice->CopyFrom(*m_controller);
    // Empties the copy first, so that it ends up holding only the extensions in m_chosen. These
    // are copied in turn, which leaves the model unchanged and lets the result outlive it.
    choice->DeleteAll();
    for (const auto& extension : m_chosen)
    {
        auto* copy = new CDevExtension;
        copy->CopyFrom(*extension);
        copy->SetSlot(extension->GetSlot());
        choice->Add(copy);
    }
    return choice;
}
