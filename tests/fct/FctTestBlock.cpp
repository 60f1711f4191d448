/*
 * Builds logic model descriptions from short pin lists and implements the test block, the fakes
 * around it and the stream helpers. A description made by MakeModel is handed to a CTestBlock as a
 * plain pointer, so the test has to keep it alive as long as the block. StoreBlock turns a block
 * into bytes and CReadStream offers bytes back for reading. The fake owner searches the blocks a
 * test lists in it, while the fake picture store owns the pictures put into it.
 */
#include "FctTestBlock.h"

#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"
#include "app/IhmTextUtils.h"
#include "base/CBaseBufferTaille.h"
#include "base/CBaseException.h"

#include <algorithm>
#include <cstring>

namespace
{

template <typename Entry> void FillEntry(Entry& entry, const STestPin& pin)
{
    // Copying at most one byte less than the field leaves the last byte untouched; it ends the
    // name because MakeModel starts from a zeroed description. Longer names are cut.
    std::strncpy(entry.name, pin.name.c_str(), sizeof entry.name - 1);
    entry.dataType = pin.dataType;
}

} // namespace

std::unique_ptr<SModeleLogique> MakeModel(u16 type, const std::string& name,
                                          const std::vector<STestPin>& inputs,
                                          const std::vector<STestPin>& outputs,
                                          const std::vector<STestPin>& setpoints,
                                          const std::vector<STestPin>& params)
{
    auto model = std::make_unique<SModeleLogique>();
    std::strncpy(model->name, name.c_str(), sizeof model->name - 1);
    model->type = type;
    model->inputCount = static_cast<u8>(inputs.size());
    model->outputCount = static_cast<u8>(outputs.size());
    model->setpointCount = static_cast<u8>(setpoints.size());
    model->paramCount = static_cast<u16>(params.size());
    // Inputs and parameters take the pin's value as their default value, while outputs and
    // setpoints take it as their initial value.
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        FillEntry(model->inputs[i], inputs[i]);
        model->inputs[i].defaultValue = inputs[i].value;
    }
    for (std::size_t i = 0; i < outputs.size(); ++i)
    {
        FillEntry(model->outputs[i], outputs[i]);
        model->outputs[i].initialValue = outputs[i].value;
    }
    for (std::size_t i = 0; i < setpoints.size(); ++i)
    {
        FillEntry(model->setpoints[i], setpoints[i]);
        model->setpoints[i].initialValue = setpoints[i].value;
    }
    for (std::size_t i = 0; i < params.size(); ++i)
    {
        FillEntry(model->params[i], params[i]);
        model->params[i].defaultValue = params[i].value;
    }
    model->origin = 1;
    model->lockState = 1;
    return model;
}

std::unique_ptr<SModeleLogique> FourInputModel(u16 type)
{
    return MakeModel(type, "ADD_SUB",
                     {{"I1L_A", kTypeWord, 0},
                      {"I2L_B", kTypeWord, 0},
                      {"I3L_C", kTypeBit, 0},
                      {"INV4L_D", kTypeBit, 0}},
                     {{"O1R_S", kTypeWord, 0}, {"INV2R_T", kTypeBit, 0}},
                     {{"O3R_PS1", kTypeWord, 7}},
                     {{"P1", kTypeWord, 3}, {"P2_MODE", kTypeSmall, 1}, {"P3", kTypeYesNo, 0}});
}

std::unique_ptr<SModeleLogique> TimeProgramModel(u16 type)
{
    return MakeModel(type, type == 29 ? "TIME_SW" : "LD_HORLOGE", {}, {{"O1R_SORTIE", kTypeBit, 0}},
                     {},
                     {{"P1_LOCKIHM", kTypeYesNo, 0}, {"P2", kTypeSmall, 0}, {"P3", kTypeSmall, 0}});
}

CTestBlock::CTestBlock(u16 type, const SModeleLogique* model, u32 kind, const SBlocLettres* letters)
    : m_type(type), m_model(model), m_kind(kind), m_letters(letters)
{
    // This sets the object type shared by function blocks; the block type passed by the test stays
    // in m_type, which GetType returns.
    CBaseObjet::SetType(kTypeFctBlock);
    AllocBlocDiagramme();
}

std::string CTestBlock::GetName()
{
    std::string field;
    IhmGetField(catalogueText, ';', 0, field, false);
    return field;
}

std::string CTestBlock::GetDescription(int)
{
    // The text is cut at the first newline before it is split, so a first line without a second
    // field does not pick up one from a later line. Without a newline, find gives npos and substr
    // keeps the whole text. The index argument has no effect.
    std::string line = catalogueText.substr(0, catalogueText.find('\n'));
    std::string field;
    IhmGetField(line, ';', 1, field, false);
    return field;
}

void CTestBlock::SetCatalogueTexts(const std::string& text, const std::string& inputs,
                                   const std::string& outputs)
{
    catalogueText = text;
    inputNames = inputs;
    outputNames = outputs;
    // Counting the calls lets a test notice a repeated set even when the texts are the same.
    ++catalogueTextsSet;
}

CFctBase* CFakeOwner::FindBlockByInputSource(const SBlocSource* source, int& inputIndex)
{
    for (CFctBase* block : blocks)
    {
        for (int i = 0; i < kBlocMaxInputs; ++i)
        {
            // Records are matched by address, not content. The null test keeps a null source from
            // matching an input that has no source record. When nothing matches, inputIndex keeps
            // the value the caller gave it.
            if (source != nullptr && block->GetInputSource(i) == source)
            {
                inputIndex = i;
                return block;
            }
        }
    }
    return nullptr;
}

