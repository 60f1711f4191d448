/*
 * Keeps a ladder program in one flat array of 16-bit words and translates between the codes in its
 * cells and elements given by letter and number. Reads go through Word and writes through PutWord,
 * which creates entries on demand. The rung count in word 0 fixes where the records begin, so
 * SetRungCount has to move them. Each record owns a run of codes from its base code;
 * FindElementCode turns an element into a code and DecodeCell goes the other way. Records must
 * therefore be added before contacts or coils are set.
 */
#include "fct/blocks/ladder/CFctLdDispatcher.h"

#include "app/IhmMessages.h"
#include "dll/DllAllocCallback.h"
#include "fct/core/FctLabels.h"
#include "shared/SModeleLogique.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

constexpr u32 kCountDataType = 7; ///< rung count, record count and record fields
constexpr u32 kCodeDataType = 8;  ///< cells and base codes
// The fixed words of a record, in order: symbol, inverted symbol, element count, first index
// character, base code, coil count. One word per coil follows.
constexpr int kRecordHeadWords = 6;
constexpr u16 kLinkBits = 0xC000;
// The bits CopyGridFrom carries over unchanged. Bit 10 is left out because SetCellContact and
// SetCellCoil work the negation out from the letter.
constexpr u16 kFlagBits = 0xF000;
constexpr unsigned kTextFunctionError = 37115;
constexpr unsigned kTextParamNotRead = 37114;

const SLdElementRecord kDispatcherLetters{16, 16, 0, {}, 0, 0, 0};

/// The first number of a record; -1 when its index character is none of the table's.
int FirstNumber(const SLdElementRecord& record)
{
    return FctLdIndexOfChar(static_cast<char>(record.firstIndexChar));
}

// Letter 0 is refused first, since a record without an inverted symbol holds 0 there and would
// match it. The numbers run from the first one for elementCount values: first 1 with 16 elements
// holds 1 to 16, not 17.
bool HoldsElement(const SLdElementRecord& record, s32 letter, int number)
{
    if (letter == 0 || (record.symbol != letter && record.invertedSymbol != letter))
    {
        return false;
    }
    const int first = FirstNumber(record);
    return first >= 0 && number >= first && number < first + record.elementCount;
}

// The stride from one record to the next; a record with 4 coils takes 10 words.
int RecordWords(const SLdElementRecord& record)
{
    return kRecordHeadWords + record.coilCount;
}

} // namespace

CFctLdDispatcher::CFctLdDispatcher() = default;

CFctLdDispatcher::~CFctLdDispatcher() = default;

const SLdElementRecord& CFctLdDispatcher::GetLetterPair()
{
    return kDispatcherLetters;
}

// The order matters: the base fills the words, the trim drops entries past the count, and the
// layout is checked before RestoreWordTypes walks it.
void CFctLdDispatcher::PostLoad(CBaseBuffer& stream)
{
    CFctBase::PostLoad(stream);
    TrimParams();
    // A message already pending is kept, not replaced by the grid's own, and the types are not
    // restored.
    if (GetPendingMessage() != nullptr)
    {
        return;
    }
    if (!IsGridSound())
    {
        std::string name;
        GetModelName(name);
        SetPendingMessage(
            IhmFormat(kTextFunctionError, {name, static_cast<int>(GetType()),
                                           IhmFormat(kTextParamNotRead, {GetParamName(1)})}));
        return;
    }
    RestoreWordTypes();
}

int CFctLdDispatcher::LoadModele()
{
    if (CFctStandard<159>::LoadModele() == 0)
    {
        return 0;
    }
    static_assert(kMaxWords <= kModelMaxParams);
    // OpenWords points the entries' names into this table, so all 2048 names must exist before any
    // word is opened.
    for (int i = 0; i < kMaxWords; ++i)
    {
        SModeleParam& entry = s_modele->params[i];
        std::snprintf(entry.name, sizeof entry.name, "P%d", i + 1);
    }
    return 1;
}

