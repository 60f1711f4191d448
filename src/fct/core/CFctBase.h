#pragma once

// The abstract base of every block of a program diagram: built-in FBD blocks and ladder
// elements, macro instances, library blocks, unknown blocks and message blocks. A block ties its
// type's description (SModeleLogique, shared by the type), its own compile record
// (SBlocDiagramme, owned), its display settings (comment, visibility flags, custom picture) and
// its graphics, which subscribe to it and are told of its changes.
//
// Note: GetType() here is the block type number (u16); the object type code of CBaseObjet is
// reached as CBaseObjet::GetType() and is kTypeFctBlock for every block.

#include "base/BaseTypes.h"
#include "base/CBaseObjet.h"
#include "fct/core/SDescES.h"
#include "fct/core/SFctLinkEnds.h"
#include "shared/SBlocDiagramme.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CBaseAbonne;
class CBaseBuffer;
class CBaseGestObjet;
class CGfxFonction;
class CWarning;
class IFctBitmap;
class IFctBlockOwner;
class IFctDrawSurface;
class IFctEditingDocument;
class IFctParamPage;
class IFctValuePage;
class IFctPicture;
class IParamPage;
struct FCTMET_DES_PARAM;
struct SBlocLettres;
struct SBlocValeurs;
struct SFctCommonPage;
struct SModeleLogique;

class CFctBase : public CBaseObjet
{
public:
    /// Longest pin or parameter name a stream may give (names are description keys of at most
    /// 47 characters and link labels).
    static constexpr u32 kMaxStoredNameLength = 255;

    CFctBase();
    CFctBase(const CFctBase&) = delete;
    CFctBase& operator=(const CFctBase&) = delete;
    /// Frees the compile record, the pending message and the own bitmap, and leaves the custom
    /// picture's users. The derived layers first take the block out of its manager.
    ~CFctBase() override;

    // ---- Virtual operations, in the order of the block's interface ----

