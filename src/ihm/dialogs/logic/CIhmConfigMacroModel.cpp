/*
 * Copies a macro's name, identifier and links into editable state, then writes them back in one
 * pass. The constructor fills the rows, the dialog edits the public members, and Apply runs
 * CheckIdentifier before the first setter, so a refusal leaves the macro untouched. Rows hold raw
 * link pointers and the model holds references, so the macro, its links and the definition set
 * must outlive it.
 */
#include "ihm/dialogs/logic/CIhmConfigMacroModel.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "fct/core/CFctBase.h"
#include "fct/macro/CFctLienExterne.h"
#include "fct/macro/CFctMacroDef.h"

#include <cstdio>

namespace
{

constexpr unsigned kTextRequired = 35690;
constexpr unsigned kTextTooLong = 35691;
constexpr unsigned kTextUsed = 35692;
constexpr u32 kKindInput = 1;
constexpr u32 kKindSetpoint = 2;

SIhmDialogCheck Refused(unsigned textId)
{
    return {textId, IhmLoadString(textId), MB_ICONWARNING, CIhmConfigMacroModel::kFieldIdentifier};
}

std::string Trimmed(std::string text)
{
    // For a text of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void ApplyLabels(const std::vector<SIhmMacroLinkRow>& rows, const std::vector<std::string>& labels)
{
    // Row by row through the row's own link: rows skip links whose inner block is gone.
    for (std::size_t i = 0; i < rows.size() && i < labels.size(); ++i)
        rows[i].link->label = labels[i];
}

} // namespace

CIhmConfigMacroModel::CIhmConfigMacroModel(CFctMacroDef& macro, const CBaseGestObjet& definitions)
    : name(macro.GetName()), identifier(macro.GetIdentifier()), m_macro(macro),
      m_definitions(definitions)
{
    if (macro.GetPicture() != nullptr)
        pictureMode = kPictureCustom;
    FillRows();
}

void CIhmConfigMacroModel::FillRows()
{
    for (CFctLienExterne* link : m_macro.GetExternalLinks())
    {
        CFctBase* inner = m_macro.FindInnerBlock(link->innerNumber);
        if (inner == nullptr)
            continue;
        // Setpoint links share the output list; their kind matters again below, where it picks the
        // label getter.
        std::vector<SIhmMacroLinkRow>& rows = link->pinKind == kKindInput ? m_inputs : m_outputs;
        char block[8];
        // Two digits at least: block 7 gives "B07", block 123 gives "B123".
        std::snprintf(block, sizeof block, "B%02d", static_cast<int>(link->innerNumber));
        std::string pin;
        if (link->pinKind == kKindInput)
            inner->GetInputLabel(link->pinIndex, pin);
        else if (link->pinKind == kKindSetpoint)
            inner->GetSetpointLabel(link->pinIndex, pin);
        else
            inner->GetOutputLabel(link->pinIndex, pin);
        // The number counts within its own list, so skipped links leave no gap.
        rows.push_back(
            {std::to_string(rows.size() + 1), std::string(block) + " " + pin, link->label, link});
    }
}

void CIhmConfigMacroModel::ChoosePicture(const std::string& path)
{
    pictureMode = kPictureCustom;
    chosenPicture = path;
}

SIhmDialogCheck CIhmConfigMacroModel::CheckIdentifier() const
{
    if (Trimmed(identifier).empty())
        return Refused(kTextRequired);
    // The untrimmed text is measured: "AB" followed by four spaces has six characters and is
    // refused.
    if (identifier.size() > static_cast<std::size_t>(kMaxIdentifier))
        return Refused(kTextTooLong);
    POSITION position = m_definitions.GetHeadPosition();
    while (position != nullptr)
    {
        const auto* other = dynamic_cast<const CFctMacroDef*>(m_definitions.GetNext(position));
        // Comparing addresses keeps the macro from clashing with its own stored identifier.
        if (other != nullptr && other != &m_macro && other->GetIdentifier() == identifier)
            return Refused(kTextUsed);
    }
    return {};
}

bool CIhmConfigMacroModel::Apply(
    const std::vector<std::string>& inputLabels, const std::vector<std::string>& outputLabels,
    const std::function<void(CFctMacroDef&, const std::string&)>& applyPicture)
{
    if (!CheckIdentifier().Passed())
        return false;
    m_macro.SetName(name);
    if (identifier != m_macro.GetIdentifier())
        m_macro.SetIdentifier(identifier);
    // Custom mode without a newly chosen file keeps the picture the macro already has.
    if (pictureMode == kPictureCustom && !chosenPicture.empty() && applyPicture)
        applyPicture(m_macro, chosenPicture);
    if (pictureMode == kPictureStandard)
        m_macro.BuildIcon();
    m_macro.SetIconMode(pictureMode == kPictureCustom ? kIconModeCustom : 0);
    ApplyLabels(m_inputs, inputLabels);
    ApplyLabels(m_outputs, outputLabels);
    return true;
}