void CFctLdDispatcher::OpenStoredParams(int count)
{
    SBlocDiagramme* record = GetBlocDiagramme();
    const int words = std::clamp(count, 0, kMaxWords);
    if (record != nullptr && OpenWords(words))
    {
        // OpenWords only raises the count, so it is set here as well for the case where more
        // entries were already open.
        record->paramCount = static_cast<u16>(words);
    }
}

void CFctLdDispatcher::RestoreWordTypes()
{
    SBlocDiagramme* record = GetBlocDiagramme();
    if (record == nullptr)
    {
        return;
    }
    const int end = StoredEnd();
    // The cells may be cut short by the stored count, so the loop stops at whichever end comes
    // first.
    const int cellsEnd = std::min(GetRecordsStart(), end);
    for (int i = 0; i < cellsEnd; ++i)
    {
        record->params[i].dataType = i < 2 ? kCountDataType : kCodeDataType;
    }
    SLdElementRecord element;
    for (int position = GetRecordsStart(); position != 0;)
    {
        // ReadNextElementRecord moves the position on, or sets it to 0 after the last record, so
        // the start of this record is saved first.
        const int at = position;
        if (!ReadNextElementRecord(position, element))
        {
            break;
        }
        for (int w = 0; w < RecordWords(element); ++w)
        {
            // Field 4 is the base code, the one record field typed like the cells.
            record->params[at + w].dataType = w == 4 ? kCodeDataType : kCountDataType;
        }
    }
}

// ---- Words ----

int CFctLdDispatcher::StoredEnd() const
{
    return std::min<int>(GetParamCount(), kMaxWords);
}

// An index outside 0 to 2047 reads as 0, which callers then take as an empty cell or a zero count.
// The parameter is cut to its low 16 bits.
u16 CFctLdDispatcher::Word(int i) const
{
    if (i < 0 || i >= kMaxWords)
    {
        return 0;
    }
    return static_cast<u16>(GetParam(i) & 0xFFFF);
}

// Extends the array, never shrinks it; an end at or below the count changes nothing. On a failed
// allocation the entries made so far stay and are counted.
bool CFctLdDispatcher::OpenWords(int end)
{
    SBlocDiagramme* record = GetBlocDiagramme();
    const SModeleLogique* model = GetModele();
    if (record == nullptr || end > kMaxWords)
    {
        return false;
    }
    // Entries past the count (trimmed, or never stored by the file) are made on demand, so that
    // a record added after a trim or a load is kept. Like every block's, the names point into
    // the description, which names all the words.
    while (record->paramCount < end)
    {
        SBlocPort& port = record->params[record->paramCount];
        // An entry that still has its value is reused, so nothing is allocated twice for it.
        if (port.value == nullptr)
        {
            port.value = static_cast<SBlocValeur*>(DllAllocCallback(sizeof(SBlocValeur)));
            if (port.value == nullptr)
            {
                return false;
            }
            port.value->state = kForceCreated;
        }
        port.name =
            model != nullptr ? const_cast<char*>(model->params[record->paramCount].name) : nullptr;
        // Counted only once value and name are set, so every entry counted here is complete.
        ++record->paramCount;
    }
    return true;
}

// Writing past the count also opens every entry in between, because the count must cover a gapless
// run. Writing word 20 when 10 are stored makes entries 10 to 20.
bool CFctLdDispatcher::PutWord(int i, u16 value, u32 dataType)
{
    if (i < 0 || i >= kMaxWords || !OpenWords(i + 1))
    {
        return false;
    }
    SBlocPort& port = GetBlocDiagramme()->params[i];
    port.dataType = dataType;
    port.value->programmed = value;
    return true;
}

// The value is freed but the name is only forgotten, as it belongs to the description. Clearing
// the value pointer matters: OpenWords tests it to decide whether to allocate again.
int CFctLdDispatcher::TrimParams()
{
    SBlocDiagramme* record = GetBlocDiagramme();
    if (record == nullptr)
    {
        return GetParamCount();
    }
    for (int i = record->paramCount; i < kMaxWords; ++i)
    {
        SBlocPort& port = record->params[i];
        port.name = nullptr;
        DllFreeCallback(port.value);
        port.value = nullptr;
    }
    return GetParamCount();
}