    /// The block's part of a stream, then SerializeExtra; returns true.
    bool Serialize(CBaseBuffer& stream) override;
    /// Runs PostLoad once the whole stream is read.
    void ResolveAfterLoad(CBaseBuffer& stream) final;
    /// Fix-ups after a load: nothing while a message is pending; family-1 blocks are converted
    /// by the readers of old formats.
    virtual void PostLoad(CBaseBuffer& stream);
    /// The block type number.
    virtual u16 GetType() const = 0;
    virtual void OpenParameters(int pictureIndex);
    virtual void OpenValues(int pictureIndex);
    /// Adds the block's warnings before a compile; 1 when it added none.
    virtual int CheckForCompile(std::vector<CWarning>& warnings);
    /// Clears what the project's controller does not support; 1 when something changed.
    virtual int AdaptToController(int argument);
    /// The letter record of a ladder element; null for other blocks.
    virtual const SBlocLettres* GetLadderLetters() const;
    virtual const IFctBitmap* GetBitmap() = 0;
    /// Picture index of the type (255: the block's own bitmap).
    virtual const IFctBitmap* GetPictureBitmap(int index) = 0;
    virtual const IFctBitmap* GetPictureBitmapOn(int index) = 0;
    virtual int HasStatePicture(int index) = 0;
    virtual int GetPictureCount() = 0;
    /// The picture index in use, 255 for a custom picture.
    virtual int GetIconMode() = 0;
    /// The catalogue name of the type.
    virtual std::string GetName() = 0;
    virtual std::string GetDescription(int index) = 0;
    /// The text of picture choice index; the description in the base.
    virtual std::string GetChoiceText(int index);
    /// Data of the block class after the block part of a stream.
    virtual void SerializeExtra(CBaseBuffer& stream);
    virtual void SetKind(u32 kind) = 0;
    virtual u32 GetKind() const;
    /// Tells the graphics that the display settings changed.
    virtual void NotifyChanged();
    /// -1 does nothing and returns -1; else sends event 14 with |mode| (one byte) to the block
    /// graphics and returns the mode sent.
    virtual int SetIconMode(int mode);
    /// Loads the type's description once; 1 when loaded.
    virtual int LoadModele() = 0;
    virtual void FreeModele() = 0;
    /// Description counts, 0 without description, never above the record's tables.
    virtual u8 GetInputCount() const;
    virtual u8 GetOutputCount() const;
    virtual u16 GetModelParamCount() const;
    virtual u8 GetSetpointCount() const;
    /// Data type and name key of a description entry; 0 and empty past the count or without
    /// description.
    virtual u32 GetInputDataType(int i) const;
    virtual u32 GetOutputDataType(int i) const;
    virtual u32 GetSetpointDataType(int i) const;
    virtual std::string GetInputName(int i) const;
    virtual std::string GetOutputName(int i) const;
    virtual std::string GetParamName(int i) const;
    virtual std::string GetSetpointName(int i) const;
    /// The description's name; empty without description.
    virtual void GetModelName(std::string& out);
    virtual int GetParamDefault(int i) const;
    virtual int GetSetpointDefault(int i) const;
    /// The description's block-library version bytes (+126911 to first, +126913 to second,
    /// +126912 to third); 0 without description.
    virtual void GetModelVersion(u8* first, u8* second, u8* third) const;
    /// The symbol text of one of the block's word pins and its value-kind code; "?" and 0 in
    /// the base.
    virtual int GetSymbol(const SDescES& pin, std::string& out);
    /// For an output or setpoint output, the number of its pin code; 0 otherwise.
    virtual int GetPinNumber(const SDescES& pin) const;
    /// Fills a zero-filled compile record from the description; 0 when an allocation failed.
    virtual int InitBlocDiagramme();
    /// The input has a source output or setpoint output.
    virtual int IsInputLinked(int i) const;
    virtual void GetValueRange(int index, s16* minimum, s16* maximum);
    virtual void GetPinValueRange(int index, s16* minimum, s16* maximum);
    /// Keeps the type's three catalogue texts; nothing in the base.
    virtual void SetCatalogueTexts(const std::string& text, const std::string& inputNames,
                                   const std::string& outputNames);
    /// A summary of the parameters: text 38129 in the base.
    virtual void GetParamText(std::string& out);
    /// The text of the preview drawn inside the block; empty in the base.
    virtual void GetPreviewText(std::string& out);
    /// The size of the block's own drawing under it (the LCD preview of the display blocks);
    /// an empty rectangle in the base.
    virtual void MeasurePreview(IFctDrawSurface& dc, RECT& rect);
    /// Draws that drawing in the place the caller gives: its top-left corner, and for the
    /// drawings that stretch, the right edge they reach at least; nothing in the base.
    virtual void DrawPreview(IFctDrawSurface& dc, const RECT& place);
    virtual void FreeBlocDiagramme();
    /// Stores the setpoint output's record as input i's source; returns what is stored (null
    /// when input i has no source record).
    virtual SBlocLiensConsigne* SetInputSourceSetpoint(SBlocLiensConsigne* link, int i);
    virtual SBlocLiens* SetInputSourceOutput(SBlocLiens* link, int i);
    /// Appends the input's source record to output i's list; 0 when the list is full (64
    /// links) or output i has no record, 1 when added. A refused link must be undone on the
    /// input and refused to the user by the caller.
    [[nodiscard]] virtual int AddOutputLink(SBlocSource* link, int i);
    [[nodiscard]] virtual int AddSetpointLink(SBlocSource* link, int i);
    /// Input: clears its source and frees its name. Output or setpoint output: removes the
    /// link from its list and frees the pin's name once the list is empty.
    virtual void Unlink(int i, int pinKind, SBlocSource* link);
    /// Removes the block with its label and message when a message is pending.
    virtual void FlushPendingMessage();
    /// The label of a pin for display.
    virtual void GetInputLabel(int i, std::string& out);
    virtual void GetOutputLabel(int i, std::string& out);
    virtual void GetOutputLabelAlt(int i, std::string& out);
    virtual void GetSetpointLabel(int i, std::string& out);
    /// The type's pin-name lists of the text catalogue; nothing in the base.
    virtual void GetInputNameList(std::string& out);
    virtual void GetOutputNameList(std::string& out);
    /// Appends {block, index, 0} for every word output and {block, index, 2} for every word
    /// setpoint output.
    virtual void CollectWordOutputs(std::vector<SDescES>& list);
    /// The type's description, null when not loaded.
    virtual const SModeleLogique* GetModele() const = 0;
    /// Pins of a picture-shaped block; nothing in the base.
    virtual void CreatePicturePins(CGfxFonction* graphic);

