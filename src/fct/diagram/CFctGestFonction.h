#pragma once

// The blocks of one diagram: the sheet of a program (CFctGraphe), the inside of a macro, or the
// registry of block types. The manager numbers its blocks, adds them under the program's limits
// (255 on a sheet, the operating mode's per-type maximum, the controller's library slots),
// finds them by number, label or pin record, saves and reloads them with their links, and owns
// the SDiagramme through which the compiler reads the program and the decompiler writes one.
// The manager owns its blocks, its instance blocks, its diagram and its link records.

#include "base/CBaseGestObjet.h"
#include "fct/core/IFctBlockOwner.h"
#include "fct/core/SDescES.h"
#include "shared/SDiagramme.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CFctBase;
class CFctLien;
class IFctProjectDocument;

/// True for the macro instance types 0xFB01 to 0xFB40.
bool FctIsMacroType(u16 type);
/// True for the numbers of blocks inside a macro and of macro instances (256 and more).
bool FctIsMacroNumber(u16 number);
/// Adds the number of leading non-null entries of a block table (at most 1024) to count;
/// true when the total is at most 1024.
bool FctCountDiagrammeBlocks(SBlocDiagramme* const* table, u32* count);
/// Exchange sort of the used entries of a block table by their block number, ascending.
void FctSortDiagrammeBlocks(SBlocDiagramme** table);
/// The live block that owns a compile record (found by the record's object id); null when none.
CFctBase* FctFindBlockOfRecord(const SBlocDiagramme* record);