// ---- Cells ----

u8 CFctLdDispatcher::GetRungCount() const
{
    // The low byte limits the grid to 255 rungs, whose cells end at word 1531, so the cells
    // themselves always fit in the 2048 words.
    return static_cast<u8>(Word(0) & 0xFF);
}

bool CFctLdDispatcher::IsInside(int row, int column) const
{
    return row >= 0 && row < GetRungCount() && column >= 0 && column < kColumns;
}

u16 CFctLdDispatcher::GetCell(int row, int column) const
{
    // Bit 10, the negation, is removed here too, so code that needs it must read the raw word as
    // IsNegated and DecodeCell do.
    return IsInside(row, column) ? static_cast<u16>(Word(CellWord(row, column)) & ~0x0C00) : 0;
}

void CFctLdDispatcher::SetCellFlags(int row, int column, u16 flags, bool value)
{
    SetCellBits(row, column, flags, value ? flags : 0);
}

// The value is not limited to the mask: bits outside it are added to the word. CopyGridFrom relies
// on this with a mask of 0. Bits outside both keep their state, including 10 and 11, since the raw
// word is used.
void CFctLdDispatcher::SetCellBits(int row, int column, u16 mask, u16 value)
{
    if (IsInside(row, column))
    {
        const int i = CellWord(row, column);
        PutWord(i, static_cast<u16>((Word(i) & ~mask) | value), kCodeDataType);
    }
}

void CFctLdDispatcher::ClearCell(int row, int column)
{
    if (IsInside(row, column))
    {
        PutWord(CellWord(row, column), 0, kCodeDataType);
    }
}

void CFctLdDispatcher::SetLinkUp(int row, int column, bool flag)
{
    SetCellFlags(row, column, kLinkUp, flag);
}

void CFctLdDispatcher::SetLinkDown(int row, int column, bool flag)
{
    SetCellFlags(row, column, kLinkDown, flag);
}

bool CFctLdDispatcher::HasLinkUp(int row, int column) const
{
    return (GetCell(row, column) & kLinkUp) != 0;
}

bool CFctLdDispatcher::HasLinkDown(int row, int column) const
{
    return (GetCell(row, column) & kLinkDown) != 0;
}

void CFctLdDispatcher::SetCellWire(int row, int column, bool wire)
{
    SetCellBits(row, column, kCodeMask, wire ? kCodeWire : 0);
}

bool CFctLdDispatcher::IsWire(int row, int column) const
{
    return GetCellCode(row, column) == kCodeWire;
}

u16 CFctLdDispatcher::GetCellCode(int row, int column) const
{
    return GetCell(row, column) & kCodeMask;
}

void CFctLdDispatcher::SetNegated(int row, int column, bool flag)
{
    SetCellFlags(row, column, kNegated, flag);
}

bool CFctLdDispatcher::IsNegated(int row, int column) const
{
    return IsInside(row, column) && (Word(CellWord(row, column)) & kNegated) != 0;
}

// Each element takes one code for its contact and then one per coil. With base code 2, first
// number 1 and 4 coils, element 3 has contact code 2 + 2 * 5 = 12 and coil 0 has 13. The result 0
// means not found, and inverted is then left untouched, so callers set it beforehand.
u16 CFctLdDispatcher::FindElementCode(s32 letter, u8 number, int coil, bool* inverted) const
{
    SLdElementRecord record;
    int position = 0;
    if (!FindElementRecord(letter, number, position, record))
    {
        return 0;
    }
    if (coil >= record.coilCount)
    {
        return 0;
    }
    const int code = record.baseCode + (number - FirstNumber(record)) * (record.coilCount + 1) +
                     (coil >= 0 ? 1 + coil : 0);
    // A larger code would spill into the negation and link bits of the cell word.
    if (code > kCodeMask)
    {
        return 0;
    }
    if (inverted != nullptr)
    {
        *inverted = record.invertedSymbol != 0 && letter == record.invertedSymbol;
    }
    return static_cast<u16>(code);
}

