#pragma once

// What the macro wizard offers and does: the macros packaged with a folder wizard, read from its
// data file into the project, named from its texts (macro name, pin names), one row each in
// file order; the chosen macro's frame is handed to the caller and every other one is deleted
// with its block and definition when the wizard closes. The project's reload flag stays
// raised meanwhile, so that these passing blocks do not reach the palette.

#include "base/CBaseGestObjet.h"

#include <string>
#include <vector>

class CFctWizardMacro;
class CGfxFonction;
class CIhmProjetDoc;

class CIhmMacroWizardLogic
{
public:
    /// Reads the wizard's macros into the document (null: nothing is read).
    CIhmMacroWizardLogic(CIhmProjetDoc* document, CFctWizardMacro& wizard);
    /// Deletes the macros not chosen, with their blocks and definitions.
    ~CIhmMacroWizardLogic();
    CIhmMacroWizardLogic(const CIhmMacroWizardLogic&) = delete;
    CIhmMacroWizardLogic& operator=(const CIhmMacroWizardLogic&) = delete;

    /// The macros' frames in file order.
    const std::vector<CGfxFonction*>& GetFrames() const { return m_frames; }
    /// The text of a row: the frame's tooltip (its block's name).
    static std::string RowText(CGfxFonction& frame);
    /// The frame of that row goes to `result` with its block and definition; false (nothing
    /// moves) for a row out of range.
    bool Choose(std::size_t row, CBaseGestObjet& result);

private:
    void NameMacro(CGfxFonction& frame, CFctWizardMacro& wizard);

    CIhmProjetDoc* m_document;
    CBaseGestObjet m_all{false};         ///< every object read, detached from the file's container
    std::vector<CGfxFonction*> m_frames; ///< owned until chosen
};