    // ---- Number, display settings, owner ----

    u16 GetNumber() const;
    /// Stores the number in the record and tells the block-number graphics (event 10).
    void SetNumber(u16 number);
    u8 GetMacroNumber() const { return static_cast<u8>(GetNumber() >> 8); }
    const std::string& GetComment() const { return m_comment; }
    void SetComment(const std::string& comment) { m_comment = comment; }
    bool IsCommentEmpty() const { return m_comment.empty(); }
    bool IsCommentVisible() const { return m_commentVisible; }
    void SetCommentVisible(bool visible) { m_commentVisible = visible; }
    bool IsNumberVisible() const { return m_numberVisible; }
    void SetNumberVisible(bool visible) { m_numberVisible = visible; }
    IFctBlockOwner* GetOwner() const { return m_owner; }
    void SetOwner(IFctBlockOwner* owner) { m_owner = owner; }
    /// Keeps the first reason given; returns the pending message.
    const std::string& SetPendingMessage(const std::string& text);
    /// The pending message, null when none.
    const std::string* GetPendingMessage() const { return m_pendingMessage.get(); }
    IFctPicture* GetPicture() const { return m_picture; }
    /// Shows a picture of the document's picture store (null: none), registering the block as
    /// one of its users, with its own 36 x 36 rendering.
    void SetPicture(IFctPicture* picture, std::unique_ptr<IFctBitmap> ownBitmap);
    const IFctBitmap* GetOwnBitmap() const { return m_ownBitmap.get(); }

    // ---- Kind and pin tests ----

    bool IsLadderElement() const;
    /// Not a ladder element and the number has a non-zero high byte.
    bool IsInMacro() const;
    int CountBitInputs() const;
    int CountBitOutputs() const;
    /// Index of the n-th bit pin among inputs (kind 1) or outputs (kind 0); 0 when fewer.
    int FindNthBitPin(int pinKind, int n) const;
    bool HasInputOfType3() const;
    /// The description's data type of a pin; 0 for another kind.
    u32 GetPinDataType(int pinKind, int i) const;
    /// The description's connection text ("TOR", "S16", ...); empty without description.
    std::string GetModelConnectionText() const;
    /// Unsubscribes the subscriber, then deletes the block with its graphics.
    void DetachAndDelete(CBaseAbonne* subscriber);
    /// Deletes the block graphics (unsubscribed first), then the block.
    void DeleteWithGraphics();

    // ---- Compile record ----

    /// Frees a previous record, allocates a zero-filled one and fills it; 0 on failure.
    int AllocBlocDiagramme();
    /// Takes a record made by the decompiler (allocated with DllAllocCallback); the pointer is
    /// cleared. A record whose counts exceed the tables is refused and freed: returns 0.
    int AdoptBlocDiagramme(SBlocDiagramme** record);
    SBlocDiagramme* GetBlocDiagramme() const { return m_record; }
    /// The record's parameter count, the description's without record.
    u16 GetParamCount() const;
    void SetParamCount(u16 count);
    /// The parameters the block names: the record's count, and for a type of variable count
    /// (FctHasVariableParamCount) every parameter of its description too, whose values such a
    /// block keeps past its count. The description's count without record.
    int GetParamSpan() const;