class CFctGestFonction : public CBaseGestObjet, public IFctBlockOwner
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x20000018;
    /// Most blocks on one sheet (or in one macro).
    static constexpr u32 kMaxBlocksPerSheet = 255;
    /// Macro numbers cycle through 1 to this.
    static constexpr u8 kMaxMacroNumber = 64;
    /// Type code of instance library blocks, kept apart from the blocks.
    static constexpr TYPE_OBJET kTypeInstanceBlock = 0x2000000d;

    CFctGestFonction();
    /// Deletes every block and instance block, the diagram and the link records.
    ~CFctGestFonction() override;

    // ---- Stream ----

    /// The object part, then the body of the stream's purpose: in a file, the three counters,
    /// the ids of the instance and link containers, the blocks, the instance container and (in
    /// a ladder program) the links; in a payload, the link container its caller filled.
    bool Serialize(CBaseBuffer& stream) override;
    /// Removes the unknown blocks and those the limits refuse, takes the owner of every block,
    /// puts the instance blocks back and connects the links read; warns of links it could not
    /// connect.
    void ResolveAfterLoad(CBaseBuffer& stream) override;
    /// Takes the other's counters and instance list id, then its blocks (same pointers).
    void CopyFrom(const CBaseObjet& other) override;

    // ---- Blocks ----

    void SetOwner(IFctProjectDocument* document) { m_document = document; }
    IFctProjectDocument* GetDocument() const { return m_document; }
    /// The blocks in container order (elements that are not blocks are left out).
    std::vector<CFctBase*> GetBlocks() const;
    u32 GetBlockCount() const { return GetCount(); }
    /// Adds the block under the program's rules; the block's position (non-zero) or 0 when it
    /// was refused outright and stays the caller's. A block the rules refuse is added with a
    /// pending message that the next flush reports.
    virtual int AddBlock(CFctBase* block, bool giveNumber);
    /// Sets the block's owner to this manager and appends it, without rules.
    int AddPlain(CFctBase* block);
    /// Takes the block out (not deleted): it gives its type instance and library slots back
    /// and loses its owner; an instance block leaves the instance blocks.
    virtual void RemoveBlock(CFctBase* block);
    /// Every block with a pending message leaves the manager, reports its message in the list
    /// of removed functions and is deleted.
    void FlushPendingBlocks();
    /// Deletes every block and instance block.
    void DeleteAll() override;
    /// Takes blocks only (a stream may name any object as a member): null for another object.
    POSITION Add(CBaseObjet* object) override;
    void DeleteInstanceBlocks();
    const CBaseGestObjet& GetInstanceBlocks() const { return m_instanceBlocks; }

    virtual void AppendBlocksTo(CBaseGestObjet& container);
    /// Adds every block of that kind; nothing for a null container.
    virtual void CollectByKind(CBaseGestObjet* container, u32 kind);
    /// Adds every block of that type, inside macro instances too; nothing for null.
    void CollectByType(CBaseGestObjet* container, u16 type);
    /// The blocks of that type here and inside macro instances.
    u32 CountOfType(u16 type, const CFctBase* except = nullptr);

    // ---- Searches ----

    virtual CFctBase* FindInputOwner(const SBlocSource* record, u8* index);
    virtual CFctBase* FindOutputOwner(const SBlocLiens* record, u8* index);
    virtual CFctBase* FindSetpointOwner(const SBlocLiensConsigne* record, u8* index);
    virtual CFctBase* FindByNumber(u16 number, u16 mask);
    /// The first block whose number equals number under mask and, when kind is not 0, of that
    /// kind.
    CFctBase* FindByNumberMasked(u16 number, u16 mask, u32 kind) const;
    /// The first block of that type (any type for 0) whose upper-case label is text.
    CFctBase* FindByLabel(const std::string& text, u16 type) const;
    /// The instance block of that library type whose parameter 0 is the position.
    CFctBase* FindInstanceBlock(u16 type, s32 position) const;
    /// Removes from the set the blocks the user may not choose: a type the mode forbids or
    /// marks unavailable, the message block 87 without communication extension, a block of a
    /// hidden library.
    void FilterUnavailable(CBaseGestObjet& set) const;
    /// Removes and deletes the instance blocks the document no longer supports.
    void PurgeInstanceBlocks();
    CFctBase* FindBlockByInputSource(const SBlocSource* source, int& inputIndex) override;
    CFctBase* FindBlockByOutputLinks(const SBlocLiens* links, int& outputIndex) override;
    CFctBase* FindBlockBySetpointLinks(const SBlocLiensConsigne* links, int& index) override;

    // ---- Walks over the blocks ----

    virtual void ResetOutputValues();
    virtual void AdoptLiveValues();
    virtual int HasLiveValueChanges();
    virtual void SetCommentVisibleAll(bool visible);
    virtual void SetNumberVisibleAll(bool visible);
    void CollectWordOutputs(std::vector<SDescES>& list);
    void CollectWordOutputsOfType(std::vector<SDescES>& list, u16 type);
    /// Every block unlinks the input record from its outputs and setpoint outputs.
    void UnlinkFromAll(SBlocSource* link);
    /// Removes and deletes the records whose source output's name starts with "INV".
    void RemoveInvertedOutputLinks(CBaseGestObjet& links);
    /// Adds to result the graphics of every block whose label (its upper-case form) or comment
    /// holds the pattern, both upper-cased unless matchCase, as a whole word when wholeWord:
    /// its ladder cells for view kind 1, its block graphics otherwise. A macro instance is
    /// searched through its definition's blocks too. Nothing when result is null.
    void FindText(const std::string& pattern, CBaseGestObjet* result, bool matchCase,
                  bool wholeWord, int viewKind);
    /// AdaptToController of every block.
    void ResetAfterLoad();
    /// Every block redraws its graphics as a whole (Redraw with 3, 1).
    void RedrawAll();

    // ---- Links ----

    /// With link null: a CFctLien per link of every output and setpoint output, into the
    /// container (the link records when null), inside macro instances too when descend is
    /// set. With a link: the CFctLien of that link alone, and 1 as soon as a block's output
    /// list holds it.
    int CollectLinks(const SBlocSource* link, CBaseGestObjet* container, bool descend);
    /// Storing into a payload (not a file stream): the links that end at the block's inputs
    /// first to last go with the stream, as records that the block manager holding the block
    /// writes with its own link records when its record follows in the same payload. The
    /// manager's link records stay as they are.
    static void CarryInputLinks(const CFctBase& block, int firstInput, int lastInput,
                                CBaseBuffer& stream);
    /// Connects (or only disconnects) the pins each record names. Records naming a block or
    /// an input that is not there are counted in GetMissingLinkCount.
    void ApplyLinkRecords(const CBaseGestObjet& records, bool connect, u8 version);
    /// Links of the last ApplyLinkRecords that could not be connected.
    u32 GetMissingLinkCount() const { return m_missingLinks; }
    CBaseGestObjet& GetLinkRecords() { return m_linkRecords; }

    // ---- Numbering ----

    void RenumberBlocks();
    /// Finds a free block number from the next block number on; false after a full turn
    /// without one.
    bool NextFreeBlockNumber();
    /// Finds a free macro number (1 to 64) from the next macro number on; false after a full
    /// turn without one.
    bool NextFreeMacroNumber();
    u8 GetNextBlockNumber() const { return m_nextBlockNumber; }
    u8 GetNextMacroNumber() const { return m_nextMacroNumber; }
    u16 GetNextLinkLabel() const { return m_nextLinkLabel; }
    void SetNextBlockNumber(u8 number) { m_nextBlockNumber = number; }
    void SetNextMacroNumber(u8 number) { m_nextMacroNumber = number; }
    void SetNextLinkLabel(u16 label) { m_nextLinkLabel = label; }
    /// Stream id of the link record container read with the body; 0xFFFFFFFF for none.
    u32 GetLinkListId() const { return m_linkListId; }
    void SetLinkListId(u32 id) { m_linkListId = id; }

    // ---- Library slots ----

    /// Takes the slots of the block's library when it is the first of its type in the program;
    /// 0 (with the block's pending message when the slots are short) when they cannot be had.
    bool ReserveLibrarySlots(CFctBase* block);
    /// Gives the slots of the block's type back once no block of the type remains.
    void ReleaseLibrarySlots(CFctBase* block);

    // ---- Copies ----

    /// A new block of the same type and number holding the block's whole content
    /// (CFctBase::CopyContentFrom), whatever document is open; nothing is recorded for undo.
    static CFctBase* CloneBlock(CFctBase& block);
    /// Clones every block into the other manager; 0 at the first that fails or is refused.
    int CopyBlocksTo(CFctGestFonction& other);

    // ---- Bit users ----

    struct SBitUser
    {
        CBaseObjet* block = nullptr; ///< not owned
        u32 tag = 4;
    };
    using BitUserMap = std::unordered_map<u16, SBitUser>;
    /// The key of every input record (its move key) maps to its block.
    void RebuildBitUsers();
    void CopyBitUsersTo(BitUserMap& map, u32 tag) const;
    int FindBitUser(u16 key, CBaseObjet** block) const;
    int FindBitUserTag(u16 key, int* tag) const;

    // ---- Diagram ----

    SDiagramme* GetDiagramme() const { return m_diagramme.get(); }
    /// The 1024-entry block table; null without diagram.
    SBlocDiagramme** GetDiagrammeBlocks() const;
    /// 1 when a diagram exists or could be allocated (zero-filled when new), 0 without memory.
    int AllocDiagramme();
    void FreeDiagramme();
    /// Stores the record in the first null entry; 0 without diagram or when the table is full.
    int AddToDiagramme(SBlocDiagramme* record);
    /// Clears the entry of the holder's record and packs the table; 0 without diagram or
    /// holder, else 1 (found or not).
    int RemoveFromDiagramme(CFctBase* holder);
    int RemoveRecordFromDiagramme(const SBlocDiagramme* record);
    /// Clears the table and stores every block's record in container order; false when a
    /// record did not fit (the table is full) or there is no diagram.
    bool RebuildDiagrammeTable();
    /// One block per entry of the table, of the record's type, adopting the record, added
    /// without checks. Entries whose record cannot be adopted are freed.
    void BuildBlocksFromDiagramme();

