/*
 * Implements blocks whose behaviour comes from a library reached through a definition, with empty
 * results or base-class behaviour when that library cannot answer. Editing and summaries branch on
 * whether the library reports its own pages: if so, the block's parameters are handed over in a
 * record before the library is asked for pages, text or drawing; otherwise a parameter description
 * or the base class serves. Pictures from the library are wrapped and cached per slot. The
 * registered creator lets blocks of one type share the definition of the registry's prototype.
 */
#include "fct/library/CFctMetier.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "dll/CDllMetier.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/FctLabels.h"
#include "fct/core/IFctParamPage.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/drawing/FctBitmapCache.h"
#include "fct/drawing/IFctBitmap.h"
#include "fct/drawing/IFctDrawSurface.h"
#include "fct/library/CFctMetierDef.h"
#include "fct/library/FctMetierSummary.h"
#include "fct/registry/CFctGestModele.h"
#include "fct/templates/FctTypeSupport.h"
#include "shared/FCTMET_DES_PARAM.h"
#include "shared/SMetierPicture.h"
#include "shared/SParamPageList.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

namespace
{

/// "Voir détails plus loin"
constexpr unsigned kTextSeeFurther = 38206;
/// "Pas de paramètres"
constexpr unsigned kTextNoParameters = 38129;
// SerializeExtra writes this value into streams, so changing it changes the stored data; reading
// skips over it without comparing.
constexpr u32 kStoredKind = kKindLibrary;
/// A library picture larger than this is taken for a broken handle: a block face is a few KiB.
constexpr u32 kMaxPictureBytes = 16u << 20;

/// The pages a library put into the list: the first `count` that are set, a count past the
/// list's size taken as its size.
std::vector<IParamPage*> ListedPages(const SParamPageList& list)
{
    std::vector<IParamPage*> pages;
    const u32 count = std::min<u32>(list.count, kParamPageListSize);
    // A null entry still uses up one of the count: a count of 3 with the second entry null returns
    // two pages.
    for (u32 i = 0; i < count; ++i)
    {
        if (list.pages[i] != nullptr)
        {
            pages.push_back(list.pages[i]);
        }
    }
    return pages;
}

/// Whether the description has an item to show on its page.
bool HasItems(const SDescParamMetier& description)
{
    // The sum is only compared with zero, so the factor 2 does not affect the answer for counts
    // that are not negative.
    const int items = description.secondTextCount + 2 * description.listCount +
                      description.textCount + description.numericCount + description.choiceCount;
    return items != 0;
}

} // namespace

// With ownsDefinition set the block deletes the definition in FreeModele; otherwise the definition
// must outlive the block. The type set here is the base object's, while GetType answers with the
// definition's type.
CFctMetier::CFctMetier(CFctMetierDef* definition, bool ownsDefinition)
    : m_definition(definition), m_ownsDefinition(ownsDefinition)
{
    CBaseObjet::SetType(kTypeFctBlock);
}

CFctMetier::~CFctMetier()
{
    // Leaving the owner comes first, while the definition is still there for any query made on the
    // block meanwhile.
    FctLeaveOwner(*this);
    FreeModele();
}

bool CFctMetier::Serialize(CBaseBuffer& stream)
{
    CFctBase::Serialize(stream);
    // Subscriptions are added only when storing for a purpose other than a file; loading reads
    // none here.
    if (stream.IsStoring() && stream.GetPurpose() != CBaseBuffer::kPurposeFile)
    {
        BaseSerializeSubscriptions(stream, this, 1);
    }
    return true;
}

void CFctMetier::SerializeExtra(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        stream.WriteU32(kStoredKind);
    }
    else if (stream.GetFormatFamily() != 1)
    {
        u32 kind = 0;
        stream.ReadU32(kind);
    }
}

u16 CFctMetier::GetType() const
{
    return m_definition != nullptr ? m_definition->GetType() : 0;
}

