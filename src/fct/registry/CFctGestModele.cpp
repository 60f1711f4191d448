/*
 * Builds the prototype blocks and palette wizards, answers lookups on them and empties them again.
 * Registration makes a block, has it load its model and appends it to the inherited list; types
 * outside the palettes then move to a second list, which FindByType searches after the first.
 * Apart from the two pin blocks, nothing is checked for duplicates, so registration expects an
 * empty registry, and filling it again needs both Clear and ClearWizards first. Wizards sit in a
 * list of plain pointers, beside a vector that owns those made here.
 */
#include "fct/registry/CFctGestModele.h"

#include "app/IhmFolders.h"
#include "dll/CDllGestMetier.h"
#include "dll/CDllMetier.h"
#include "fct/core/CFctBase.h"
#include "fct/core/SBlocLettres.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/templates/CFctStandardFBD.h"
#include "fct/wizard/CFctGestWizard.h"
#include "fct/wizard/CFctWizardTimer.h"
#include "platform/IniFile.h"

#include <cstdio>

CFctGestModele& g_GestModele = *new CFctGestModele;

namespace
{

constexpr u16 kBitPinType = 0xFB41;
constexpr u16 kWordPinType = 0xFB42;
/// The kind of RegisterWizard that makes the timer wizard.
constexpr u32 kTimerWizardKind = 1;

} // namespace

namespace
{

constexpr const char* kVisibilitySection = "FM";

std::string VisibilityKey(u32 libraryNumber)
{
    // The mask caps the number at 65535, so five digits and the terminator fit in the eight bytes.
    // Library 37 gives "00037"; library 70000 gives "04464", its low 16 bits.
    char key[8];
    std::snprintf(key, sizeof key, "%05u", static_cast<unsigned>(libraryNumber & 0xFFFF));
    return key;
}

} // namespace

bool FctIsLibraryVisible(const IniFile& visibility, u32 libraryNumber)
{
    // "VIDE" stands in for an absent key and counts as visible. The comparison is exact: "FALSE"
    // and "0" hide the library, while "false" or "1" leaves it shown.
    const std::string value =
        visibility.ReadString(kVisibilitySection, VisibilityKey(libraryNumber), "VIDE");
    return value == "VIDE" || (value != "FALSE" && value != "0");
}

void FctSetLibraryVisible(IniFile& visibility, u32 libraryNumber, bool visible)
{
    visibility.WriteString(kVisibilitySection, VisibilityKey(libraryNumber),
                           visible ? "TRUE" : "FALSE");
}

CFctGestModele::CFctGestModele() = default;

CFctGestModele::~CFctGestModele()
{
    Clear();
    ClearWizards();
}

const std::vector<u16>& CFctGestModele::FbdPaletteOrder()
{
    // RegisterFbdTypes appends in this order, so moving a number here moves the prototype in the
    // list.
    static const std::vector<u16> order = {35, 33, 36, 34, 39, 40, 49, 50, 51, 52, 54, 57, 56, 55,
                                           59, 60, 88, 99, 38, 53, 37, 61, 89, 1,  28, 3,  5,  30,
                                           10, 29, 9,  4,  27, 58, 32, 80, 81, 98, 7,  87, 95, 96,
                                           83, 97, 82, 85, 86, 62, 6,  24, 26, 8,  90, 91, 92, 93,
                                           94, 2,  25, 21, 22, 31, 23, 42, 43, 44, 45, 46, 47, 48};
    return order;
}

const std::vector<u16>& CFctGestModele::LadderOrder()
{
    static const std::vector<u16> order = {159, 151, 152, 175, 154, 155, 156, 157,
                                           174, 161, 162, 166, 167, 168, 173};
    return order;
}

const std::vector<u16>& CFctGestModele::TypesOutsidePalettes()
{
    static const std::vector<u16> types = {84};
    return types;
}

CFctBase* CFctGestModele::RegisterType(u16 type)
{
    CFctBase* const block = FctNewBlock(type);
    if (block == nullptr)
    {
        return nullptr;
    }
    // FctNewBlock can answer with a block of another type, so the type is compared before the
    // model is loaded.
    if (block->GetType() != type || block->LoadModele() == 0)
    {
        // No class of its own, or a model the logic model does not describe: not offered.
        delete block;
        return nullptr;
    }
    Add(block);
    return block;
}

