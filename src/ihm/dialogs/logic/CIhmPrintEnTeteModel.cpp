/*
 * Edits the text cells of a print header template, where a cell holds either text with field
 * tokens or an image tag. SelectCell makes a cell current; the field, text, logo and image
 * operations then act on that cell and do nothing while none is current. Whether a cell counts as
 * a logo is read from its text, and the choice and enable flags follow from that. Templates are
 * converted between neutral and local tokens by ToLocal and ToNeutral, and Reset refills the cells
 * with defaults.
 */
#include "ihm/dialogs/logic/CIhmPrintEnTeteModel.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "app/IhmPrintTemplates.h"
#include "fct/drawing/FctTemplateTokens.h"
#include "platform/FolderScan.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr u32 kTextLogoQuestion = 36104;
constexpr const char* kLogoFileName = "Logo.bmp";

/// The error of a logo that cannot be read, empty when it is a readable regular file. Opening
/// it for writing would refuse a read-only install or a file in use.
std::string UnreadableFileError(const std::string& path)
{
    struct stat status
    {
    };
    if (stat(path.c_str(), &status) != 0)
        return std::strerror(errno);
    // After a successful stat errno says nothing useful, so a fixed error stands for whatever is
    // not a regular file.
    if (!S_ISREG(status.st_mode))
        return std::strerror(EISDIR);
    if (access(path.c_str(), R_OK) != 0)
        return std::strerror(errno);
    return {};
}

} // namespace

const std::array<CIhmPrintEnTeteModel::SField, 9> CIhmPrintEnTeteModel::kFields = {{
    {1096, 295, 36078, 34191},
    {1103, 296, 36079, 34195},
    {1104, 1061, 36399, 34324},
    {1105, 297, 36400, 34325},
    {1123, 299, 36099, 34197},
    {1125, 1062, 36397, 34326},
    {1108, 1063, 36398, 34327},
    {1110, 1064, 36401, 34328},
    {1109, 1065, 36402, 34329},
}};

// A mode other than kDefaultsMode is treated as kDocumentMode. The templates are kept twice:
// m_cells is edited, while m_given stays as the fallback for Reset.
CIhmPrintEnTeteModel::CIhmPrintEnTeteModel(int mode, const Templates& templates)
    : m_mode(mode == kDefaultsMode ? kDefaultsMode : kDocumentMode), m_given(templates),
      m_cells(templates)
{
}

CIhmPrintEnTeteModel::Templates CIhmPrintEnTeteModel::ToLocal(const Templates& neutral)
{
    Templates local = neutral;
    for (std::string& text : local)
        FctTemplateTokensToLocal(text, &IhmLoadString);
    return local;
}

CIhmPrintEnTeteModel::Templates CIhmPrintEnTeteModel::ToNeutral(const Templates& local)
{
    Templates neutral = local;
    for (std::string& text : neutral)
        FctTemplateTokensToNeutral(text, false, &IhmLoadString);
    return neutral;
}

std::string CIhmPrintEnTeteModel::ImageTag(const std::string& path)
{
    return CIhmPrintInfo::ImageTagOpening() + path + "}";
}

// Text for a read-only cell is dropped silently; at() throws for an index outside the array.
void CIhmPrintEnTeteModel::SetCellText(int cell, const std::string& text)
{
    if (!IsReadOnly(cell))
        m_cells.at(static_cast<std::size_t>(cell)) = text;
}

// Derives the choice and both enable flags from the cell's text alone. An image tag anywhere in it
// makes the cell a logo, which can be removed but takes no fields.
void CIhmPrintEnTeteModel::ShowChoiceOf(int cell)
{
    const bool image = GetCell(cell).find(CIhmPrintInfo::ImageTagOpening()) != std::string::npos;
    m_choice = image ? kChoiceLogo : kChoiceText;
    m_fieldsEnabled = !image;
    m_removeEnabled = image;
}

void CIhmPrintEnTeteModel::SelectCell(int cell)
{
    if (cell < 0 || cell >= kCellCount)
        return;
    ShowChoiceOf(cell);
    m_current = cell;
}