u32 CFctMetier::GetKind() const
{
    return kKindLibrary;
}

int CFctMetier::LoadModele()
{
    return m_definition != nullptr ? m_definition->LoadModele() : 0;
}

// A borrowed definition is just forgotten. Clearing the pointer makes a second call harmless and
// turns the getters to their empty answers.
void CFctMetier::FreeModele()
{
    if (m_ownsDefinition)
    {
        delete m_definition;
    }
    m_definition = nullptr;
}

const SModeleLogique* CFctMetier::GetModele() const
{
    return m_definition != nullptr ? m_definition->GetModele() : nullptr;
}

CDllMetier* CFctMetier::GetLibrary() const
{
    return m_definition != nullptr ? m_definition->GetLibrary() : nullptr;
}

u32 CFctMetier::GetSlotCount(u8 performanceCategory) const
{
    CDllMetier* const library = GetLibrary();
    // The record starts zeroed and is filled for the given performance category; a missing library
    // or a failed query counts as 0 slots.
    SFonctionMetier record{};
    if (library == nullptr || !library->GetFunction(performanceCategory, &record))
    {
        return 0;
    }
    return FctMetierSlotCount(record);
}

// ---- Parameters ----

void CFctMetier::OpenParameters(int)
{
    CDllMetier* const library = GetLibrary();
    SInitMetier init{};
    if (library == nullptr || !library->GetSlotInfo(&init, nullptr))
    {
        return;
    }
    // Exactly 1 selects the library's own pages; any other value takes the description path.
    if (init.hasOwnPage == 1)
    {
        EditWithLibraryPages(*library);
    }
    else
    {
        EditWithDescription();
    }
}

// The order matters: the library gets the current parameters first, then creates its pages, and
// the callback fetches the edited values back into the record. The callback holds the library by
// reference, so it is valid only as long as the library is.
void CFctMetier::EditWithLibraryPages(CDllMetier& library)
{
    auto record = std::make_unique<FCTMET_DES_PARAM>();
    FillParamRecord(*record);
    // A failed call was reported by the wrapper; the dialog still runs with what the list holds.
    library.SetParameters(record.get());
    SParamPageList list{};
    library.CreateParameterPage(&list);
    EditLibraryPages(GetName(), ListedPages(list), *record,
                     [&library](FCTMET_DES_PARAM& edited) { library.GetParameters(&edited); });
}

// Null stands for both a missing library and a failed query; callers have to test for it.
std::unique_ptr<SDescParamMetier> CFctMetier::ReadParameterDescription()
{
    CDllMetier* const library = GetLibrary();
    auto description = std::make_unique<SDescParamMetier>();
    if (library == nullptr || !library->GetParameterDescription(description.get()))
    {
        return nullptr;
    }
    return description;
}

void CFctMetier::EditWithDescription()
{
    IFctParamDialog* const dialog = FctGetParamDialog();
    const std::unique_ptr<SDescParamMetier> description = ReadParameterDescription();
    if (dialog == nullptr || description == nullptr)
    {
        return;
    }
    const std::string title = GetName();
    // The description is declared before the page and so is destroyed after it. The list below
    // holds a bare pointer, which the page's owner here keeps valid until editing returns.
    const std::unique_ptr<IFctParamPage> page = dialog->CreateDescriptionPage(*description, title);
    std::vector<IFctParamPage*> pages;
    // With no items to show, the dialog is still opened, but with an empty page list.
    if (page != nullptr && HasItems(*description))
    {
        pages.push_back(page.get());
    }
    EditParameters(title, pages);
}

// ---- Pictures ----

