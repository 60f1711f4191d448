// CFctMacroDef: the definition record, the fix-up after a load and the macro rows of the
// factories.

#include "fct/macro/CFctMacroDef.h"

#include "base/BaseLoader.h"
#include "base/BaseObjectFactory.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "base/CBaseSerialiseList.h"
#include "fct/core/FctServices.h"
#include "fct/core/IFctPicture.h"
#include "fct/core/IFctProjectDocument.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/FctLoadTakings.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/drawing/IFctBitmap.h"
#include "fct/macro/CFctLienExterne.h"
#include "fct/macro/CFctMacro.h"
#include "fct/macro/IFctMacroServices.h"
#include "fct/macro/IFctMacroView.h"

#include <new>

namespace
{

// The model entries are written as raw memory, so these sizes are part of the record. Changing one
// of the structures makes LoadRecord refuse the records stored before.
constexpr u16 kInputEntrySize = sizeof(SModeleEntree);
constexpr u16 kOutputEntrySize = sizeof(SModeleSortie);
constexpr u16 kSetpointEntrySize = sizeof(SModeleConsigne);
/// The first minor version whose definitions carry a picture and an icon mode.
constexpr u8 kFirstMinorWithPicture = 18;
/// A definition has at most one external link per pin of its description.
constexpr u32 kMaxExternalLinks = kModelMaxInputs + kModelMaxOutputs + kModelMaxSetpoints;

// The count later sets how many bytes are read into a fixed array, so it is checked first; a count
// equal to the capacity is accepted.
u8 ReadCount(CBaseBuffer& stream, int capacity)
{
    u8 count = 0;
    stream.ReadU8(count);
    if (count > capacity)
    {
        BaseThrowBufferError(CBaseException::kUnexpectedData);
    }
    return count;
}

IFctProjectDocument* ActiveDocument()
{
    IFctMacroServices* const services = FctGetMacroServices();
    return services != nullptr ? services->GetActiveDocument() : nullptr;
}

} // namespace

// The result says nothing about failure: a record that cannot be accepted leaves through
// BaseThrowBufferError instead.
bool CFctMacroDef::Serialize(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        StoreRecord(stream);
    }
    else
    {
        LoadRecord(stream);
    }
    return true;
}

// The order of the writes is the format. The type number is read back by the factory row, the
// fields from the next block number to the view identifier by LoadRecord, so a change here must be
// matched there.
void CFctMacroDef::StoreRecord(CBaseBuffer& stream)
{
    CBaseObjet::Serialize(stream);
    stream.WriteU16(m_typeNumber);
    stream.WriteU16(GetNextBlockNumber());
    stream.WriteU16(static_cast<u8>(GetNextLinkLabel()));
    stream.WriteString(m_name);
    stream.WriteString(m_identifier);
    // A definition without a model writes three zero counts and no entries, which keeps the layout
    // the same for the loader.
    const SModeleLogique empty{};
    const SModeleLogique& model = m_model != nullptr ? *m_model : empty;
    stream.WriteU8(model.inputCount);
    stream.WriteU8(model.outputCount);
    stream.WriteU8(model.setpointCount);
    stream.WriteU16(kInputEntrySize);
    stream.WriteU16(kOutputEntrySize);
    stream.WriteU16(kSetpointEntrySize);
    stream.WriteBytes(model.inputs, model.inputCount * kInputEntrySize);
    stream.WriteBytes(model.outputs, model.outputCount * kOutputEntrySize);
    stream.WriteBytes(model.setpoints, model.setpointCount * kSetpointEntrySize);
    // No picture is stored as identifier 0 and an empty name; the loader decides by the name.
    stream.WriteU32(m_picture != nullptr ? m_picture->GetPictureId() : 0);
    stream.WriteString(m_picture != nullptr ? m_picture->GetPictureName() : std::string());
    stream.WriteU32(m_iconMode);
    // A file carries only the picture's identifier and name. Other streams, such as a pasted
    // payload, also carry the bits, because the receiving store may not hold the picture.
    if (m_picture != nullptr && stream.GetPurpose() != CBaseBuffer::kPurposeFile)
    {
        m_picture->WriteBits(stream);
    }
    SerializeExternalLinks(stream);
    stream.WriteU32(m_view != nullptr ? m_view->GetViewObject().GetId() : 0);
    if (m_view != nullptr)
    {
        m_view->GetViewObject().Serialize(stream);
    }
    CBaseSerialiseList members(*this, GetId());
    members.Serialize(stream);
    // The blocks the list names go with it in every stream: a pasted payload that named them
    // without holding them could not be read back.
    SerializeMembers(stream, 0);
}