void CIhmPrintEnTeteModel::SaveSelection(int start, int end)
{
    m_selectionStart = start;
    m_selectionEnd = end;
}

// Replaces the saved selection with the token's text and leaves the caret behind it. In "Page", a
// saved selection of 4 to 2 is ordered to 2 and 4, so "ge" is replaced; a three-character field
// then puts the caret at 5.
void CIhmPrintEnTeteModel::InsertField(u32 tokenId)
{
    if (m_current < 0 || IsReadOnly(m_current))
        return;
    std::string& text = m_cells[static_cast<std::size_t>(m_current)];
    // A selection saved from another text is kept inside this one.
    const auto size = static_cast<int>(text.size());
    // Without the clamp, a start beyond the text would make replace throw.
    const int start = std::clamp(std::min(m_selectionStart, m_selectionEnd), 0, size);
    const int end = std::clamp(std::max(m_selectionStart, m_selectionEnd), 0, size);
    const std::string field = IhmLoadString(tokenId);
    text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), field);
    m_selectionStart = m_selectionEnd = start + static_cast<int>(field.size());
}

void CIhmPrintEnTeteModel::ChooseText()
{
    if (m_current < 0)
        return;
    std::string& text = m_cells[static_cast<std::size_t>(m_current)];
    // Only an image tag is cleared; ordinary text survives choosing text again.
    if (text.find(CIhmPrintInfo::ImageTagOpening()) != std::string::npos)
    {
        text.clear();
        m_selectionStart = m_selectionEnd = 0;
    }
    m_choice = kChoiceText;
    m_fieldsEnabled = true;
    m_removeEnabled = false;
}

bool CIhmPrintEnTeteModel::ChooseLogo()
{
    if (m_current < 0)
        return false;
    std::string& text = m_cells[static_cast<std::size_t>(m_current)];
    // An empty cell is switched without asking. Any answer but yes returns false with the cell and
    // the flags untouched.
    if (!text.empty() && IhmMessageBoxId(kTextLogoQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    text.clear();
    m_selectionStart = m_selectionEnd = 0;
    m_choice = kChoiceLogo;
    m_fieldsEnabled = false;
    // There is no image to remove yet; InsertImage enables removal by selecting the cell again
    // once the tag is in it.
    m_removeEnabled = false;
    return true;
}

void CIhmPrintEnTeteModel::InsertImage(const std::string& path)
{
    if (m_current < 0)
        return;
    m_cells[static_cast<std::size_t>(m_current)] = ImageTag(path);
    SelectCell(m_current);
}

void CIhmPrintEnTeteModel::RemoveImage()
{
    if (m_current < 0)
        return;
    m_cells[static_cast<std::size_t>(m_current)].clear();
    ChooseText();
}

// In document mode all cells take the application defaults in local form. In defaults mode each
// cell is rebuilt from the built-in templates, except cell 1, which gets a tag for the logo file
// in the program folder. The choice flags are not recomputed here; SelectCell does that.
void CIhmPrintEnTeteModel::Reset(const Templates& applicationDefaults,
                                 const std::string& programFolder)
{
    if (!IsDefaultsMode())
    {
        m_cells = ToLocal(applicationDefaults);
        return;
    }
    for (int cell = 0; cell < kCellCount; ++cell)
    {
        std::string text;
        if (cell == 1)
        {
            // Uses the file's actual spelling on disk. If none is found, the standard name is kept
            // so that the check below can report the error.
            const std::string name =
                FindNameNoCase(programFolder, kLogoFileName).value_or(kLogoFileName);
            const std::string path = programFolder + name;
            const std::string error = UnreadableFileError(path);
            if (!error.empty())
            {
                IhmMessageBox(error, MB_OK);
                // An unreadable logo leaves this cell with the text given at construction, and the
                // remaining cells are still reset.
                m_cells[1] = m_given[1];
                continue;
            }
            text = "{" + std::to_string(kFctPictureField) + ":" + path + "}";
        }
        else
        {
            IhmDefaultPrintTemplates(text, cell);
        }
        FctTemplateTokensToLocal(text, &IhmLoadString);
        m_cells[static_cast<std::size_t>(cell)] = text;
    }
}