const IFctBitmap* CFctMetier::Wrap(int slot, MetierPicture picture)
{
    if (picture == nullptr)
    {
        return nullptr;
    }
    // Slots from 0 hold the first picture set, those from kMetierPictureSetSize the second, and
    // kMetierFacePicture the face. The callers check the index, as nothing is checked here.
    SWrappedPicture& wrapped = m_bitmaps[static_cast<std::size_t>(slot)];
    // The cache compares handles, not contents, so a picture is decoded again only when its slot
    // receives another handle. The returned pointer belongs to the slot and becomes invalid when
    // the slot is reloaded.
    if (wrapped.handle != picture)
    {
        // The handle is the library's: its bytes are checked before they are read.
        const auto* file = static_cast<const SMetierPicture*>(picture);
        // The handle is remembered even when its bytes are refused below, so a bad picture yields
        // null from then on without another attempt at decoding.
        wrapped.handle = picture;
        wrapped.bitmap = file->bytes != nullptr && file->size != 0 && file->size <= kMaxPictureBytes
                             ? FctLoadBitmapBytes(std::span<const u8>(file->bytes, file->size))
                             : nullptr;
    }
    return wrapped.bitmap.get();
}

const IFctBitmap* CFctMetier::GetBitmap()
{
    CDllMetier* const library = GetLibrary();
    return library != nullptr ? Wrap(kMetierFacePicture, library->GetFaceBitmap()) : nullptr;
}

const IFctBitmap* CFctMetier::GetPictureBitmap(int index)
{
    CDllMetier* const library = GetLibrary();
    if (library == nullptr || index < 0 || index >= kMetierPictureSetSize)
    {
        return nullptr;
    }
    return Wrap(index, library->GetBitmap(index));
}

const IFctBitmap* CFctMetier::GetPictureBitmapOn(int index)
{
    CDllMetier* const library = GetLibrary();
    if (library == nullptr || index < 0 || index >= kMetierPictureSetSize)
    {
        return nullptr;
    }
    // The offset keeps the second set apart from the first; sharing a slot would make the two
    // pictures evict each other at each alternating call.
    return Wrap(kMetierPictureSetSize + index, library->GetBitmap2(index));
}

int CFctMetier::HasStatePicture(int index)
{
    CDllMetier* const library = GetLibrary();
    // Compares the two handles and not the images: equal handles, two nulls included, mean that
    // there is no separate state picture.
    return library != nullptr && library->GetBitmap(index) != library->GetBitmap2(index) ? 1 : 0;
}

int CFctMetier::GetIconMode()
{
    return FctReadIconMode(*this);
}

// ---- Names and labels ----

std::string CFctMetier::GetName()
{
    GetModelName(m_text);
    return m_text;
}

void CFctMetier::GetPinLabel(const std::string& key, std::string& out) const
{
    // The pin code goes first, then the underscores that remain turn into blanks, so "max_value"
    // reads "max value".
    out = key;
    FctStripPinCode(out);
    std::replace(out.begin(), out.end(), '_', ' ');
}

void CFctMetier::GetOutputLabel(int i, std::string& out)
{
    GetPinLabel(GetOutputName(i), out);
}

void CFctMetier::GetSetpointLabel(int i, std::string& out)
{
    GetPinLabel(GetSetpointName(i), out);
}

// ---- Summary ----