void CFctMacroDef::LoadRecord(CBaseBuffer& stream)
{
    // The header and the type number were read before the definition was made.
    FctBeginTakingFromLoad();
    u16 value = 0;
    stream.ReadU16(value);
    // Stored on 16 bits but only the low byte is taken: 0x0105 gives 5.
    SetNextBlockNumber(static_cast<u8>(value));
    stream.ReadU16(value);
    SetNextLinkLabel(static_cast<u8>(value));
    stream.ReadString(m_name);
    stream.ReadString(m_identifier);
    // Filled apart and moved into m_model only when complete, so an exception on the way frees it
    // and leaves the member unchanged.
    std::unique_ptr<SModeleLogique> model(new (std::nothrow) SModeleLogique());
    if (model == nullptr)
    {
        BaseThrowBufferError(CBaseException::kNotEnoughRoom);
    }
    model->inputCount = ReadCount(stream, kModelMaxInputs);
    model->outputCount = ReadCount(stream, kModelMaxOutputs);
    model->setpointCount = ReadCount(stream, kModelMaxSetpoints);
    u16 sizes[3] = {};
    for (u16& size : sizes)
    {
        stream.ReadU16(size);
    }
    // Checked before the raw reads, which would otherwise fill the entries with shifted data.
    if (sizes[0] != kInputEntrySize || sizes[1] != kOutputEntrySize ||
        sizes[2] != kSetpointEntrySize)
    {
        BaseThrowBufferError(CBaseException::kUnexpectedData);
    }
    stream.ReadBytes(model->inputs, model->inputCount * kInputEntrySize);
    stream.ReadBytes(model->outputs, model->outputCount * kOutputEntrySize);
    stream.ReadBytes(model->setpoints, model->setpointCount * kSetpointEntrySize);
    // Taken from the definition, not from the stream, because the factory row may have given a
    // pasted definition another number than the stored one.
    model->type = m_typeNumber;
    model->lockState = 1;
    m_model = std::move(model);
    // Earlier records do not hold these fields, and reading them would shift all that follows; the
    // icon mode then keeps its initial 0.
    if (stream.GetFormatMinor() >= kFirstMinorWithPicture)
    {
        u32 pictureId = 0;
        std::string pictureName;
        stream.ReadU32(pictureId);
        stream.ReadString(pictureName);
        stream.ReadU32(m_iconMode);
        if (!pictureName.empty())
        {
            LoadPicture(stream, pictureId, pictureName);
        }
    }
    SerializeExternalLinks(stream);
    // Only the identifier is kept here; ResolveAfterLoad turns it into a view once the objects are
    // loaded.
    stream.ReadU32(m_viewStreamId);
}

void CFctMacroDef::LoadPicture(CBaseBuffer& stream, u32 id, const std::string& name)
{
    IFctPictureStore* const store = FctGetPictureStore();
    std::unique_ptr<IFctPicture> read;
    if (stream.GetPurpose() != CBaseBuffer::kPurposeFile)
    {
        if (store == nullptr)
        {
            // Its bits cannot be passed over without the store that knows their format.
            BaseThrowBufferError(CBaseException::kUnexpectedData);
        }
        // Read even when the store already has the picture, since the stream must move past the
        // bits.
        read = store->ReadBits(stream, id, name);
    }
    if (store == nullptr)
    {
        return;
    }
    // The store's own picture is preferred and the one just read is appended only when none
    // matches, so a repeated paste adds no duplicate. In a file load nothing was read, and a
    // picture that is not found leaves the member null.
    m_picture = store->Find(stream, id, name);
    if (m_picture == nullptr && read != nullptr)
    {
        m_picture = store->Append(stream, std::move(read));
    }
    m_pictureBitmap = m_picture != nullptr ? store->RenderBlockBitmap(*m_picture) : nullptr;
}

void CFctMacroDef::SerializeExternalLinks(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        stream.WriteU32(m_externalLinks.GetCount());
        for (CFctLienExterne* link : GetExternalLinks())
        {
            link->Serialize(stream);
        }
        return;
    }
    u32 count = 0;
    stream.ReadU32(count);
    // Bounds the loop before any link is created.
    if (count > kMaxExternalLinks)
    {
        BaseThrowBufferError(CBaseException::kUnexpectedData);
    }
    m_externalLinks.DeleteAll();
    for (u32 k = 0; k < count; ++k)
    {
        u32 type = 0;
        u32 id = 0;
        stream.ReadU32(type);
        stream.ReadU32(id);
        if (type != CFctLienExterne::kTypeCode)
        {
            BaseThrowBufferError(CBaseException::kUnexpectedData);
        }
        auto* const link = new CFctLienExterne(this);
        // The list owns the link before its fields are read, so an exception from there on does
        // not leak it.
        m_externalLinks.Add(link);
        link->Serialize(stream);
        if (link->pinKind != kPinOutput && link->pinKind != kPinInput &&
            link->pinKind != kPinSetpoint)
        {
            BaseThrowBufferError(CBaseException::kUnexpectedData);
        }
    }
}