    /// Time-program blocks (types 29 and 155): sets the parameter count to 3 + 6 x dated + 5 x
    /// weekly and creates the entries from index 3 on that are missing, named "P<index + 1>",
    /// data type 7, value 0; entries present stay as they are. Refused (false, nothing changed)
    /// for a negative count or more entries than the record holds; true without record.
    bool ResizeTimeProgramParams(int dated, int weekly);
    /// Frees the names and values of every entry from index 3 on and sets the count back to 3.
    void ClearTimeProgramParams();
    /// Time-program blocks: the entries of the source's program, its count (at most what the
    /// record holds) and its entry names, each with a value of 0; the entries this block had
    /// past index 3 are freed first, so the source is another block. Nothing without record.
    void MatchTimeProgramParams(const CFctBase& source);

    /// The data record of a pin; null past the record's count or without record.
    SBlocSource* GetInputSource(int i) const;
    SBlocLiens* GetOutputLinks(int i) const;
    SBlocLiensConsigne* GetSetpointLinks(int i) const;
    SBlocValeur* GetParamValue(int i) const;
    /// Input i's source is output (kind 0) or setpoint output (kind 2) pin.index of pin.block.
    bool IsInputFedBy(int i, const SDescES& pin) const;
    /// Appends the links of every output and setpoint output (only the given link when it is not
    /// null) whose destination the manager knows; returns 1 at once when the given link was
    /// found. With inputs, also the links from other blocks to this block's inputs. Else 0.
    int CollectLinks(std::vector<SFctLinkEnds>& list, IFctBlockOwner& manager,
                     const SBlocSource* link, bool withInputs);

    // ---- Values; 0 past the counts or without record ----

    s32 GetPinValue(int i, int pinKind) const;
    void SetPinValue(int i, int pinKind, s32 value, bool alsoProgrammed);
    s32 GetPinForceState(int i, int pinKind) const;
    void SetPinForceState(int i, int pinKind, s32 state);
    u16 GetPinAddress(int i, int pinKind) const;
    s32 GetParam(int i) const;
    s32 GetParamLive(int i) const;
    /// Sets the programmed value; returns the parameter's record, null past the count.
    SBlocValeur* SetParam(int i, s32 value);
    s32 GetSetpointProgrammed(int i) const;
    s32 GetSetpointLive(int i) const;
    /// The programmed value in edition (also without document), the live value otherwise.
    s32 GetParamForMode(int i) const;
    s32 GetSetpointForMode(int i) const;
    /// Every live value becomes the programmed value.
    void AdoptLiveValues();
    /// 1 when a live value differs from its programmed value (parameters compared on their
    /// data type's width).
    int LiveValuesDiffer() const;
    void ClearOutputValues();
    void CopyLiveValuesFrom(const CFctBase& other);
    void CopySetpointStateFrom(const CFctBase& other);

    /// A parameter's value record held by the compile record, whatever the current parameter
    /// count (the display blocks keep the records past it); null past the table or without one.
    SBlocValeur* GetStoredParamValue(int i) const;
    /// Sets the programmed value of such a record; nothing without one.
    void SetStoredParam(int i, s32 value);

    // ---- Parameter and value records of the pages and the block libraries ----

