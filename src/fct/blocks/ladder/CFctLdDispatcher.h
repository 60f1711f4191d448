#pragma once

// The ladder grid block (type 159): a whole ladder program held in its parameter words, the
// rung count, the six cells of every rung and the records of the element kinds that the cell
// codes stand for. The compiler, the document and the cell graphics read and change the grid
// only through these operations.
//
// Words: 0 rung count R (low byte, at most 255), 1 record count (low byte), 2 .. 1 + 6R the
// cells rung after rung, then the records back to back (6 + n words each). Every position read
// from the words is checked: nothing is read or written past the stored parameters or word 2047.

#include "fct/diagram/IFctLadderGrid.h"
#include "fct/blocks/ladder/SLdElementRecord.h"
#include "fct/templates/CFctStandard.h"

class CFctLdDispatcher : public CFctStandard<159>, public IFctLadderGrid
{
public:
    static constexpr int kMaxWords = 2048;
    static constexpr int kMaxRungs = 255;
    static constexpr int kCoilColumn = 5;
    static constexpr u16 kCodeMask = 0x03FF;
    static constexpr u16 kCodeWire = 1;
    static constexpr u16 kNegated = 0x0400;
    static constexpr u16 kCompileFlags = 0x3000;
    /// What GetElementTable answers for a table it cannot take.
    static constexpr int kTooManyRecords = 86;

    CFctLdDispatcher();
    ~CFctLdDispatcher() override;

    /// Its letters: 16 for both symbols, no coil.
    static const SLdElementRecord& GetLetterPair();

    /// The base fix-ups, then TrimParams and the data types of the words, which a stream does
    /// not hold, given back from the layout; a grid whose words do not hold together is
    /// refused with a pending message, so that the load drops it.
    void PostLoad(CBaseBuffer& stream) override;
    /// The type's description, its 2048 parameter entries named after their position ("P1"
    /// for word 0): the names under which a stream stores the words and finds them again.
    /// 0 when the logic model has no description.
    int LoadModele() override;
    const IFctBitmap* GetBitmap() override { return nullptr; }
    const IFctBitmap* GetPictureBitmap(int) override { return nullptr; }
    const IFctBitmap* GetPictureBitmapOn(int) override { return nullptr; }
    int HasStatePicture(int) override { return 0; }
    int GetPictureCount() override { return 0; }
    /// No dialog.
    void OpenParameters(int) override {}

    // ---- Cells ----

    u8 GetRungCount() const;
    /// The cell word with bits 10 and 11 cleared; 0 outside the grid.
    u16 GetCell(int row, int column) const override;
    /// Sets (value true) or clears the flag bits.
    void SetCellFlags(int row, int column, u16 flags, bool value) override;
    /// word = (word AND NOT mask) OR value; nothing outside the grid.
    void SetCellBits(int row, int column, u16 mask, u16 value);
    void ClearCell(int row, int column);
    void SetLinkUp(int row, int column, bool flag);
    void SetLinkDown(int row, int column, bool flag);
    bool HasLinkUp(int row, int column) const;
    bool HasLinkDown(int row, int column) const;
    /// Code 1 for a wire, else 0; bits 10-15 kept.
    void SetCellWire(int row, int column, bool wire);
    bool IsWire(int row, int column) const;
    u16 GetCellCode(int row, int column) const;
    void SetNegated(int row, int column, bool flag);
    bool IsNegated(int row, int column) const;
    /// The element's contact; negated when the letter is the record's inverted symbol; code 0
    /// when no record holds the element. Bits 11-15 kept.
    void SetCellContact(int row, int column, s32 letter, u8 number);
    void SetCellCoil(int row, int column, s32 letter, u8 number, u8 kind);
    /// 0 when no record holds the element or the kind is not one of its coils.
    u16 GetCoilCode(s32 letter, u8 number, u8 kind) const;
    /// 1 with the element of the cell's code (letter, number, sub-index: 0 the contact, 1 + v
    /// the coil of kind v, and a copy of its record); 0 outside the grid or for no element.
    int DecodeCell(int row, int column, s32& letter, u8& number, u8* subIndex = nullptr,
                   SLdElementRecord* record = nullptr) const;
    /// 1 and the first cell (rung after rung) whose code is code; else 0 with both 0.
    int FindCellOfCode(u16 code, u8& row, u8& column) const;
    /// Recomputes bits 12-15 of every cell; returns the rung count.
    int NormaliseLinks();
    /// Fills the cells from another grid by element letter and number; the rungs past this
    /// grid's count are dropped.
    void CopyGridFrom(const CFctLdDispatcher& old);

    // ---- Records ----

    /// The rung count; the records move with the cells' end and every cell of the new rungs is
    /// cleared. False (nothing changed) past 255 rungs or when the records would not fit.
    bool SetRungCount(int count);
    /// The first word of the records.
    int GetRecordsStart() const;
    /// The word just past the last record that can be read whole.
    int GetRecordsEnd() const;
    /// False (record untouched) for a record that does not fit inside the stored words.
    bool ReadElementRecord(int position, SLdElementRecord& record) const;
    /// False (nothing written) when the record does not fit inside the 2048 words or has more
    /// than 20 coils.
    bool WriteElementRecord(int position, const SLdElementRecord& record);
    /// Reads the record and moves past it; the position becomes 0 at the end. False (position
    /// 0) when no record can be read there.
    bool ReadNextElementRecord(int& position, SLdElementRecord& record) const;
    /// 1 for the first record whose symbol or inverted symbol is letter and whose numbers hold
    /// number, the position left just past it (0 after the last); else 0.
    int FindElementRecord(s32 letter, u8 number, int& position, SLdElementRecord& record) const;
    /// Appends the record and counts it; the stored parameters end with it. False when it does
    /// not fit, 255 records are there already or the grid has no compile record.
    bool AddElementRecord(SLdElementRecord record);
    /// 0, or kTooManyRecords without writing past 50 records.
    int GetElementTable(SLdElementTable& table) const;
    /// The contact code (kind 0) or the first coil code (kind 4) of the element of key
    /// (letter << 8 | number) from the table alone; 0 for other kinds or an element no entry
    /// holds.
    static u16 ComputeElementCode(const SLdElementTable& table, u16 key, int kind);
    /// Frees the parameter entries past the parameter count; returns the parameter count.
    int TrimParams();
    /// True when the rung count, the records and their positions hold together.
    bool IsGridSound() const;

protected:
    /// The stored count of words, each entry made with its name.
    void OpenStoredParams(int count) override;

private:
    u16 Word(int i) const;
    /// Makes the entries up to end (exclusive) that are past the count, each with its name
    /// and a value; false when one cannot be made.
    bool OpenWords(int end);
    /// The data type of every stored word from the layout: 7 for the counts and the record
    /// fields, 8 for the cells and the base codes.
    void RestoreWordTypes();
    /// Writes word i with its data type, creating the entries up to it; false past 2047 or
    /// without compile record.
    bool PutWord(int i, u16 value, u32 dataType);
    bool IsInside(int row, int column) const;
    int CellWord(int row, int column) const { return 2 + 6 * row + column; }
    /// The code of the element's contact (coil -1) or coil; 0 when no record holds it.
    u16 FindElementCode(s32 letter, u8 number, int coil, bool* inverted) const;
    /// The end of the stored words: the parameter count, at most 2048.
    int StoredEnd() const;
};