void CFctMacroDef::ResolveAfterLoad(CBaseBuffer& stream)
{
    if (m_viewStreamId != 0)
    {
        // Only a view is taken: anything else the identifier names stays with the load.
        if (auto* view = dynamic_cast<IFctMacroView*>(BaseFindLoadedObject(m_viewStreamId)))
        {
            BaseTakeLoadedObject(m_viewStreamId);
            m_view = view;
        }
    }
    // The first placed instance is given to the view before its initial update.
    if (m_view != nullptr)
    {
        const std::vector<CFctMacro*> instances = GetInstances();
        if (!instances.empty())
        {
            m_view->ShowInstance(instances.front());
        }
        m_view->InitialUpdate();
    }
    CFctGestFonction::ResolveAfterLoad(stream);
    BuildIcon();
    // A definition in picture mode 255 whose picture was not found falls back to the standard
    // icon. SetIconMode is also called when the mode is already 0, because it hands the mode to
    // the instances.
    if (m_iconMode == 0 ||
        (m_iconMode == kIconModePicture && m_pictureBitmap == nullptr && m_picture == nullptr))
    {
        SetIconMode(0);
    }
    // A temporary definition ends here by deleting itself. No member may be touched afterwards,
    // hence the immediate return, and its type is not registered.
    if (m_typeNumber == kNoMacroType)
    {
        FctDeleteMacroDef(this);
        return;
    }
    // The instances read with the definition are blocks of its type for the compiler too.
    RegisterModel();
}

void FctRegisterMacroClasses()
{
    FctSetMacroCreator(
        [](u16 type) -> CFctBase*
        {
            auto* const instance = new (std::nothrow) CFctMacro;
            // Outside a load the instance is returned without a definition, and attaching one is
            // left to the caller.
            if (instance == nullptr || !BaseIsLoading())
            {
                return instance;
            }
            auto* definition = dynamic_cast<CFctMacroDef*>(BaseFindLoadedMacroDef(type));
            // A definition pasted into the supervision sheet stands for the program's own.
            if (definition != nullptr && definition->GetMacroType() == CFctMacroDef::kNoMacroType)
            {
                CFctGraphe* const graph =
                    ActiveDocument() != nullptr ? ActiveDocument()->GetGraphe() : nullptr;
                IFctMacroDef* const own = graph != nullptr ? graph->FindMacroDef(type) : nullptr;
                definition =
                    own != nullptr ? dynamic_cast<CFctMacroDef*>(&own->GetObject()) : nullptr;
            }
            instance->AttachDef(definition);
            return instance;
        });

    SBaseObjectType row;
    // The constructor needs the type number, so it is read here, ahead of LoadRecord. Definitions
    // from a file keep their number; a pasted one gets a free number, or the temporary type when
    // it goes to the supervision sheet.
    row.obtain = [](SBaseReadContext& context) -> CBaseObjet*
    {
        u16 stored = 0;
        context.stream.ReadU16(stored);
        u16 type = stored;
        if (!context.IsFileStream())
        {
            if (context.IsSupervisionLoad())
            {
                type = CFctMacroDef::kNoMacroType;
            }
            else
            {
                // Definitions made earlier in the same load may not be in the document yet, so
                // their numbers are passed along. If the first of two took 0xFB03, the second
                // cannot get it too.
                std::vector<u16> given;
                for (CBaseObjet* made : BaseLoadedMacroDefs())
                {
                    if (auto* definition = dynamic_cast<CFctMacroDef*>(made))
                    {
                        given.push_back(definition->GetMacroType());
                    }
                }
                type = FctAllocMacroTypeId(nullptr, &given);
            }
        }
        auto* const definition = new (std::nothrow) CFctMacroDef(type);
        if (definition == nullptr)
        {
            return nullptr;
        }
        definition->SetOwner(ActiveDocument());
        // Filed under the stored number, because the instances in the stream still use it. A
        // definition stored as 0xFB02 and renumbered 0xFB05 is found by the creator when it asks
        // for 0xFB02.
        BasePutLoadedMacroDef(stored, definition);
        return definition;
    };
    BaseRegisterObjectType(CFctMacroDef::kTypeCode, row);
}

void FctUnregisterMacroClasses()
{
    FctSetMacroCreator(nullptr);
    BaseUnregisterObjectType(CFctMacroDef::kTypeCode);
}
