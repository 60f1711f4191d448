#pragma once

// The program of a project document: the blocks of the sheet, the macro instances with their
// inner blocks, the set of macro definitions, the SDiagramme header with the program's
// properties, and the live value image that simulation and monitoring refresh. It also makes
// the two whole-program transformations around the compiler library: flattening the macros into
// the compile table before a compile, and adopting and laying out the records the decompiler
// returns.

#include "fct/diagram/CFctGestFonctionLd.h"

#include <map>
#include <memory>
#include <vector>

class IFctLayoutView;
class IFctMacroDef;

class CFctGraphe : public CFctGestFonctionLd
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x20000007;
    /// Size of the live value image.
    static constexpr u32 kLiveImageSize = 184316;
    /// Bit words of the live image that the cells and graphics read.
    static constexpr u16 kLiveBitCount = 2048;
    /// Most blocks of a whole program, macro contents counted.
    static constexpr u32 kMaxProgramBlocks = 1024;

    CFctGraphe();
    /// Deletes the macro definitions, then the manager's blocks.
    ~CFctGraphe() override;

    /// Owner, a new diagram with the header of a new program (title 38091, author 38092,
    /// program option 2, slow input filter, password of 0); 1, or 0 without memory.
    int InitDiagramme(IFctProjectDocument* document);

    /// The object part, the macro definition container's id and the saved header fields, the
    /// manager's body, then (storing) the macro definition container's record. Streams before
    /// format 3.20 and of the previous generation go to the reader of old formats.
    bool Serialize(CBaseBuffer& stream) override;
    void ResolveAfterLoad(CBaseBuffer& stream) override;
    /// Within 1024 blocks in the whole program (37673 otherwise), then the manager's rules; a
    /// macro instance added shares an equal definition of the graph.
    int AddBlock(CFctBase* block, bool giveNumber) override;
    /// The manager's removal; a macro definition no instance uses any more is deleted.
    void RemoveBlock(CFctBase* block) override;
    void AppendBlocksTo(CBaseGestObjet& container) override;
    void CollectByKind(CBaseGestObjet* container, u32 kind) override;
    CFctBase* FindInputOwner(const SBlocSource* record, u8* index) override;
    CFctBase* FindOutputOwner(const SBlocLiens* record, u8* index) override;
    CFctBase* FindSetpointOwner(const SBlocLiensConsigne* record, u8* index) override;
    /// In an FBD program, a number of 256 or more under mask 0xFF00 is the macro instance of
    /// that high byte; under 0xFFFF the block of that number inside it.
    CFctBase* FindByNumber(u16 number, u16 mask) override;
    void ResetOutputValues() override;
    void AdoptLiveValues() override;
    int HasLiveValueChanges() override;
    void SetCommentVisibleAll(bool visible) override;
    void SetNumberVisibleAll(bool visible) override;

    // ---- Live values ----

    u8* GetLiveImage() { return m_liveImage.get(); }
    /// The low byte of the index-th u32 of the live image; 0 from 2048 on.
    u8 GetBitValue(u16 index) const;
    /// ResetOutputValues (the supervision blocks reset their own state through it).
    void ResetForRun();

    // ---- Macros ----

    /// Blocks of the program with each macro instance counted as its inner blocks.
    u16 CountAllBlocks();
    u32 CountMacroInstances();
    void CollectMacroInstances(CBaseGestObjet* container, const IFctMacroDef* definition);
    /// Adds, once each, the installed library (CDllMetier) of every library block of the
    /// program, those inside the macro instances included; nothing when the container is null.
    void CollectUsedLibraries(CBaseGestObjet* container);
    IFctMacroDef* FindMacroDef(u16 type) const;
    /// The definition the instance uses from now on: its own when the graph has it, else an
    /// equal one of the graph, else its own, which joins the graph.
    IFctMacroDef* RegisterMacroDef(CFctBase* instance);
    CBaseGestObjet& GetMacroDefs() { return m_macroDefs; }
    /// The blocks of each definition take their position as index, in the definition, its
    /// external links and every instance.
    void RenumberMacroDefinitions();

    // ---- Compile ----

    /// Fills the diagram's block table for the compiler: every record of the sheet, each macro
    /// record replaced by its inner records, sorted by block number. False, with the reason in
    /// a message, when a record does not fit in the 1024 entries or a macro cannot be
    /// flattened; the compile must not run then.
    bool FillDiagrammeForCompile(int* result);
    /// Replaces every macro record of the table by its inner records, shifting the execution
    /// orders; 0 when a macro has no instance, a definition no diagram or a failing check.
    bool FlattenMacrosForCompile(int* result);

    // ---- Decompiled programs ----

    /// Takes the header, the block records and the extension records of a decompiled diagram
    /// and repairs the ladder grid's cell flags. Records without block of their number are
    /// freed, as every record of the source that is not taken.
    void AdoptDiagramme(SDiagramme& source);
    /// Lays the blocks rebuilt from the decompiler's records out in the FBD view.
    void LayoutRebuiltDiagram(IFctLayoutView& view);

    // ---- Library slots held by a type ----

    bool HoldsLibrarySlots(u16 type) const { return m_heldSlots.count(type) != 0; }
    void SetLibrarySlotsHeld(u16 type, u32 slots) { m_heldSlots[type] = slots; }
    /// The slots the type held; it holds none afterwards.
    u32 TakeHeldLibrarySlots(u16 type);

    u32 GetOldBlockListId() const { return m_oldBlockListId; }
    void SetOldBlockListId(u32 id) { m_oldBlockListId = id; }
    u32 GetMacroDefListId() const { return m_macroDefListId; }
    void SetMacroDefListId(u32 id) { m_macroDefListId = id; }

private:
    std::vector<class IFctMacroInstance*> MacroInstances();
    bool IsOldStream(const CBaseBuffer& stream) const;
    void RepairLadderGrid();
    void DeleteMacroDef(IFctMacroDef* definition);

    u32 m_oldBlockListId = 0;
    u32 m_macroDefListId = 0;
    std::unique_ptr<u8[]> m_liveImage;
    CBaseGestObjet m_macroDefs;
    std::map<u16, u32> m_heldSlots;
};