    /// Fills a zeroed record: input-linked flags, the parameters and setpoint outputs with their
    /// description names and the values of the document's mode, the lock flag. Nothing without
    /// an active document or a compile record.
    void FillParamRecord(FCTMET_DES_PARAM& record) const;
    /// Fills a zeroed record: input-linked flags and every output's name and current value (0 in
    /// edition). Nothing without an active document or a compile record.
    void FillValueRecord(SBlocValeurs& record) const;
    /// The parameter dialog: the pages get the block's record, and on OK their record is applied
    /// with the common page's comment, picture and display flags, as one undo action in edition
    /// ("Paramètres" when a parameter changed, else "Changer texte"); nothing on cancel.
    void EditParameters(const std::string& title, const std::vector<IFctParamPage*>& pages);
    /// The parameter dialog over the pages a block library made (the common page first). The
    /// record holds the block's parameters the library was given; on OK the common page is
    /// applied as EditParameters applies it, `readBack` puts the library's edited parameters
    /// into the record and the record is applied. Nothing on cancel.
    void EditLibraryPages(const std::string& title, const std::vector<IParamPage*>& pages,
                          FCTMET_DES_PARAM& record,
                          const std::function<void(FCTMET_DES_PARAM&)>& readBack);
    /// The dialog of the pages alone, without the common page: the pages get the block's
    /// record and on OK their record is applied; no comment, no display flag.
    void EditPagesAlone(const std::string& title, const std::vector<IFctParamPage*>& pages);
    /// The values dialog of simulation and monitoring; on OK the changed outputs are written.
    void EditValues(const std::string& title, const std::vector<IFctValuePage*>& pages);
    /// Every page stores itself into the record, then the record is applied. The message
    /// blocks apply theirs in their own way.
    virtual void ApplyParamPages(FCTMET_DES_PARAM& record,
                                 const std::vector<IFctParamPage*>& pages);
    void ApplyValuePages(SBlocValeurs& record, const std::vector<IFctValuePage*>& pages);
    /// Entries are matched by index and name (setpoints by their first three characters). In
    /// edition the programmed values and the lock word change, under one undo action; in
    /// simulation and monitoring the live values change and are sent to the target.
    void ApplyParamRecord(const FCTMET_DES_PARAM& record);
    /// Each parameter whose description name is the record's at the same index, and each
    /// setpoint output whose name begins with the three characters of the record's, takes the
    /// record's value as its programmed value; nothing else changes and no action is recorded.
    void CopyNamedRecordValues(const FCTMET_DES_PARAM& record);
    /// Simulation and monitoring: every output whose value differs is written (mode 1).
    void ApplyValueRecord(const SBlocValeurs& record);
    /// Writes a pin value in a write mode: 1 write (a forced pin keeps its value), 2 force, 3
    /// mark as changed, 5 write a simulated physical output. 1 when the write was handed to the
    /// polling thread (mode 5: when the state record took it); 0 when nothing was sent.
    int ForcePinValue(int index, int pinKind, int mode, s32 value, s32 extra);
    /// The copy of the editors: takes the other block's parameters, lock word, comment and
    /// display flags. In edition on the active document the content is taken whole
    /// (CopyContentFrom) as one undo action "Paramètres", begun only when a parameter, a
    /// setpoint or the lock word differs; in simulation and monitoring the other block's live
    /// values become this block's and are sent to the target; without a document the content
    /// is taken whole and nothing is recorded.
    void CopyFrom(CFctBase& other);
    /// Takes the whole content of another block of its type, with no document involved and
    /// nothing recorded: every programmed parameter value it names and its parameter count
    /// (the time program's entries too), the programmed setpoint values, the lock word, the
    /// comment, both display flags and a message block's message. Live values stay.
    void CopyContentFrom(const CFctBase& other);
    /// True when a programmed parameter value, the parameter count, a programmed setpoint
    /// value or the lock word differs from the other block's.
    bool ContentDiffersFrom(const CFctBase& other) const;
    /// Takes the other block's comment, display flags, custom picture and icon mode.
    void CopyDisplayFrom(CFctBase& other);
    /// Every graphic of the block redraws with (a, b), then the program frame refreshes it.
    void Redraw(int a, int b);

    // ---- Frame, pins and texts beside the block ----

