// CFctBase: editing a block's parameters and values through its pages, by document mode
// (programmed values with one undo action per accepted dialog in edition, live values sent to the
// target in simulation and monitoring), the writing and forcing of single pins, the copy of one
// block's parameters to another, and the physical-output and retention parameters.

#include "fct/core/CFctBase.h"
#include "fct/core/IFctBlockGraphics.h"

#include "fct/mixins/CFctMessageBase.h"

#include "app/IActiveDocument.h"
#include "app/IhmMessages.h"
#include "app/IhmSimulationSettings.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/FctEditing.h"
#include "fct/core/FctParamLookup.h"
#include "fct/core/FctServices.h"
#include "fct/core/IFctEditingDocument.h"
#include "fct/core/IFctParamPage.h"
#include "fct/core/IFctPicture.h"
#include "fct/drawing/IFctBitmap.h"
#include "fct/mixins/CFctDisplayBase.h"
#include "shared/FCTMET_DES_PARAM.h"
#include "shared/SBlocValeurs.h"
#include "shared/SModeleLogique.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>

namespace
{

constexpr unsigned kTextUndoParameters = 39021; ///< "Paramètres"
constexpr unsigned kTextUndoText = 39022;       ///< "Changer texte"
constexpr const char* kPhysicalOutputParam = "N0_SORTIE_PHYSIQUE";
constexpr const char* kRetentionParam = "RECUP_COUPURE_SECT";
// Bounds the name comparison to the size of the description's name array, so a name that fills the
// array without a terminator is still compared within it.
constexpr std::size_t kNameKeySize = sizeof(SModeleParam::name);

/// The write modes of ForcePinValue.
constexpr int kWrite = 1;
constexpr int kForce = 2;
constexpr int kMarkChanged = 3;
constexpr int kWritePhysical = 5;

// Asks the editing service only when there is an active document. The editing methods below take
// null as the sign that there is nothing to edit and return without change; CopyFrom alone goes
// on, copying the content without an undo action.
IFctEditingDocument* ActiveEditingDocument()
{
    return IhmGetActiveDocument() != nullptr ? FctGetEditingDocument() : nullptr;
}

bool IsEdition()
{
    return IhmGetActiveMode() == IActiveDocument::kModeEdition;
}

/// Types that drive a simulated physical output themselves; every other type writes its pin.
bool WritesPhysicalOutput(u16 type)
{
    static constexpr u16 kTypes[] = {161, 33, 34, 35, 36, 88, 89, 99, 60, 61};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

// A null name in the record never matches, so such an entry is passed over and the block's value
// stays.
bool SameName(const char* recordName, const char* blockName)
{
    return recordName != nullptr && std::strncmp(recordName, blockName, kNameKeySize) == 0;
}

/// A setpoint entry matches when its first three characters begin the block's setpoint name.
bool SetpointNameMatches(const char* recordName, const char* blockName)
{
    // The length test keeps short names out: strncmp would call two empty names equal, and an
    // unnamed entry would then match an unnamed setpoint. With it, "ABC1" matches "ABC2", while
    // "AB" matches nothing.
    return recordName != nullptr && std::strlen(blockName) >= 3 &&
           std::strncmp(recordName, blockName, 3) == 0;
}

/// Begins the undo action on the first change, ends it at the end when one was begun.
class UndoAction
{
public:
    // Building the object records nothing. Only Begin opens the action, so an accepted dialog that
    // changes nothing leaves no empty entry in the undo history.
    UndoAction(IFctEditingDocument& document, unsigned labelId)
        : m_document(document), m_labelId(labelId)
    {
    }
    // Closing in the destructor covers every way out of the scope, so a begun action can't stay
    // open.
    ~UndoAction()
    {
        if (m_begun)
        {
            m_document.EndUndoAction();
        }
    }
    // A copy would carry m_begun along and end the same action a second time.
    UndoAction(const UndoAction&) = delete;
    UndoAction& operator=(const UndoAction&) = delete;
    void Begin()
    {
        // Callers call Begin before each write without keeping track; the calls after the first
        // have no effect, so all the changes of the scope share one action.
        if (!m_begun)
        {
            m_document.BeginUndoAction(IhmLoadString(m_labelId));
            m_begun = true;
        }
    }

private:
    IFctEditingDocument& m_document;
    unsigned m_labelId;
    bool m_begun = false;
};

} // namespace

bool CFctBase::IsMacroInnerBlock() const
{
    // The number's high byte gives the macro, so number 0x0307 lies in macro 3. A macro instance
    // is left out whatever its number is, since only the blocks inside one have a twin to look
    // for.
    return IsInMacro() && GetKind() != kKindMacro;
}

// Parameters, lock word and message are not touched here; CopyFrom and CopyContentFrom carry
// those.
void CFctBase::CopyDisplayFrom(CFctBase& other)
{
    SetComment(other.GetComment());
    SetCommentVisible(other.IsCommentVisible());
    SetNumberVisible(other.IsNumberVisible());
    const int iconMode = other.GetIconMode();
    if (iconMode == kIconModeCustomPicture && other.GetPicture() != nullptr)
    {
        IFctPictureStore* store = FctGetPictureStore();
        // The picture is shared through the store, but each block owns its rendering, so a new one
        // is made instead of passing on the other block's bitmap.
        SetPicture(other.GetPicture(),
                   store != nullptr ? store->RenderBlockBitmap(*other.GetPicture()) : nullptr);
    }
    NotifyChanged();
    // Set after the picture, because the graphics are told of the mode at once and the custom mode
    // shows the picture the block holds by then.
    SetIconMode(iconMode);
}

CFctBase* CFctBase::FindMacroTwin(IFctEditingDocument& document) const
{
    return IsMacroInnerBlock() ? document.FindMacroInstanceBlock(*this) : nullptr;
}

// Goes to the editing service directly, without asking for an active document. Each of the two
// services may be absent, and the other is still used.
void CFctBase::Redraw(int a, int b)
{
    if (IFctBlockGraphics* graphics = FctGetBlockGraphics())
    {
        graphics->RedrawGraphics(*this, a, b);
    }
    if (IFctEditingDocument* document = FctGetEditingDocument())
    {
        document->RedrawBlock(*this, a, b);
    }
}

void CFctBase::EditParameters(const std::string& title, const std::vector<IFctParamPage*>& pages)
{
    IFctEditingDocument* document = ActiveEditingDocument();
    IFctParamDialog* dialog = FctGetParamDialog();
    if (document == nullptr || dialog == nullptr)
    {
        return;
    }
    // One record makes the whole trip: filled from the block, loaded into the pages, stored back
    // by them after OK and then applied. The block itself is not written before OK, so a cancel
    // needs no restoring.
    auto record = std::make_unique<FCTMET_DES_PARAM>();
    FillParamRecord(*record);
    for (IFctParamPage* page : pages)
    {
        page->LoadParams(*record);
    }
    // Taken before anything is applied. ApplyCommonPage compares it with the depth it finds: still
    // equal means no action was recorded for this dialog, and a changed text must begin its own.
    const int depth = document->GetUndoDepth();
    SFctCommonPage common = GetCommonPage();
    if (!dialog->RunParams(*this, title, pages, common))
    {
        return;
    }
    // Parameters go before the common page. If one changed, the undo depth has grown, and the new
    // comment or picture joins that action instead of making a second one.
    ApplyParamPages(*record, pages);
    ApplyCommonPage(*document, common, depth);
    ShareParamEdit(*document);
}

void CFctBase::EditLibraryPages(const std::string& title, const std::vector<IParamPage*>& pages,
                                FCTMET_DES_PARAM& record,
                                const std::function<void(FCTMET_DES_PARAM&)>& readBack)
{
    IFctEditingDocument* document = ActiveEditingDocument();
    IFctParamDialog* dialog = FctGetParamDialog();
    if (document == nullptr || dialog == nullptr)
    {
        return;
    }
    // The caller has already filled the record, so nothing is loaded into it here.
    const int depth = document->GetUndoDepth();
    SFctCommonPage common = GetCommonPage();
    if (!dialog->RunLibraryPages(*this, title, pages, common))
    {
        return;
    }
    // Here the common page is applied before the parameters, so the depth test sees only what was
    // recorded while the dialog ran. A changed comment or picture and a changed parameter can
    // therefore give two undo actions.
    ApplyCommonPage(*document, common, depth);
    // Runs only after OK and must come before ApplyParamRecord, which would otherwise compare the
    // block with the values the record held before the dialog.
    readBack(record);
    ApplyParamRecord(record);
    ShareParamEdit(*document);
}

void CFctBase::EditPagesAlone(const std::string& title, const std::vector<IFctParamPage*>& pages)
{
    IFctParamDialog* dialog = FctGetParamDialog();
    // The document is only tested, but the test matters: FillParamRecord does nothing without an
    // active document, and the pages would load a record of zeros.
    if (ActiveEditingDocument() == nullptr || dialog == nullptr)
    {
        return;
    }
    auto record = std::make_unique<FCTMET_DES_PARAM>();
    FillParamRecord(*record);
    for (IFctParamPage* page : pages)
    {
        page->LoadParams(*record);
    }
    if (dialog->RunPages(*this, title, pages))
    {
        ApplyParamPages(*record, pages);
    }
}

SFctCommonPage CFctBase::GetCommonPage()
{
    // The last member starts empty, so ApplyCommonPage sees a new picture file only when the
    // dialog has supplied a path.
    return SFctCommonPage{GetComment(), IsCommentVisible(), IsNumberVisible(), GetIconMode(), {}};
}

void CFctBase::ApplyCommonPage(IFctEditingDocument& document, const SFctCommonPage& common,
                               int depthBefore)
{
    const u32 kind = GetKind();
    // Only FBD inputs, FBD outputs and types 95 and 96 have their picture set from this page. For
    // another block the picture file and the icon mode are not applied.
    const bool takesPicture =
        kind == kKindFbdInput || kind == kKindFbdOutput || GetType() == 95 || GetType() == 96;
    const bool custom = common.iconMode == kIconModeCustomPicture;
    const bool newFile = takesPicture && custom && !common.pictureFile.empty();
    // Going from the custom picture to a standard one also gives the picture up, so the block does
    // not stay among its users in the store.
    const bool releasesFile = takesPicture && !custom && GetPicture() != nullptr;
    // Both texts are folded before the comparison, so a difference that the folding removes does
    // not count as an edit and begins no undo action.
    const bool commentChanged =
        FctFoldSoftLineBreaks(common.comment) != FctFoldSoftLineBreaks(GetComment());
    // The mode alone does not show every change: replacing one custom picture by another goes from
    // 255 to 255, and only newFile reveals it.
    const bool pictureChanged = common.iconMode != GetIconMode() || newFile || releasesFile;
    if (commentChanged || pictureChanged)
    {
        // A parameter change already made this dialog's action; the text rides on it. The
        // picture changes inside the action, so that one undo gives the old one back.
        UndoAction action(document, kTextUndoText);
        if (document.GetUndoDepth() == depthBefore)
        {
            action.Begin();
        }
        SetComment(common.comment);
        if (releasesFile)
        {
            SetPicture(nullptr, nullptr);
        }
        int iconMode = common.iconMode;
        // When the file is refused but the block already had a picture, that picture and the
        // custom mode both stay. The fallback below is only for a block with no picture at all.
        if (newFile && !ApplyPictureFile(common.pictureFile) && GetPicture() == nullptr)
        {
            // A file the store cannot take leaves no picture to show: the first standard one.
            iconMode = 0;
        }
        if (pictureChanged && takesPicture)
        {
            SetIconMode(iconMode);
        }
    }
    // The display flags are set on every accepted dialog, outside the undo action; changing only
    // them records nothing.
    SetCommentVisible(common.commentVisible);
    SetNumberVisible(common.numberVisible);
    NotifyChanged();
}

bool CFctBase::ApplyPictureFile(const std::string& path)
{
    IFctPictureStore* store = FctGetPictureStore();
    // A missing store and a refused file both end as null, before the block is touched, so the
    // caller can rely on the old picture still being there after a false.
    IFctPicture* picture = store != nullptr ? store->AddFile(path) : nullptr;
    if (picture == nullptr)
    {
        return false;
    }
    SetPicture(picture, store->RenderBlockBitmap(*picture));
    return true;
}

void CFctBase::ShareParamEdit(IFctEditingDocument& document)
{
    if (CFctBase* twin = FindMacroTwin(document))
    {
        // CopyFrom follows the document mode: in edition the twin takes the programmed content,
        // with an action of its own if it differs; otherwise it takes the live values and sends
        // them. CopyDisplayFrom then adds the picture and icon mode, which CopyFrom leaves out.
        twin->CopyFrom(*this);
        twin->CopyDisplayFrom(*this);
        document.RefreshLadderParamsView();
    }
    if (!IsEdition())
    {
        Redraw(2, 1);
    }
    document.RedrawViews();
}

void CFctBase::EditValues(const std::string& title, const std::vector<IFctValuePage*>& pages)
{
    IFctParamDialog* dialog = FctGetParamDialog();
    if (ActiveEditingDocument() == nullptr || dialog == nullptr)
    {
        return;
    }
    auto values = std::make_unique<SBlocValeurs>();
    auto record = std::make_unique<FCTMET_DES_PARAM>();
    FillValueRecord(*values);
    // The pages also receive the parameters, but this method writes back only the output values
    // after OK; the parameter record is dropped at the end.
    FillParamRecord(*record);
    for (IFctValuePage* page : pages)
    {
        page->LoadValues(*values);
        page->LoadParams(*record);
        page->SetBlock(this);
    }
    if (dialog->RunValues(*this, title, pages))
    {
        ApplyValuePages(*values, pages);
    }
}

void CFctBase::ApplyParamPages(FCTMET_DES_PARAM& record, const std::vector<IFctParamPage*>& pages)
{
    for (IFctParamPage* page : pages)
    {
        // The pages write into one shared record in list order, so where two pages store the same
        // entry, the later page wins.
        page->StoreParams(record);
    }
    ApplyParamRecord(record);
}

void CFctBase::CopyNamedRecordValues(const FCTMET_DES_PARAM& record)
{
    const SModeleLogique* model = GetModele();
    if (model == nullptr || GetBlocDiagramme() == nullptr)
    {
        return;
    }
    // The smallest of three limits keeps the index inside the block's record, the description's
    // names and the fixed tables. With 12 parameters in the record and 10 in the description, only
    // entries 0 to 9 are looked at.
    const int params = std::min({static_cast<int>(GetParamCount()),
                                 static_cast<int>(GetModelParamCount()), kBlocMaxParams});
    for (int i = 0; i < params; ++i)
    {
        SBlocValeur* stored = GetStoredParamValue(i);
        if (stored != nullptr && SameName(record.params[i].name, model->params[i].name))
        {
            stored->programmed = record.params[i].value;
        }
    }
    for (int i = 0; i < std::min(static_cast<int>(GetSetpointCount()), kBlocMaxSetpoints); ++i)
    {
        SBlocLiensConsigne* links = GetSetpointLinks(i);
        if (links != nullptr &&
            SetpointNameMatches(record.setpoints[i].name, model->setpoints[i].name))
        {
            links->programmed = record.setpoints[i].value;
        }
    }
}

void CFctBase::ApplyValuePages(SBlocValeurs& record, const std::vector<IFctValuePage*>& pages)
{
    for (IFctValuePage* page : pages)
    {
        page->StoreValues(record);
    }
    // The pages only fill the record; ApplyValueRecord then finds the outputs that differ, so a
    // page need not know what changed.
    ApplyValueRecord(record);
}

void CFctBase::ApplyParamRecord(const FCTMET_DES_PARAM& record)
{
    IFctEditingDocument* document = ActiveEditingDocument();
    const SModeleLogique* model = GetModele();
    SBlocDiagramme* diagram = GetBlocDiagramme();
    // Both helpers below dereference the description and the compile record without a test of
    // their own, so they must be reached only through this check.
    if (document == nullptr || model == nullptr || diagram == nullptr)
    {
        return;
    }
    if (IsEdition())
    {
        ApplyParamRecordInEdition(*document, record);
    }
    else
    {
        ApplyParamRecordLive(*document, record);
    }
}

void CFctBase::ApplyParamRecordInEdition(IFctEditingDocument& document,
                                         const FCTMET_DES_PARAM& record)
{
    const SModeleLogique& model = *GetModele();
    SBlocDiagramme& diagram = *GetBlocDiagramme();
    {
        // Lives until the end of the inner block. Each write below calls Begin first, so the
        // change falls inside the action.
        UndoAction action(document, kTextUndoParameters);
        // The span, unlike the plain count, reaches the values a block of variable count keeps
        // past its current count. With a count of 5 and 12 described parameters, entries 0 to 11
        // are compared, which is why GetStoredParamValue is used: GetParamValue gives null from 5
        // on.
        const int count = GetParamSpan();
        const int named = GetModelParamCount();
        for (int i = 0; i < std::min({count, named, kBlocMaxParams}); ++i)
        {
            SBlocValeur* stored = GetStoredParamValue(i);
            if (stored != nullptr && SameName(record.params[i].name, model.params[i].name) &&
                record.params[i].value != stored->programmed)
            {
                action.Begin();
                stored->programmed = record.params[i].value;
            }
        }
        for (int i = 0; i < GetSetpointCount(); ++i)
        {
            SBlocLiensConsigne* links = GetSetpointLinks(i);
            if (links != nullptr &&
                SetpointNameMatches(record.setpoints[i].name, model.setpoints[i].name) &&
                record.setpoints[i].value != links->programmed)
            {
                action.Begin();
                links->programmed = record.setpoints[i].value;
            }
        }
        // Only the two plain states change; another lock word is kept as it is.
        if (record.locked == 1 && diagram.lockState == 0)
        {
            action.Begin();
            diagram.lockState = 1;
        }
        else if (record.locked == 0 && diagram.lockState == 1)
        {
            action.Begin();
            diagram.lockState = 0;
        }
    }
    // The count of the display blocks is updated last, once the new values are stored. This comes
    // after the undo action has been closed.
    if (auto* display = dynamic_cast<CFctDisplayBase*>(this))
    {
        if (GetType() == 7)
        {
            display->UpdateParamCount(*this);
        }
        else if (GetType() == 98 || GetType() == 154)
        {
            CFctDisplayBase::UpdateTextParamCount(*this);
        }
    }
}

void CFctBase::ApplyParamRecordLive(IFctEditingDocument& document, const FCTMET_DES_PARAM& record)
{
    const SModeleLogique& model = *GetModele();
    const bool simulation = IhmGetActiveMode() == IActiveDocument::kModeSimulation;
    if (simulation)
    {
        // Paired with SetSending(false) at the end of the method; a return added in between would
        // leave sending switched on.
        document.SetSending(true);
        // Must come before the loops, so that the record's values are written over the newest ones
        // and not the other way round.
        document.TakeNewestValues();
    }
    const int named = GetModelParamCount();
    for (int i = 0; i < std::min<int>(GetParamCount(), named); ++i)
    {
        SBlocValeur* value = GetParamValue(i);
        if (value != nullptr && SameName(record.params[i].name, model.params[i].name))
        {
            // Unlike in edition, there is no test for a difference: every matching entry is
            // written and marked as changed. The programmed value stays as it was.
            value->live = record.params[i].value;
            value->state = kForceChanged;
        }
    }
    for (int i = 0; i < GetSetpointCount(); ++i)
    {
        SBlocLiensConsigne* links = GetSetpointLinks(i);
        if (links != nullptr &&
            SetpointNameMatches(record.setpoints[i].name, model.setpoints[i].name))
        {
            links->live = record.setpoints[i].value;
            links->forceState = kForceChanged;
        }
    }
    const u16 type = GetType();
    if (type == 33 || type == 34 || type == 88)
    {
        document.RebuildAnalogueSliders();
    }
    // A block without a manager keeps the new live values to itself and nothing is sent for it.
    if (GetOwner() != nullptr)
    {
        if (CFctBase* twin = FindMacroTwin(document))
        {
            // Copied before the send, so the twin's setpoints already hold the new state when the
            // changes go out.
            twin->CopySetpointStateFrom(*this);
        }
        document.SendChangesAndReadBack();
    }
    if (simulation)
    {
        Redraw(2, 1);
        document.SetSending(false);
    }
}

void CFctBase::ApplyValueRecord(const SBlocValeurs& record)
{
    if (ActiveEditingDocument() == nullptr || IsEdition() || GetBlocDiagramme() == nullptr ||
        GetModele() == nullptr)
    {
        return;
    }
    for (int i = 0; i < GetOutputCount(); ++i)
    {
        // Only outputs that differ are written. With current values 0, 1, 0 and a record of 0, 5,
        // 0, a single write goes out, for output 1. An output that is forced keeps its value,
        // since the mode is a plain write.
        if (record.outputs[i].value != GetPinValue(i, kPinOutput))
        {
            ForcePinValue(i, kPinOutput, kWrite, record.outputs[i].value, 0);
        }
    }
    Redraw(2, 1);
}

int CFctBase::ForcePinValue(int index, int pinKind, int mode, s32 value, s32 extra)
{
    IFctEditingDocument* document = ActiveEditingDocument();
    if (document == nullptr)
    {
        return 0;
    }
    // Mode 5 becomes an ordinary write in monitoring, or for a type that does not drive a physical
    // output itself. The request built further down then carries mode 1.
    if (mode == kWritePhysical && (IhmGetActiveMode() == IActiveDocument::kModeMonitoring ||
                                   !WritesPhysicalOutput(GetType())))
    {
        mode = kWrite;
    }
    const s32 state = GetPinForceState(index, pinKind);
    const bool plainWrite = mode == kWrite || mode == kWritePhysical;
    // A plain write stops at a pin in either forced state and ends in the last branch with 0,
    // while a force always passes. So a forced pin can take a new value only through another
    // force.
    if ((plainWrite && state != kForceTreatedAsForced && state != kForceForced) || mode == kForce)
    {
        // The last argument leaves the programmed value alone; only the current value changes.
        SetPinValue(index, pinKind, value, false);
        SetPinForceState(index, pinKind, mode == kForce ? kForceForced : kForceChanged);
        // The physical write ends in this branch: it goes to the state record and never reaches
        // the polling queue. It is also the only path that uses extra.
        if (mode == kWritePhysical)
        {
            const int param = FctFindParamByPattern(kPhysicalOutputParam, *this);
            int code = 0;
            if (param < 0 || !FctDecodePhysicalOutput(GetParam(param), code))
            {
                return 0;
            }
            return document->SetStateValue(code, extra, GetPinDataType(pinKind, index), value) ? 1
                                                                                               : 0;
        }
    }
    else if (mode == kMarkChanged)
    {
        // The pin's own value is left alone, although the request below still carries the value
        // given by the caller.
        SetPinForceState(index, pinKind, kForceChanged);
    }
    else
    {
        return 0;
    }

    SFctWriteRequest request;
    request.widthFlag = GetPinDataType(pinKind, index) == kTypeWord ? 2 : 0;
    // Only modes 1, 2 and 3 can arrive here, since mode 5 has returned above, so the cast to one
    // byte loses nothing.
    request.mode = static_cast<u8>(mode);
    request.address = GetPinAddress(index, pinKind);
    request.value = value;
    if (CFctBase* twin = FindMacroTwin(*document))
    {
        // Done before the polling test, so the twin follows the block even when nothing can be
        // sent.
        twin->CopyLiveValuesFrom(*this);
    }
    if (!document->IsPollingRunning())
    {
        return 0;
    }
    // If the queue refuses a force, the pin goes from forced back to changed, so it does not show
    // a force the target never received.
    if (!document->QueueWrite(request))
    {
        // The thread stopped before it took the write: nothing reaches the target.
        SetPinForceState(index, pinKind, kForceChanged);
        return 0;
    }
    return 1;
}

// Comment, display flags and message are not compared, so a copy in edition that changes only
// these records no undo action.
bool CFctBase::ContentDiffersFrom(const CFctBase& other) const
{
    if (GetParamCount() != other.GetParamCount())
    {
        return true;
    }
    // The larger span is used so that a record held by just one of the blocks is noticed: past its
    // own table, the other gives null, and null against a record counts as a difference.
    for (int i = 0; i < std::max(GetParamSpan(), other.GetParamSpan()); ++i)
    {
        const SBlocValeur* mine = GetStoredParamValue(i);
        const SBlocValeur* theirs = other.GetStoredParamValue(i);
        if ((mine != nullptr) != (theirs != nullptr) ||
            (mine != nullptr && mine->programmed != theirs->programmed))
        {
            return true;
        }
    }
    for (int i = 0; i < GetSetpointCount(); ++i)
    {
        if (GetSetpointProgrammed(i) != other.GetSetpointProgrammed(i))
        {
            return true;
        }
    }
    const SBlocDiagramme* mine = GetBlocDiagramme();
    const SBlocDiagramme* theirs = other.GetBlocDiagramme();
    return mine != nullptr && theirs != nullptr && mine->lockState != theirs->lockState;
}

void CFctBase::CopyContentFrom(const CFctBase& other)
{
    SBlocDiagramme* const record = GetBlocDiagramme();
    // Without both records, or between two types, parameter and setpoint values are left alone and
    // only the settings at the end are copied.
    if (record != nullptr && other.GetBlocDiagramme() != nullptr && other.GetType() == GetType())
    {
        if (FctIsTimeProgramType(GetType()))
        {
            // The entries of the other's program first, so that each has its value below.
            MatchTimeProgramParams(other);
        }
        for (int i = 0; i < other.GetParamSpan(); ++i)
        {
            if (const SBlocValeur* value = other.GetStoredParamValue(i))
            {
                SetStoredParam(i, value->programmed);
            }
        }
        // The count comes after the values: with 12 values kept and a count of 5 in the source,
        // all 12 are copied and the count then becomes 5.
        if (FctHasVariableParamCount(GetType()))
        {
            RestoreStoredParamCount(other.GetParamCount());
        }
        for (int i = 0; i < GetSetpointCount(); ++i)
        {
            if (SBlocLiensConsigne* links = GetSetpointLinks(i))
            {
                links->programmed = other.GetSetpointProgrammed(i);
            }
        }
    }
    CopySettingsFrom(other);
}

void CFctBase::CopySettingsFrom(const CFctBase& other)
{
    if (GetBlocDiagramme() != nullptr && other.GetBlocDiagramme() != nullptr)
    {
        // The lock word is copied whole, including states other than 0 and 1, which
        // ApplyParamRecordInEdition would leave as they are.
        GetBlocDiagramme()->lockState = other.GetBlocDiagramme()->lockState;
    }
    SetComment(other.GetComment());
    SetCommentVisible(other.IsCommentVisible());
    SetNumberVisible(other.IsNumberVisible());
    // The message blocks keep their message in their second base.
    auto* message = dynamic_cast<CFctMessageBase*>(this);
    const auto* source = dynamic_cast<const CFctMessageBase*>(&other);
    // Both casts must succeed; between a message block and any other block no message is copied.
    if (message != nullptr && source != nullptr)
    {
        message->CopyFrom(*source);
    }
}

void CFctBase::CopyFrom(CFctBase& other)
{
    IFctEditingDocument* const document = ActiveEditingDocument();
    if (document == nullptr || IsEdition())
    {
        // Declared outside the test so that the action stays open during CopyContentFrom; its
        // destructor closes it on return. It stays empty when nothing differs or there is no
        // document.
        std::optional<UndoAction> action;
        if (document != nullptr && ContentDiffersFrom(other))
        {
            action.emplace(*document, kTextUndoParameters);
            action->Begin();
        }
        CopyContentFrom(other);
        return;
    }
    // Outside edition the other's live values are applied, and so sent to the target.
    auto record = std::make_unique<FCTMET_DES_PARAM>();
    other.FillParamRecord(*record);
    IFctParamDialog* dialog = FctGetParamDialog();
    if (FctIsTimeProgramType(GetType()) && dialog != nullptr)
    {
        // The time-switch page carries the variable event list that the record cannot hold.
        std::unique_ptr<IFctParamPage> page = dialog->CreateTimeSwitchPage();
        if (page != nullptr)
        {
            // The page is loaded from the other block's values and only then tied to this block,
            // which is the one that receives them.
            page->LoadParams(*record);
            page->SetBlock(this);
            ApplyParamPages(*record, {page.get()});
        }
    }
    else
    {
        // Entries are matched by index and name, so parameters that this block does not name the
        // same way are skipped.
        ApplyParamRecord(*record);
    }
    CopySettingsFrom(other);
}

bool CFctBase::SetPhysicalOutput(int output, int module)
{
    const int param = FctFindParamByPattern(kPhysicalOutputParam, *this);
    if (param < 0 || output < 0 || output > kPhysicalOutputMask || module < 0 || module > 0xFF)
    {
        return false;
    }
    // The shift binds tighter than the bitwise or, so output 5 of module 2 gives 5 | (2 <<
    // kPhysicalModuleShift). The limits tested above keep the output within its mask, out of the
    // module's bits.
    SetParam(param, output | module << kPhysicalModuleShift);
    return true;
}

s32 FctGetPhysicalOutput(const CFctBase& block)
{
    const int param = FctFindParamByPattern(kPhysicalOutputParam, block);
    return param >= 0 ? block.GetParam(param) : 0;
}

bool CFctBase::HasPhysicalOutput() const
{
    // Zero stands for no physical output, whether the parameter is missing or holds 0.
    return FctGetPhysicalOutput(*this) != 0;
}

int CFctBase::GetPhysicalOutputState(s32& out, int targetWord) const
{
    IFctEditingDocument* document = ActiveEditingDocument();
    const int param = FctFindParamByPattern(kPhysicalOutputParam, *this);
    int code = 0;
    // The order matters: the parameter index is tested before it is used to read the value. On
    // each of these failures the caller's out is left unwritten.
    if (document == nullptr || param < 0 || !FctDecodePhysicalOutput(GetParam(param), code))
    {
        return 0;
    }
    return document->GetStateValue(code, targetWord, GetOutputDataType(0), out) ? 1 : 0;
}

bool CFctBase::HasRetentionParam() const
{
    return FctFindParamByPattern(kRetentionParam, *this) >= 0;
}

bool CFctBase::IsRetentive() const
{
    const int param = FctFindParamByPattern(kRetentionParam, *this);
    // A block without the parameter is not retentive. The value comes from the document's mode, so
    // an edited live value counts in simulation and monitoring, and the programmed one in edition.
    return param >= 0 && GetParamForMode(param) != 1;
}