void CFctMetier::GetSummaryText(std::string& out, bool shortForm)
{
    // The output is cleared first because an empty text is the signal for the base-class fallback
    // at the end.
    out.clear();
    CDllMetier* const library = GetLibrary();
    SInitMetier init{};
    if (library != nullptr && library->GetSlotInfo(&init, nullptr))
    {
        if (init.hasOwnPage == 1)
        {
            if (FctMetierReferenceInText(init, shortForm))
            {
                out = IhmLoadString(kTextSeeFurther);
            }
            else
            {
                // The library writes its own text from the block's parameters.
                if (!HandParametersTo(*library) || !library->GetText(out))
                {
                    // A failed call may have left part of a text behind; clearing it makes the
                    // failure end in the same "no parameters" text as an empty answer.
                    out.clear();
                }
                if (out.empty())
                {
                    out = IhmLoadString(kTextNoParameters);
                }
            }
        }
        else if (const std::unique_ptr<SDescParamMetier> description = ReadParameterDescription())
        {
            out = FctMetierDescriptionSummary(
                *description,
                [this](int parameter, int setpoint) -> std::optional<s32>
                {
                    // A parameter index that is not negative takes precedence, even when out of
                    // range: index 5 of 4 parameters gives no value and does not fall through to
                    // the setpoint. A negative parameter index selects the setpoint.
                    if (parameter >= 0)
                    {
                        return parameter < GetParamCount()
                                   ? std::optional<s32>(GetParamForMode(parameter))
                                   : std::nullopt;
                    }
                    return setpoint >= 0 && setpoint < GetSetpointCount()
                               ? std::optional<s32>(GetSetpointForMode(setpoint))
                               : std::nullopt;
                });
        }
    }
    // Reached with an empty text when the library, its slot information or its description is
    // missing, or when the summary came out empty. The call must stay qualified: this class's own
    // GetParamText leads back here and would recurse without end.
    if (out.empty())
    {
        CFctBase::GetParamText(out);
    }
}

void CFctMetier::GetParamText(std::string& out)
{
    GetSummaryText(out, true);
}

void CFctMetier::GetPreviewText(std::string& out)
{
    GetSummaryText(out, false);
}

// Builds a fresh record at each call, so the library works with the block's present values. It has
// to run before the library is asked for its text or a drawing, and false means that those calls
// should be skipped.
bool CFctMetier::HandParametersTo(CDllMetier& library)
{
    auto record = std::make_unique<FCTMET_DES_PARAM>();
    FillParamRecord(*record);
    return library.SetParameters(record.get());
}

// Measuring and drawing both choose their form here, so for the same library answers the space
// reserved matches what is drawn.
CFctMetier::SummaryForm CFctMetier::GetSummaryForm(bool shortForm)
{
    CDllMetier* const library = GetLibrary();
    SInitMetier init{};
    // Without slot information nothing is measured or drawn, unlike the text summary, which falls
    // back to the base class.
    if (library == nullptr || !library->GetSlotInfo(&init, nullptr))
        return SummaryForm::kNone;
    // Only the short form can be the reference text; the preview needs no description read.
    if (FctMetierReferenceBeside(init, shortForm, shortForm && library->HasManyParameters()))
        return SummaryForm::kReference;
    return init.hasOwnPage == 1 ? SummaryForm::kLibraryFace : SummaryForm::kBaseText;
}

void CFctMetier::MeasureSummary(IFctDrawSurface& dc, RECT& rect, bool shortForm)
{
    // The rectangle stays empty for kNone and when the library's face fails one of its checks.
    rect = RECT{};
    switch (GetSummaryForm(shortForm))
    {
    case SummaryForm::kReference:
    {
        const RECT measured = dc.MeasureText(IhmLoadString(kTextSeeFurther));
        rect = RECT{measured.left - 1, measured.top - 1, measured.right + 1, measured.bottom + 1};
        break;
    }
    case SummaryForm::kLibraryFace:
    {
        // The library receives the drawing surface as its opaque context.
        RECT face{};
        // The library cannot be null in this case, since GetSummaryForm returns kNone without one.
        // The checks run in order: parameters handed over, face drawn, then its size judged, and a
        // failure stops the rest.
        if (HandParametersTo(*GetLibrary()) && GetLibrary()->Draw(&dc, &face) &&
            FctMetierFaceIsPlausible(face))
        {
            rect = face;
        }
        break;
    }
    case SummaryForm::kBaseText:
        // The qualified call avoids endless recursion, because this class's MeasureParamText comes
        // back to MeasureSummary.
        CFctBase::MeasureParamText(dc, rect);
        break;
    case SummaryForm::kNone:
        break;
    }
}

