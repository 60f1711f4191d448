#pragma once

// The registry of block types: one prototype block for every type the program offers, the
// built-in FBD blocks in palette order, one block per installed function-block library, then
// the ladder elements. The palettes take their entries from it by kind, the factory takes a
// library block's shared definition from it, the unknown block asks it for a type's name and
// the layout of a rebuilt diagram for block sizes. One instance, g_GestModele, is filled at
// start-up and emptied at shut-down.

#include "fct/diagram/CFctGestFonction.h"
#include "fct/registry/IFctPrototypes.h"

#include <memory>
#include <string>
#include <vector>

class CFctBaseWizard;
class IniFile;

/// The visibility of a library in the visibility file: key "%05u" of its number's low 16 bits
/// in section "FM"; hidden only for exactly "FALSE" or "0", visible when absent.
bool FctIsLibraryVisible(const IniFile& visibility, u32 libraryNumber);
/// Writes a library's visibility under the same key: "TRUE" shown, "FALSE" hidden.
void FctSetLibraryVisible(IniFile& visibility, u32 libraryNumber, bool visible);

class CFctGestModele : public CFctGestFonction, public IFctPrototypes
{
public:
    CFctGestModele();
    /// Clear.
    ~CFctGestModele() override;

    /// The FBD types in the order of the FBD palette (70 types).
    static const std::vector<u16>& FbdPaletteOrder();
    /// The ladder element types in the order of the ladder palette (15 types).
    static const std::vector<u16>& LadderOrder();
    /// Built-in types registered for their description that no palette shows: the fast counter
    /// 84, which files hold but the palette does not offer.
    static const std::vector<u16>& TypesOutsidePalettes();

    /// Creates a block of the type and has it load its model; appended and returned when that
    /// succeeds, else deleted and null.
    CFctBase* RegisterType(u16 type);
    /// The FBD palette's types, the types outside the palettes, the timer wizard, the installed
    /// libraries (visibility read from "FMVis.ini", the user's else the shipped one), the folder
    /// wizards,
    /// then the two macro pin blocks when missing. The word pin block's model load result (1
    /// when it existed).
    int RegisterFbdTypes();
    void RegisterLadderTypes();
    /// One library block per installed library, in the set's order, each library's visibility
    /// read from that file.
    void RegisterLibraryBlocks(const std::string& visibilityPath);
    void AddLibraryBlock(CFctBase* block);

    /// The first prototype of that type (those outside the palettes included); null when none.
    CFctBase* FindByType(u16 type) override;
    /// The first ladder prototype whose letter record begins with the value.
    CFctBase* FindLadderByLetters(u32 letters) const;
    /// The pseudo-blocks of a macro definition's check: a pin of type 0xFB41 (bit) and 0xFB42
    /// (word); not in the list, null before registration.
    CFctBase* GetBitPinBlock() const { return m_bitPinBlock; }
    CFctBase* GetWordPinBlock() const { return m_wordPinBlock; }
    /// Every prototype frees its model and is deleted, the pin blocks too.
    void Clear();

    // ---- Wizards of the palettes ----

    /// Kind 1 makes the timer wizard and appends it to the wizards; any other kind makes none.
    void RegisterWizard(u32 kind);
    /// Appends every wizard of the program's set of folder wizards, in the set's order.
    void AddFolderWizards();
    /// Adds the wizards of that kind (CFctBaseWizard::GetKind), in their order; nothing when the
    /// container is null.
    void CollectWizardsOfKind(CBaseGestObjet* container, u32 kind) const;
    /// The wizard of that id; null when none.
    CFctBaseWizard* FindWizard(u16 id) const;
    /// Empties the wizard list and deletes the wizards the registry made (the timer wizard);
    /// the folder wizards belong to the program's wizard set, which deletes them.
    void ClearWizards();

private:
    CFctBase* m_bitPinBlock = nullptr;
    CFctBase* m_wordPinBlock = nullptr;
    /// Prototypes outside the palettes: found by type, never listed by kind.
    CFctGestFonction m_outsidePalettes;
    /// The wizards of the palettes in registration order, the timer wizard and the folder
    /// wizards; owns none of them.
    CBaseGestObjet m_wizards;
    /// The wizards the registry made.
    std::vector<std::unique_ptr<CFctBaseWizard>> m_ownWizards;
};

/// Never destroyed: the shut-down empties it while the libraries are there; after an exit()
/// without it (the toolkit's, when the display connection breaks) a destructor would free the
/// prototypes after the libraries that own their descriptions and pictures.
extern CFctGestModele& g_GestModele;