// When no record holds the element, the code is 0 and the cell loses its old element and negation
// but keeps its links.
void CFctLdDispatcher::SetCellContact(int row, int column, s32 letter, u8 number)
{
    bool inverted = false;
    const u16 code = FindElementCode(letter, number, -1, &inverted);
    SetCellBits(row, column, kCodeMask | kNegated, code | (inverted ? kNegated : 0));
}

void CFctLdDispatcher::SetCellCoil(int row, int column, s32 letter, u8 number, u8 kind)
{
    bool inverted = false;
    const u16 code = FindElementCode(letter, number, kind, &inverted);
    SetCellBits(row, column, kCodeMask | kNegated, code | (inverted ? kNegated : 0));
}

u16 CFctLdDispatcher::GetCoilCode(s32 letter, u8 number, u8 kind) const
{
    return FindElementCode(letter, number, kind, nullptr);
}

// Reverses FindElementCode by looking for the record whose run of codes contains the cell's code.
// With base code 2, first number 1 and 4 coils, code 13 gives k = 11 / 5 = 2, so number 3, and
// sub-index 13 - 10 - 2 = 1, the coil of kind 0. The outputs are written only on success.
int CFctLdDispatcher::DecodeCell(int row, int column, s32& letter, u8& number, u8* subIndex,
                                 SLdElementRecord* record) const
{
    if (!IsInside(row, column))
    {
        return 0;
    }
    const u16 word = Word(CellWord(row, column));
    const int code = word & kCodeMask;
    // Code 0 is an empty cell and 1 a wire; neither stands for an element.
    if (code < 2)
    {
        return 0;
    }
    SLdElementRecord candidate;
    int position = GetRecordsStart();
    while (position != 0 && ReadNextElementRecord(position, candidate))
    {
        const int span = candidate.elementCount * (candidate.coilCount + 1);
        if (code < candidate.baseCode || code >= candidate.baseCode + span)
        {
            // The position has already moved to the next record, or to 0 after the last, so
            // skipping this one cannot loop forever.
            continue;
        }
        const int first = FirstNumber(candidate);
        if (first < 0)
        {
            return 0;
        }
        const int k = (code - candidate.baseCode) / (candidate.coilCount + 1);
        letter = (word & kNegated) != 0 ? candidate.invertedSymbol : candidate.symbol;
        number = static_cast<u8>(first + k);
        if (subIndex != nullptr)
        {
            *subIndex =
                candidate.coilCount == 0
                    ? 0
                    : static_cast<u8>(code - k * (candidate.coilCount + 1) - candidate.baseCode);
        }
        if (record != nullptr)
        {
            *record = candidate;
        }
        return 1;
    }
    return 0;
}

// Searching for code 0 finds the first empty cell. The return value is needed to tell a match at
// row 0, column 0 from no match.
int CFctLdDispatcher::FindCellOfCode(u16 code, u8& row, u8& column) const
{
    const int rungs = GetRungCount();
    for (int r = 0; r < rungs; ++r)
    {
        for (int c = 0; c < kColumns; ++c)
        {
            if (GetCellCode(r, c) == code)
            {
                row = static_cast<u8>(r);
                column = static_cast<u8>(c);
                return 1;
            }
        }
    }
    row = 0;
    column = 0;
    return 0;
}