protected:
    /// The manager's body after the object part.
    void SerializeBody(CBaseBuffer& stream);
    /// Releases the block's type instance and library slots (a removal or a flush).
    void ReleaseTypeInstance(CFctBase* block);

private:
    void ApplyLinkRecord(const CFctLien& record, bool connect, u8 version);
    void StoreFileBody(CBaseBuffer& stream);
    void LoadFileBody(CBaseBuffer& stream);
    /// The link records the stream carries for this manager join its own, those it holds
    /// already left out.
    void AddCarriedLinkRecords(CBaseBuffer& stream);
    void ResolveInstanceBlocks();
    void ResolveLinks(u8 version);
    bool IsBlockNumberUsed(u8 low) const;
    bool IsMacroNumberUsed(u8 high) const;
    bool TakeTypeInstance(CFctBase* block);

    CBaseGestObjet m_instanceBlocks;
    u32 m_instanceListId = 0;
    CBaseGestObjet m_linkRecords{true};
    u32 m_linkListId = 0xFFFFFFFF;
    u8 m_nextBlockNumber = 0;
    u8 m_nextMacroNumber = 1;
    u16 m_nextLinkLabel = 1;
    IFctProjectDocument* m_document = nullptr;
    BitUserMap m_bitUsers;
    std::unique_ptr<SDiagramme> m_diagramme;
    u32 m_missingLinks = 0;
    std::vector<const CFctBase*> m_instanceHolders; ///< blocks that took a mode-limit instance
};
