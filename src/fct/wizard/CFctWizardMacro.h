#pragma once

// A wizard installed as a folder "J9Wizard*" under the program's "J9Wizard/" folder: its palette
// icon ("icone.bmp"), the diagram fragment it adds (a clipboard payload in "data_<language>.dat"
// or "data.dat", usually ready-made macros) and its texts in "text_<language>.ini" (title,
// tooltip, palette kind, and per macro its name and pin labels).

#include "fct/wizard/CFctBaseWizard.h"

#include <memory>
#include <string>
#include <vector>

class CBaseObjet;

class CFctWizardMacro : public CFctBaseWizard
{
public:
    /// The files of a wizard folder.
    static constexpr const char* kIconFile = "icone.bmp";
    static constexpr const char* kDataFile = "data.dat";
    static constexpr const char* kLanguageDataFile = "data_%d.dat";
    static constexpr const char* kTextFile = "text_%d.ini";
    static constexpr const char* kCommonSection = "COMMUN";

    explicit CFctWizardMacro(u32 id);
    ~CFctWizardMacro() override;

    /// Keeps the folder (ending with '/'), loads the icon and reads the tooltip and the kind; false
    /// when TYPE is not "FBD", "SFC" or "LOGIC" exactly.
    bool Load(const std::string& folder);

    int Run(CIhmProjetDoc* document, CBaseGestObjet* result) override;
    u32 GetKind() const override { return m_kind; }
    std::string GetTooltip() const override { return m_tooltip; }
    const IFctBitmap* GetIcon() override { return m_icon.get(); }

    /// Texts of the text file; false and an empty text when absent.
    bool GetTitle(std::string& out) const;
    bool GetMacroName(const std::string& section, std::string& out) const;
    /// The label of macro input n ("E%02d") or output n ("S%02d"), n from 1.
    bool GetInputName(const std::string& section, int n, std::string& out) const;
    bool GetOutputName(const std::string& section, int n, std::string& out) const;

    /// Reads the data file into the document: the objects it holds, the first one returned; null
    /// when the file is not a payload of this program or cannot be read whole (said in a message
    /// box), or holds no object.
    CBaseObjet* LoadData(CIhmProjetDoc* document);

    /// Reads a data file's bytes as LoadData does.
    static CBaseObjet* LoadPayload(std::vector<u8>& bytes, CIhmProjetDoc* document);

    const std::string& GetFolder() const { return m_folder; }
    /// The data file of the current language, else "data.dat".
    std::string GetDataPath() const;

private:
    std::unique_ptr<IFctBitmap> m_icon;
    u32 m_reserved = 0;
    std::string m_tooltip;
    std::string m_folder;
    std::string m_textFile;
    u32 m_kind = kKindFbd;
};