// Rebuilds the top four bits from the cell's own links and whether it and its right neighbour are
// occupied. Neighbours are judged by their code bits, which stay unchanged, so the order in which
// cells are visited does not affect the result.
int CFctLdDispatcher::NormaliseLinks()
{
    const int rungs = GetRungCount();
    for (int c = 0; c < kColumns; ++c)
    {
        for (int r = 0; r < rungs; ++r)
        {
            const int i = CellWord(r, c);
            const u16 word = Word(i);
            const bool occupied = (word & kCodeMask) != 0;
            // The coil column is the last one, so it has no right neighbour.
            const bool rightOccupied = c < kCoilColumn && GetCellCode(r, c + 1) != 0;
            const bool down = (word & kLinkDown) != 0;
            const bool up = (word & kLinkUp) != 0;
            u16 bits = 0;
            if (occupied)
            {
                // The contributions add up: an occupied cell with a link down and an occupied
                // right neighbour gets 0x6000 | 0x3000 = 0x7000.
                bits |= down ? 0x6000 : 0;
                bits |= up ? 0xA000 : 0;
                bits |= rightOccupied ? 0x3000 : 0;
            }
            else if (rightOccupied)
            {
                bits |= down ? 0x5000 : 0;
                bits |= up ? 0x9000 : 0;
            }
            else
            {
                // With nothing here or to the right, a single link sets both top bits, so the line
                // runs through the cell. On the first rung a link down, and on the last rung a
                // link up, sets just one of them.
                if (down)
                {
                    bits |= r == 0 ? 0x4000 : 0xC000;
                }
                if (up)
                {
                    bits |= r == rungs - 1 ? 0x8000 : 0xC000;
                }
            }
            PutWord(i, static_cast<u16>((word & 0x0FFF) | bits), kCodeDataType);
        }
    }
    return rungs;
}

// Codes are not copied as numbers, because the same element can have another base code in this
// grid's records. Each cell is decoded with the old records and encoded with the new ones, so this
// grid's records must be in place first.
void CFctLdDispatcher::CopyGridFrom(const CFctLdDispatcher& old)
{
    const int rows = std::min(GetRungCount(), old.GetRungCount());
    for (int r = 0; r < rows; ++r)
    {
        for (int c = 0; c < kColumns; ++c)
        {
            s32 letter = 0;
            u8 number = 0;
            u8 subIndex = 0;
            const bool element = old.DecodeCell(r, c, letter, number, &subIndex) != 0;
            if (element && subIndex != 0)
            {
                // DecodeCell counts the contact as 0 and coils from 1, while SetCellCoil counts
                // coils from 0.
                SetCellCoil(r, c, letter, number, static_cast<u8>(subIndex - 1));
            }
            else if (element)
            {
                SetCellContact(r, c, letter, number);
            }
            const u16 oldWord = old.GetCell(r, c);
            u16 extra = oldWord & kFlagBits;
            if (!element && (oldWord & kCodeMask) == kCodeWire)
            {
                extra |= kCodeWire;
            }
            // A mask of 0 clears nothing, so bits already set in this grid remain. SetRungCount
            // leaves the cells cleared for this.
            SetCellBits(r, c, 0, extra);
        }
    }
}

// ---- Records ----

int CFctLdDispatcher::GetRecordsStart() const
{
    // Depends on the current word 0: 3 rungs put the records at word 20, 4 rungs at word 26.
    return 2 + 6 * GetRungCount();
}

bool CFctLdDispatcher::ReadElementRecord(int position, SLdElementRecord& record) const
{
    const int end = StoredEnd();
    // Refuses the two count words and makes sure the whole head is stored before the coil count is
    // read from it.
    if (position < 2 || position + kRecordHeadWords > end)
    {
        return false;
    }
    const u16 coilCount = Word(position + 5);
    // The full word is compared before it is narrowed to a byte; otherwise 257 would pass as 1.
    // The limit also keeps the copy inside coilChars.
    if (coilCount > kLdMaxCoils || position + kRecordHeadWords + coilCount > end)
    {
        return false;
    }
    record = SLdElementRecord{};
    record.symbol = Word(position);
    record.invertedSymbol = Word(position + 1);
    record.elementCount = static_cast<u8>(Word(position + 2));
    record.firstIndexChar = static_cast<u8>(Word(position + 3));
    record.baseCode = Word(position + 4);
    record.coilCount = static_cast<u8>(coilCount);
    for (int v = 0; v < coilCount; ++v)
    {
        record.coilChars[v] = Word(position + kRecordHeadWords + v);
    }
    return true;
}