int CFctGestModele::RegisterFbdTypes()
{
    for (u16 type : FbdPaletteOrder())
    {
        RegisterType(type);
    }
    // Without a prototype, a block of such a type read from a file would have no pins.
    for (u16 type : TypesOutsidePalettes())
    {
        if (CFctBase* block = RegisterType(type))
        {
            // RegisterType has already appended the block to the main list. It has to leave that
            // list before it joins the other one, or palettes walking the main list would show it
            // and Clear would meet it twice.
            Remove(block);
            m_outsidePalettes.Add(block);
        }
    }
    RegisterWizard(kTimerWizardKind);
    RegisterLibraryBlocks(IhmGetLibraryVisibilityPath());
    AddFolderWizards();
    // A pin block that already exists is kept; Clear resets both pointers to null, so that a later
    // registration makes them anew.
    if (m_bitPinBlock == nullptr)
    {
        m_bitPinBlock = FctNewMacroPinBlock(kBitPinType);
    }
    if (m_wordPinBlock == nullptr)
    {
        m_wordPinBlock = FctNewMacroPinBlock(kWordPinType);
        return m_wordPinBlock != nullptr ? 1 : 0;
    }
    return 1;
}

void CFctGestModele::RegisterLadderTypes()
{
    for (u16 type : LadderOrder())
    {
        RegisterType(type);
    }
}

void CFctGestModele::RegisterLibraryBlocks(const std::string& visibilityPath)
{
    const IniFile visibility(visibilityPath);
    for (CDllMetier* library : g_GestMetier.GetLibraries())
    {
        // A null block is skipped by AddLibraryBlock, but the library still gets its visibility on
        // the next line.
        AddLibraryBlock(FctNewLibraryBlock(library->GetNumber(), *library));
        library->SetVisible(FctIsLibraryVisible(visibility, library->GetNumber()));
    }
}

void CFctGestModele::AddLibraryBlock(CFctBase* block)
{
    if (block != nullptr)
    {
        Add(block);
    }
}

CFctBase* CFctGestModele::FindByType(u16 type)
{
    // The palettes' list comes first, so a prototype there wins over one of the same type outside
    // the palettes.
    for (const CFctGestFonction* list : {static_cast<CFctGestFonction*>(this), &m_outsidePalettes})
    {
        for (CFctBase* block : list->GetBlocks())
        {
            if (block->GetType() == type)
            {
                return block;
            }
        }
    }
    return nullptr;
}

CFctBase* CFctGestModele::FindLadderByLetters(u32 letters) const
{
    for (CFctBase* block : GetBlocks())
    {
        // The record can be null, so it is tested before its letters are read.
        const SBlocLettres* const record = block->GetLadderLetters();
        if (block->IsLadderElement() && record != nullptr && record->upper == letters)
        {
            return block;
        }
    }
    return nullptr;
}

void CFctGestModele::Clear()
{
    for (CFctGestFonction* list : {static_cast<CFctGestFonction*>(this), &m_outsidePalettes})
    {
        for (CFctBase* block : list->GetBlocks())
        {
            // A built-in type keeps its model in a static member shared by all its blocks, so
            // deleting the prototype alone would leave the model loaded.
            block->FreeModele();
        }
        list->DeleteAll();
    }
    for (CFctBase** pin : {&m_bitPinBlock, &m_wordPinBlock})
    {
        if (*pin != nullptr)
        {
            (*pin)->FreeModele();
            delete *pin;
            *pin = nullptr;
        }
    }
}

void CFctGestModele::RegisterWizard(u32 kind)
{
    if (kind != kTimerWizardKind)
    {
        return;
    }
    // The vector holds the wizard through a unique_ptr, so the plain pointer put in m_wizards
    // stays valid when the vector grows.
    m_ownWizards.push_back(std::make_unique<CFctWizardTimer>());
    m_wizards.Add(m_ownWizards.back().get());
}

void CFctGestModele::AddFolderWizards()
{
    const CFctGestWizard& folders = FctGetWizardSet();
    for (POSITION at = folders.GetHeadPosition(); at != nullptr;)
    {
        if (auto* wizard = dynamic_cast<CFctBaseWizard*>(folders.GetNext(at)))
        {
            m_wizards.Add(wizard);
        }
    }
}

void CFctGestModele::CollectWizardsOfKind(CBaseGestObjet* container, u32 kind) const
{
    if (container == nullptr)
    {
        return;
    }
    for (POSITION at = m_wizards.GetHeadPosition(); at != nullptr;)
    {
        auto* const wizard = dynamic_cast<CFctBaseWizard*>(m_wizards.GetNext(at));
        if (wizard != nullptr && wizard->GetKind() == kind)
        {
            // The container gets the registry's own pointers, not copies, so it must not delete
            // them and must not use them after ClearWizards.
            container->Add(wizard);
        }
    }
}

CFctBaseWizard* CFctGestModele::FindWizard(u16 id) const
{
    for (POSITION at = m_wizards.GetHeadPosition(); at != nullptr;)
    {
        auto* const wizard = dynamic_cast<CFctBaseWizard*>(m_wizards.GetNext(at));
        if (wizard != nullptr && wizard->GetId() == id)
        {
            return wizard;
        }
    }
    return nullptr;
}

void CFctGestModele::ClearWizards()
{
    // The list goes first, so that it never holds a pointer to a wizard already deleted.
    m_wizards.RemoveAll();
    m_ownWizards.clear();
}