    /// The frame: 3 x 3 without description, a chart step's picture + 2, else 36 x 36 growing by
    /// 12 a pin past two on a side.
    void GetSize(int& width, int& height);
    /// The pin graphics of the block graphic at zoom (a, b), placed by the drawing layer.
    void CreatePinGraphics(CGfxFonction* graphic, int a, int b);
    /// The graphics the drawing layer makes for the block (nothing or null without one): a
    /// new frame subscribed to the block with its pins at 1:1 and its labels.
    CGfxFonction* CreateGraphics();
    /// The frame's number label and comment box; 1 when the label was made.
    int CreateLabelGraphics(CGfxFonction* graphic);
    /// Every frame of the block in a view takes its size and its pins again.
    void RebuildPinGraphics();
    /// The pin graphic of that kind and index among the frame's; null when none.
    CBaseObjet* FindPinGraphic(CGfxFonction* graphic, int pinKind, int index);
    /// For a pin graphic of the supervision sheet, the same pin in a view of that type.
    CBaseObjet* FindPinGraphicInView(CBaseObjet* pin, u32 viewType);
    /// The block's frame in a view of that type; null when none.
    CGfxFonction* FindGraphicInView(u32 viewType);
    /// The pin graphics of that kind and index repaint.
    void RefreshPinGraphic(int pinKind, int index);
    /// Among the pin graphics, a link graphic from the output (or setpoint output) of that
    /// record to the input whose record is the link; null when either is missing.
    static CBaseObjet* CreateLinkGraphic(const CBaseGestObjet& pins, const SBlocLiens* output,
                                         const SBlocLiensConsigne* setpoint,
                                         const SBlocSource* link);
    /// Tells the block graphics whether the block is on: an FBD input by its single output's
    /// value (else its single setpoint output's live value), another block by the value that
    /// feeds its input 0.
    void NotifyStateDisplay();
    /// One use less of a cached picture; 0 when it is not cached.
    static int ReleaseBitmap(const IFctBitmap* bitmap);
    /// The parameter text's rectangle at (0, 0) grown by 1 on every side.
    virtual void MeasureParamText(IFctDrawSurface& dc, RECT& rect);
    virtual void DrawParamText(IFctDrawSurface& dc, const RECT& rect);
    /// The text of a column of the block lists: 1 name, 2 label, 3 parameters, 4 retention,
    /// 6 word outputs, 7 lock, 8 comment; empty for another column.
    virtual void GetColumnText(int column, std::string& out);
    /// Stores output (0 to 31) and module in the physical-output parameter; false, nothing
    /// stored, for an output past 31 or without the parameter.
    bool SetPhysicalOutput(int output, int module);
    bool HasPhysicalOutput() const;
    /// The simulated state of the physical output, read with output 0's data type; 1 when read.
    int GetPhysicalOutputState(s32& out, int targetWord) const;
    /// The block has the retention parameter ("RECUP_COUPURE_SECT").
    bool HasRetentionParam() const;
    /// It has it and its value for the document's mode is not 1.
    bool IsRetentive() const;

    /// Exact name among the record's parameters (the description's for type 7); -1 when none.
    int FindParamIndex(const std::string& name) const;
    /// The first setpoint output whose description name begins with the name's first three
    /// characters; -1 when none.
    int FindSetpointIndex(const std::string& name) const;

    // ---- Pin names ----

    const char* GetPinName(int i, int pinKind) const;
    /// Copies the text when the pin has no name yet.
    void SetPinName(int i, int pinKind, const std::string& text);
    void FreePinName(int i, int pinKind);
    /// Names the pin "L%02d" with the link label number.
    void SetLinkLabel(int i, int pinKind, int number);
    /// The name "L%02d" of a link label number.
    static std::string LinkLabelText(int number);

    // ---- Labels ----

    /// "B07", "M03", "M03B07", or a ladder element's letter and index character; empty without
    /// record.
    std::string GetLabel(bool upper) const;
    /// The side letter of the pin's code; 'L' when it does not parse or for another kind.
    char GetPinSide(int pinKind, int i) const;

    // ---- Stream ----