bool CFctLdDispatcher::WriteElementRecord(int position, const SLdElementRecord& record)
{
    if (position < 2 || record.coilCount > kLdMaxCoils ||
        position + RecordWords(record) > kMaxWords || GetBlocDiagramme() == nullptr)
    {
        return false;
    }
    const u16 head[kRecordHeadWords] = {static_cast<u16>(record.symbol),
                                        static_cast<u16>(record.invertedSymbol),
                                        record.elementCount,
                                        record.firstIndexChar,
                                        record.baseCode,
                                        record.coilCount};
    for (int w = 0; w < kRecordHeadWords; ++w)
    {
        if (!PutWord(position + w, head[w], w == 4 ? kCodeDataType : kCountDataType))
        {
            return false;
        }
    }
    for (int v = 0; v < record.coilCount; ++v)
    {
        if (!PutWord(position + kRecordHeadWords + v, static_cast<u16>(record.coilChars[v]),
                     kCountDataType))
        {
            return false;
        }
    }
    return true;
}

// Found by walking, since no end is stored. The walk stops early at a record that cannot be read,
// so the result covers fewer records than word 1 says in that case.
int CFctLdDispatcher::GetRecordsEnd() const
{
    const int count = Word(1) & 0xFF;
    int position = GetRecordsStart();
    SLdElementRecord record;
    for (int k = 0; k < count && ReadElementRecord(position, record); ++k)
    {
        position += RecordWords(record);
    }
    return position;
}

// Position 0 can serve as the end mark because word 0 is the rung count and no record starts
// before word 2. The record just read is valid even when the position comes back as 0, so loops
// must use it before testing the position.
bool CFctLdDispatcher::ReadNextElementRecord(int& position, SLdElementRecord& record) const
{
    const int end = GetRecordsEnd();
    if (position < GetRecordsStart() || position >= end || !ReadElementRecord(position, record))
    {
        position = 0;
        return false;
    }
    position += RecordWords(record);
    if (position >= end)
    {
        position = 0;
    }
    return true;
}

int CFctLdDispatcher::FindElementRecord(s32 letter, u8 number, int& position,
                                        SLdElementRecord& record) const
{
    SLdElementRecord candidate;
    int walk = GetRecordsStart();
    while (walk != 0 && ReadNextElementRecord(walk, candidate))
    {
        if (HoldsElement(candidate, letter, number))
        {
            position = walk;
            record = candidate;
            return 1;
        }
    }
    return 0;
}

// Checks that the cells and every counted record lie within the stored words and that no record's
// codes pass 1023. Base code 2 with 16 elements of 4 coils ends at 2 + 80 = 82, well under the
// limit of 1024.
bool CFctLdDispatcher::IsGridSound() const
{
    const int count = Word(1) & 0xFF;
    int position = GetRecordsStart();
    if (position > StoredEnd())
    {
        return false;
    }
    SLdElementRecord record;
    for (int k = 0; k < count; ++k)
    {
        if (!ReadElementRecord(position, record) ||
            record.baseCode + record.elementCount * (record.coilCount + 1) > kCodeMask + 1)
        {
            return false;
        }
        position += RecordWords(record);
    }
    return true;
}