void CFctMetier::DrawSummary(IFctDrawSurface& dc, const RECT& rect, bool shortForm)
{
    switch (GetSummaryForm(shortForm))
    {
    case SummaryForm::kReference:
        dc.DrawText(IhmLoadString(kTextSeeFurther), rect);
        break;
    case SummaryForm::kLibraryFace:
    {
        // The library takes a pointer to a modifiable rectangle, so it gets a copy and the
        // caller's stays unchanged.
        RECT place = rect;
        if (HandParametersTo(*GetLibrary()))
        {
            GetLibrary()->DrawInRect(&dc, &place);
        }
        break;
    }
    case SummaryForm::kBaseText:
        // Qualified for the same reason as in measuring: the override of DrawParamText calls this
        // method.
        CFctBase::DrawParamText(dc, rect);
        break;
    case SummaryForm::kNone:
        break;
    }
}

void CFctMetier::MeasureParamText(IFctDrawSurface& dc, RECT& rect)
{
    MeasureSummary(dc, rect, true);
}

void CFctMetier::DrawParamText(IFctDrawSurface& dc, const RECT& rect)
{
    DrawSummary(dc, rect, true);
}

void CFctMetier::MeasurePreview(IFctDrawSurface& dc, RECT& rect)
{
    MeasureSummary(dc, rect, false);
}

void CFctMetier::DrawPreview(IFctDrawSurface& dc, const RECT& place)
{
    DrawSummary(dc, place, false);
}

// ---- Extension blocks ----

CFctMetierExt::CFctMetierExt(CFctMetierDef* definition) : CFctMetier(definition, true)
{
    // Runs after the base constructor and so replaces the type set there. An extension block owns
    // its definition, since the base is constructed with true.
    CBaseObjet::SetType(kTypeCode);
}

void CFctMetierExt::SetPosition(u8 position)
{
    // The position has no field of its own: it lives in parameter 0, so whatever rewrites that
    // parameter also moves the block.
    SetParam(0, position);
}

u8 CFctMetierExt::GetPosition() const
{
    return static_cast<u8>(GetParam(0));
}

// Differs from the base version in two ways: a page is shown even if the description has no items,
// and without a page nothing opens at all.
void CFctMetierExt::EditWithDescription()
{
    IFctParamDialog* const dialog = FctGetParamDialog();
    const std::unique_ptr<SDescParamMetier> description = ReadParameterDescription();
    if (dialog == nullptr || description == nullptr)
    {
        return;
    }
    const std::string title = GetName();
    const std::unique_ptr<IFctParamPage> page = dialog->CreateDescriptionPage(*description, title);
    if (page != nullptr)
    {
        EditPagesAlone(title, {page.get()});
    }
}

// ---- Factory ----

void FctRegisterLibraryBlockClass()
{
    FctSetLibraryBlockCreator(
        [](u16 type, CDllMetier& library) -> CFctBase*
        {
            // A prototype of the same type may belong to another library object; its definition is
            // shared only when both libraries are the same. If none is found, the new block gets a
            // definition of its own.
            auto* const prototype = dynamic_cast<CFctMetier*>(g_GestModele.FindByType(type));
            CFctMetierDef* shared = prototype != nullptr && prototype->GetLibrary() == &library
                                        ? prototype->GetDefinition()
                                        : nullptr;
            if (shared != nullptr)
            {
                // This block borrows the prototype's definition and will not delete it, so the
                // prototype has to outlive it. A failed allocation returns null to the caller.
                return new (std::nothrow) CFctMetier(shared);
            }
            // The registry's own prototype, whose definition lives as long as the registry.
            auto definition = std::make_unique<CFctMetierDef>(&library);
            // Without description in the logic model library the blocks stay without pins.
            definition->LoadModele();
            // Ownership passes to the block only once it exists: after a failed allocation the
            // smart pointer still holds the definition and frees it.
            auto* const block = new (std::nothrow) CFctMetier(definition.get(), true);
            if (block != nullptr)
            {
                definition.release();
            }
            return block;
        });
}