CFctBase* CFakeOwner::FindBlockByOutputLinks(const SBlocLiens* links, int& outputIndex)
{
    for (CFctBase* block : blocks)
    {
        for (int i = 0; i < kBlocMaxOutputs; ++i)
        {
            // Same address match as for inputs, here over the output link records; the first block
            // in list order wins.
            if (links != nullptr && block->GetOutputLinks(i) == links)
            {
                outputIndex = i;
                return block;
            }
        }
    }
    return nullptr;
}

CFctBase* CFakeOwner::FindBlockBySetpointLinks(const SBlocLiensConsigne* links, int& index)
{
    for (CFctBase* block : blocks)
    {
        for (int i = 0; i < kBlocMaxSetpoints; ++i)
        {
            if (links != nullptr && block->GetSetpointLinks(i) == links)
            {
                index = i;
                return block;
            }
        }
    }
    return nullptr;
}

void CFakePicture::WriteBits(CBaseBuffer& stream) const
{
    stream.WriteU32(static_cast<u32>(bits.size()));
    stream.WriteBytes(bits.data(), static_cast<u32>(bits.size()));
}

void CFakePicture::RemoveUser(CFctBase* block)
{
    // Drops every entry of the block, so one that was added twice is gone after a single call; a
    // block that is not listed changes nothing.
    users.erase(std::remove(users.begin(), users.end(), block), users.end());
}

std::unique_ptr<IFctPicture> CFakePictureStore::ReadBits(CBaseBuffer& stream, u32 id,
                                                         const std::string& name)
{
    u32 size = 0;
    stream.ReadU32(size);
    // The length comes from the stream, so it is checked before the vector is sized from it; 4096
    // bytes are still accepted. The layout read here is the one CFakePicture::WriteBits writes.
    if (size > kMaxBits)
    {
        BaseThrowBufferError(CBaseException::kUnexpectedData);
    }
    std::vector<u8> bits(size);
    stream.ReadBytes(bits.data(), size);
    return std::make_unique<CFakePicture>(id, name, std::move(bits));
}

IFctPicture* CFakePictureStore::Find(CBaseBuffer&, u32 id, const std::string& name)
{
    for (const auto& picture : pictures)
    {
        // Both id and name must agree; a picture with the same id under another name counts as a
        // different one.
        if (picture->GetPictureId() == id && picture->GetPictureName() == name)
        {
            return picture.get();
        }
    }
    return nullptr;
}

IFctPicture* CFakePictureStore::Append(CBaseBuffer&, std::unique_ptr<IFctPicture> picture)
{
    // The store takes ownership and does not look for duplicates. The returned pointer stays valid
    // while the vector grows, because only the owning pointers move, not the pictures.
    pictures.push_back(std::move(picture));
    return pictures.back().get();
}

IFctPicture* CFakePictureStore::AddFile(const std::string& path)
{
    if (onAddFile)
    {
        // The callback runs before the path is recorded or a picture made, and also for an empty
        // path, so it sees the state from before the addition.
        onAddFile();
    }
    addedFiles.push_back(path);
    if (path.empty())
    {
        return nullptr;
    }
    // The id is the new position counted from 1: with two pictures already held, the added one
    // gets id 3, whatever ids those two have.
    pictures.push_back(std::make_unique<CFakePicture>(static_cast<u32>(pictures.size() + 1), path,
                                                      std::vector<u8>{}));
    return pictures.back().get();
}

std::unique_ptr<IFctBitmap> CFakePictureStore::RenderBlockBitmap(const IFctPicture&)
{
    return std::make_unique<IFctBitmap>();
}

CFctBase* CFakePrototypes::FindByType(u16 type)
{
    // Using find instead of the index operator keeps a lookup of an unknown type from adding a
    // null entry to the map.
    const auto found = byType.find(type);
    return found != byType.end() ? found->second : nullptr;
}

CReadStream::CReadStream(const std::vector<u8>& bytes, u32 purpose, u8 family, u8 minor)
    : m_bytes(bytes), m_stream(false, purpose)
{
    // The stream is attached to the member copy, so the caller's vector may go away once the
    // constructor returns.
    m_stream.Attach(m_bytes.data(), static_cast<u32>(m_bytes.size()));
    m_stream.SetVersionByte(2, family);
    m_stream.SetVersionByte(3, minor);
}

std::vector<u8> StoreBlock(CFctBase& block, u32 purpose)
{
    // The first pass only measures: its final position gives the exact size of the buffer for the
    // second. Both passes need the same purpose and version bytes, since a different format could
    // change the length, and the block must not change between them.
    CBaseBufferTaille sizing(purpose);
    sizing.SetVersionByte(2, 3);
    sizing.SetVersionByte(3, 32);
    block.Serialize(sizing);
    std::vector<u8> bytes(sizing.GetPosition());
    CBaseBuffer stream(true, purpose);
    stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    stream.SetVersionByte(2, 3);
    stream.SetVersionByte(3, 32);
    block.Serialize(stream);
    return bytes;
}

void FctUseInstalledFrenchTexts()
{
    g_Ressources.SetLanguage(0);
    g_Ressources.SetModule(CLanguageModule::Load(std::string(J9_SOURCE_DIR) + "/data/", 0));
}

std::string FctFixture(const std::string& name)
{
    // Only joins the path; whether the file exists is left to the code that opens it.
    return std::string(J9_TEST_DATA_DIR) + "/fct/" + name;
}