// All checks come before the first write, so a refusal leaves the grid as it was. The cells are
// lost on success; a caller that wants them copies them from another grid with CopyGridFrom.
bool CFctLdDispatcher::SetRungCount(int count)
{
    if (count < 0 || count > kMaxRungs || GetBlocDiagramme() == nullptr)
    {
        return false;
    }
    // The records start right after the cells: keep them and move them with the cells' end.
    std::vector<SLdElementRecord> records;
    SLdElementRecord record;
    for (int position = GetRecordsStart();
         position != 0 && ReadNextElementRecord(position, record);)
    {
        records.push_back(record);
    }
    // The new total is worked out in advance: 10 rungs and one record with 4 coils need 2 + 60 +
    // 10 = 72 words.
    int end = 2 + 6 * count;
    for (const SLdElementRecord& kept : records)
    {
        end += RecordWords(kept);
    }
    if (end > kMaxWords)
    {
        return false;
    }
    const bool hadRecords = (Word(1) & 0xFF) != 0;
    PutWord(0, static_cast<u16>(count), kCountDataType);
    // Word 0 now holds the new count, so this is the new start. Old and new places may overlap,
    // which is harmless because the records are written from the copies.
    int position = GetRecordsStart();
    for (const SLdElementRecord& kept : records)
    {
        WriteElementRecord(position, kept);
        position += RecordWords(kept);
    }
    for (int r = 0; r < count; ++r)
    {
        for (int c = 0; c < kColumns; ++c)
        {
            ClearCell(r, c);
        }
    }
    if (hadRecords)
    {
        // The count becomes the number of records actually read, and the stored words end with the
        // last of them, which drops leftovers when the grid shrinks.
        PutWord(1, static_cast<u16>(records.size()), kCountDataType);
        SetParamCount(static_cast<u16>(end));
        TrimParams();
    }
    return true;
}

// The base code is stored as the caller gives it. The soundness check first ensures that
// GetRecordsEnd really lies past every counted record, so no existing one is overwritten.
bool CFctLdDispatcher::AddElementRecord(SLdElementRecord record)
{
    const int count = Word(1) & 0xFF;
    if (GetBlocDiagramme() == nullptr || count >= 255 || record.coilCount > kLdMaxCoils ||
        !IsGridSound())
    {
        return false;
    }
    const int position = GetRecordsEnd();
    const int end = position + RecordWords(record);
    if (end > kMaxWords || !WriteElementRecord(position, record))
    {
        return false;
    }
    // Counted after the write, so a record that failed halfway is never counted.
    PutWord(1, static_cast<u16>(count + 1), kCountDataType);
    SetParamCount(static_cast<u16>(end));
    // The entries past the new end are no longer stored: free them now rather than leave them
    // to a later trim.
    TrimParams();
    return true;
}

int CFctLdDispatcher::GetElementTable(SLdElementTable& table) const
{
    const int count = Word(1) & 0xFF;
    if (count > kLdMaxElementTableEntries)
    {
        return kTooManyRecords;
    }
    // Filled locally and copied at the end, so the caller's table is untouched on failure.
    SLdElementTable result;
    result.count = static_cast<u8>(count);
    int position = GetRecordsStart();
    SLdElementRecord record;
    for (int k = 0; k < count; ++k)
    {
        if (!ReadElementRecord(position, record))
        {
            return kTooManyRecords;
        }
        result.entries[k] = {record.symbol, record.invertedSymbol, record.elementCount,
                             record.firstIndexChar, record.coilCount};
        position += RecordWords(record);
    }
    table = result;
    return 0;
}

// Assumes codes handed out without gaps from 2, in table order, so it agrees with FindElementCode
// only for records whose base codes were assigned that way. If an entry of 16 coilless elements
// comes first, number 3 of an entry with first number 1 and 4 coils gets 5 * 2 + 16 + 2 = 28 for
// the contact and 29 for the first coil.
u16 CFctLdDispatcher::ComputeElementCode(const SLdElementTable& table, u16 key, int kind)
{
    if (kind != 0 && kind != 4)
    {
        return 0;
    }
    const s32 letter = (key >> 8) & 0x7F;
    const int number = key & 0xFF;
    int sum = 0;
    for (int j = 0; j < std::min<int>(table.count, kLdMaxElementTableEntries); ++j)
    {
        const SLdElementTable::Entry& entry = table.entries[j];
        const int first = FctLdIndexOfChar(static_cast<char>(entry.firstIndexChar));
        if (entry.symbol == letter && first >= 0 && number >= first &&
            number < first + entry.elementCount)
        {
            return static_cast<u16>((entry.coilCount + 1) * (number - first) + sum +
                                    (kind == 0 ? 2 : 3));
        }
        // Skips all the codes of an entry that does not match, contacts and coils alike.
        sum += entry.elementCount * (entry.coilCount + 1);
    }
    return 0;
}