    void SerializeBlockData(CBaseBuffer& stream);
    /// True when the stored pins do not match the type.
    bool SerializeInputs(CBaseBuffer& stream);
    bool SerializeOutputs(CBaseBuffer& stream);
    /// quiet: no message for stored names that the type does not know.
    void SerializeParams(CBaseBuffer& stream, bool quiet);
    /// Text 37115 with the description's name, the type and the text of that number filled
    /// with the name; nothing without description.
    void ReportParamError(unsigned textId, const std::string& name);
    void ReportLoadError(const std::string& detail);

protected:
    /// The port of a pin; null for another kind or past the record's count.
    SBlocPort* FindPort(int i, int pinKind) const;
    /// Before a stream's parameters are matched by name: a block whose parameters are its
    /// content, past what its description names, makes the entries of the stored count so that
    /// each stored name finds its own. Nothing in the base.
    virtual void OpenStoredParams(int count);

private:
    /// Sets the count of a time-program record (3 to the record's size) and makes the entries
    /// from index 3 on that are missing, named "P<index + 1>", data type 7, value 0.
    void OpenTimeProgramEntries(int count);
    /// Column 6: every word output's label and value, in groups of lines.
    void AppendOutputValues(std::string& out);
    /// Inside a macro and not a macro instance.
    bool IsMacroInnerBlock() const;
    /// The block's twin inside the macro instance; null for another block.
    CFctBase* FindMacroTwin(IFctEditingDocument& document) const;
    /// What the common page shows of the block.
    SFctCommonPage GetCommonPage();
    /// The common page's choices after an accepted dialog: a changed comment or picture (its
    /// own undo action "Changer texte" unless the dialog recorded one since `depthBefore`),
    /// both display flags, the change notified.
    void ApplyCommonPage(IFctEditingDocument& document, const SFctCommonPage& common,
                         int depthBefore);
    /// After an accepted parameter dialog: the block's twin in its macro instance takes the
    /// edit, and the views redraw.
    void ShareParamEdit(IFctEditingDocument& document);
    /// The picture file becomes the block's own picture through the picture store; false when
    /// the store cannot take it (the block keeps what it had).
    bool ApplyPictureFile(const std::string& path);
    void ApplyParamRecordInEdition(IFctEditingDocument& document, const FCTMET_DES_PARAM& record);
    void ApplyParamRecordLive(IFctEditingDocument& document, const FCTMET_DES_PARAM& record);
    void StoreBlockPart(CBaseBuffer& stream);
    void LoadBlockPart(CBaseBuffer& stream);
    void StorePicture(CBaseBuffer& stream);
    void LoadPicture(CBaseBuffer& stream);
    bool SerializePins(CBaseBuffer& stream, int pinKind);
    void StoreParams(CBaseBuffer& stream);
    void LoadParams(CBaseBuffer& stream, bool quiet);
    /// A block of variable count takes the parameter count it was saved with.
    void RestoreStoredParamCount(u32 stored);
    /// The lock word, the comment, both display flags and a message block's message.
    void CopySettingsFrom(const CFctBase& other);
    u8 GetStoredLockByte() const;
    void GetPinLabel(int i, int pinKind, std::string& out);
    template <typename Links> int AddLink(Links* links, SBlocSource* link);
    template <typename Links> void RemoveLink(Links* links, SBlocSource* link);
    void UnlinkFedInputs(SBlocSource* const* links, int count);
    /// CollectLinks over one link list; true when the given link was found.
    bool CollectListLinks(std::vector<SFctLinkEnds>& list, IFctBlockOwner& manager,
                          SBlocSource* const* links, int count, int index, int pinKind,
                          const SBlocSource* link);
    void ReleasePicture();

    std::string m_comment;
    bool m_commentVisible = false;
    bool m_numberVisible = true;
    IFctBlockOwner* m_owner = nullptr;             ///< the manager that holds the block
    std::unique_ptr<std::string> m_pendingMessage; ///< why the block goes after a load
    std::unique_ptr<IFctBitmap> m_ownBitmap;       ///< rendering of the custom picture
    IFctPicture* m_picture = nullptr;              ///< shared, held by the picture store
    SBlocDiagramme* m_record = nullptr;            ///< owned, allocated with DllAllocCallback
};
