#pragma once

// Test doubles of the block manager's world: a project document, library and macro blocks, a
// macro definition, a ladder grid, and the registration of small test block classes in the
// factory for the length of a test.

#include "FctTestBlock.h"
#include "fct/core/IFctProjectDocument.h"
#include "fct/diagram/CFctGestFonction.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/IFctLadderGrid.h"
#include "fct/library/IFctLibraryBlock.h"
#include "fct/macro/IFctMacro.h"
#include "fct/registry/CFctModeFonc.h"

#include <array>
#include <memory>
#include <vector>

/// A document with a graph and mode limits of its own.
class CFakeProjectDocument : public IFctProjectDocument
{
public:
    explicit CFakeProjectDocument(u8 language = kLanguageFbd);
    u8 GetProgramLanguage() const override { return language; }
    CFctGraphe* GetGraphe() override { return withGraph ? &graph : nullptr; }
    CFctGestFonction* GetEditedMacroBlocks() override { return editedMacro; }
    CFctModeFonc* GetModeLimits() override { return &limits; }
    bool HasController() const override { return hasController; }
    bool HasHardwareClock() const override { return hardwareClock; }
    u8 GetHardwareFamily() const override { return 3; }
    u8 GetPerformanceCategory() const override { return 2; }
    u32 GetLibrarySlots() const override { return freeSlots; }
    void SetLibrarySlots(u32 slots) override { freeSlots = slots; }
    u32 GetMaxLibrarySlots() const override { return maxSlots; }
    bool HasCommExtension() const override { return false; }
    u16 GetMaxStationNameLength() const override { return maxStationNameLength; }
    bool SupportsInstanceBlock(const CFctBase&) override { return true; }
    void RefreshAfterUndo() override { ++refreshes; }
    void MarkModified() override { ++modified; }

    u8 language;
    bool withGraph = true;
    bool hasController = true;
    bool hardwareClock = true;
    u32 freeSlots = 10;
    u32 maxSlots = 10;
    u16 maxStationNameLength = 30;
    CFctGestFonction* editedMacro = nullptr; ///< the macro frame's, not owned
    int refreshes = 0;
    int modified = 0;
    CFctModeFonc limits;
    CFctGraphe graph; ///< destroyed first: its blocks count out of the limits above
};

/// A block of a function-block library needing `slots` slots in every category, of the library
/// given (none by default).
class CTestLibraryBlock : public CTestBlock, public IFctLibraryBlock
{
public:
    CTestLibraryBlock(u16 type, const SModeleLogique* model, u32 slots,
                      CDllMetier* library = nullptr)
        : CTestBlock(type, model, kKindLibrary), m_slots(slots), m_library(library)
    {
    }
    u32 GetSlotCount(u8) const override { return m_slots; }
    CDllMetier* GetLibrary() const override { return m_library; }

private:
    u32 m_slots;
    CDllMetier* m_library;
};

class CTestMacroDef;

/// A macro instance whose inner blocks are test blocks; the inner container follows the
/// instance's number.
class CTestMacro : public CTestBlock, public IFctMacroInstance
{
public:
    CTestMacro(u16 type, CTestMacroDef* definition);
    CFctGestFonction& GetInnerBlocks() override { return inner; }
    IFctMacroDef* GetDefinition() override;
    void AttachDef(IFctMacroDef* definition) override;
    void RenumberInnerBlocks() override;
    void RenumberInnerBlock(u8 oldIndex, u8 newIndex,
                            std::vector<const CBaseObjet*>& done) override;

    CFctGestFonction inner;
    CTestMacroDef* definition;
};

/// A macro definition: its blocks, an id telling equal definitions, and a check that gives a
/// code.
class CTestMacroDef : public CFctGestFonction, public IFctMacroDef
{
public:
    CTestMacroDef(u16 type, int contentId) : m_type(type), contentId(contentId)
    {
        SetType(0x20000017);
    }
    ~CTestMacroDef() override { ++destroyed; }
    CBaseObjet& GetObject() override { return *this; }
    CFctGestFonction& GetDefBlocks() override { return *this; }
    u16 GetMacroType() const override { return m_type; }
    bool IsSameAs(IFctMacroDef& other) override;
    int Check(int* result) override;
    void RenumberExternalLinks(u8, u8, std::vector<const CBaseObjet*>&) override {}

    static int destroyed;
    int checks = 0;
    bool checkPasses = true;
    int checkCode = 0;
    bool hadDiagramAtCheck = false;
    u8 headerByteAtCheck = 0;

private:
    u16 m_type;

public:
    int contentId;
};

/// A ladder grid of 8 rows whose cells the test sets.
class CTestLadderGrid : public CTestBlock, public IFctLadderGrid
{
public:
    explicit CTestLadderGrid(const SModeleLogique* model) : CTestBlock(159, model, 0) {}
    u16 GetCell(int row, int column) const override { return cells[row][column]; }
    void SetCellFlags(int row, int column, u16 flags, bool value) override
    {
        cells[row][column] = value ? static_cast<u16>(cells[row][column] | flags)
                                   : static_cast<u16>(cells[row][column] & ~flags);
    }
    std::array<std::array<u16, kColumns>, 8> cells{};
};

/// Keeps test block classes registered in the factory for its lifetime: each of the types
/// creates a CTestBlock over the model given.
class CTestBlockClasses
{
public:
    CTestBlockClasses(const std::vector<u16>& types, const SModeleLogique* model);
    ~CTestBlockClasses();
    CTestBlockClasses(const CTestBlockClasses&) = delete;
    CTestBlockClasses& operator=(const CTestBlockClasses&) = delete;

private:
    std::vector<u16> m_types;
};

/// A description of two bit inputs, two bit outputs, one setpoint output and two parameters.
std::unique_ptr<SModeleLogique> MakeGateModel(u16 type, const std::string& name);

/// The first object id whose bytes no value of a record holds: the two high bytes 7F 7F stand
/// in no record (no name, text or value of a block has them), and while the third stays below
/// 7F no four bytes that straddle an id's start read as one. Smaller ids pass for content: in
/// the name "P2" (50 32 00 00 ...) the bytes 32 00 00 00 read as id 50 once the ids of a
/// process have come that far.
inline constexpr u32 kDistinctIdFloor = 0x7F7F0000u;
/// Object ids from kDistinctIdFloor on for the objects made from now (those made before keep
/// theirs). A fixture declares it before any member that is an object.
struct SDistinctObjectIds
{
    SDistinctObjectIds();
};

/// The bytes of one Serialize; ids given during the write are (first, last].
struct SStored
{
    std::vector<u8> bytes;
    u32 first = 0;
    u32 last = 0;
};

/// Writes the object for the purpose, with the version bytes of the current generation.
SStored Store(CBaseObjet& object, u32 purpose);

/// Replaces the ids of the objects that live on (in the order given) and of those the write
/// made by tokens, so that two writes of equal objects compare equal. Only values from
/// kDistinctIdFloor on are taken for ids, so that no content passes for one: the objects must
/// have been made after SDistinctObjectIds.
std::vector<u8> Normalized(const SStored& stored, const std::vector<u32>& living);
