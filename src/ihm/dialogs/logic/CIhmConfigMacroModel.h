#pragma once

// What the macro configuration dialog edits, without its widgets: the rows of the macro's
// input and output links (only the links whose inner block exists, each row remembering its
// link), the identifier rules, the picture mode, and OK applying it all to the definition. A
// picture chosen with "..." stays in the model until OK, so that Cancel leaves the macro as it
// was and the caller's undoable action holds the change.

#include "ihm/doc/SIhmDialogCheck.h"

#include <functional>
#include <string>
#include <vector>

class CFctLienExterne;
class CFctMacroDef;
class CBaseGestObjet;

/// One link's row: its number, "Bnn pin label", the macro's label, and its link.
struct SIhmMacroLinkRow
{
    std::string number;
    std::string blockAndPin;
    std::string label;
    CFctLienExterne* link = nullptr;
};

class CIhmConfigMacroModel
{
public:
    static constexpr int kMaxIdentifier = 5;
    static constexpr int kPictureStandard = 0;
    static constexpr int kPictureCustom = 1;
    static constexpr unsigned kIconModeCustom = 255;
    /// The fields a refusal gives the focus to.
    static constexpr int kFieldIdentifier = 8743;

    /// `definitions` is the program's set of macro definitions, for the identifier's uniqueness.
    CIhmConfigMacroModel(CFctMacroDef& macro, const CBaseGestObjet& definitions);

    const std::vector<SIhmMacroLinkRow>& GetInputs() const { return m_inputs; }
    const std::vector<SIhmMacroLinkRow>& GetOutputs() const { return m_outputs; }
    std::string name;
    std::string identifier;
    int pictureMode = kPictureStandard;
    /// The picture file chosen with "..."; empty while none was chosen in this dialog.
    std::string chosenPicture;

    /// "..." chose that file: the mode becomes custom, the file is applied on OK.
    void ChoosePicture(const std::string& path);
    /// The identifier's check: not blank, at most five characters, no other macro's.
    SIhmDialogCheck CheckIdentifier() const;
    /// OK: the check, then name, identifier, picture and the labels typed in the rows (in row
    /// order) applied to the macro; `applyPicture` takes the chosen file into the document's
    /// picture store and gives it to the macro. False, nothing changed, when the check fails.
    bool Apply(const std::vector<std::string>& inputLabels,
               const std::vector<std::string>& outputLabels,
               const std::function<void(CFctMacroDef&, const std::string&)>& applyPicture);

private:
    void FillRows();

    CFctMacroDef& m_macro;
    const CBaseGestObjet& m_definitions;
    std::vector<SIhmMacroLinkRow> m_inputs;
    std::vector<SIhmMacroLinkRow> m_outputs;
};
