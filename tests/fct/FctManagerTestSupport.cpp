/*
 * Implements the macro, macro definition and block-class doubles used by block manager tests, plus
 * helpers that compare serialized objects. For a comparison, SDistinctObjectIds first lifts the
 * global id counter, Store then writes an object and notes the counter before and after, and
 * Normalized swaps the ids in those bytes for tokens. The counter is global, so its raised value
 * outlasts the object that raised it.
 */
#include "FctManagerTestSupport.h"

#include "fct/diagram/FctNewBlock.h"

#include <algorithm>
#include <map>

int CTestMacroDef::destroyed = 0;

CFakeProjectDocument::CFakeProjectDocument(u8 language) : language(language)
{
    graph.SetOwner(this);
}

CTestMacro::CTestMacro(u16 type, CTestMacroDef* definition)
    : CTestBlock(type, nullptr, kKindMacro), definition(definition)
{
}

IFctMacroDef* CTestMacro::GetDefinition()
{
    return definition;
}

void CTestMacro::AttachDef(IFctMacroDef* other)
{
    // A null or a definition of another class leaves the instance without a definition, since the
    // cast then gives null.
    definition = dynamic_cast<CTestMacroDef*>(other);
}

void CTestMacro::RenumberInnerBlocks()
{
    u8 index = 0;
    for (CFctBase* block : inner.GetBlocks())
    {
        // The high byte comes from the macro's own number and the low byte counts from 0: in a
        // macro numbered 0x0300, three blocks become 0x0300, 0x0301 and 0x0302.
        block->SetNumber(static_cast<u16>((GetNumber() & 0xFF00) | index++));
    }
}

void CTestMacro::RenumberInnerBlock(u8 oldIndex, u8 newIndex, std::vector<const CBaseObjet*>& done)
{
    for (CFctBase* block : inner.GetBlocks())
    {
        // The done list keeps a block from being renumbered twice across calls that share it. When
        // indexes 1 and 2 are swapped, the block moved from 1 to 2 is skipped by the following 2
        // to 1 call.
        if ((block->GetNumber() & 0xFF) == oldIndex &&
            std::find(done.begin(), done.end(), block) == done.end())
        {
            block->SetNumber(static_cast<u16>((block->GetNumber() & 0xFF00) | newIndex));
            done.push_back(block);
        }
    }
}

bool CTestMacroDef::IsSameAs(IFctMacroDef& other)
{
    auto* const definition = dynamic_cast<CTestMacroDef*>(&other);
    return definition != nullptr && definition->contentId == contentId;
}

int CTestMacroDef::Check(int* result)
{
    ++checks;
    // The diagram state is copied at the moment of the call, so a test can still see what the
    // check was given after the manager has changed it.
    hadDiagramAtCheck = GetDiagramme() != nullptr;
    headerByteAtCheck = GetDiagramme() != nullptr ? GetDiagramme()->watchdogAction : 0;
    if (result != nullptr)
    {
        *result = checkCode;
    }
    return checkPasses ? 1 : 0;
}

CTestBlockClasses::CTestBlockClasses(const std::vector<u16>& types, const SModeleLogique* model)
    : m_types(types)
{
    for (u16 type : types)
    {
        // The lambda keeps the model pointer, not a copy, so the model must outlive the
        // registration and the blocks created from it.
        FctRegisterBlockClass(type, [type, model] { return new CTestBlock(type, model); });
    }
}

CTestBlockClasses::~CTestBlockClasses()
{
    for (u16 type : m_types)
    {
        FctUnregisterBlockClass(type);
    }
}

std::unique_ptr<SModeleLogique> MakeGateModel(u16 type, const std::string& name)
{
    return MakeModel(type, name, {{"I1L_E1"}, {"I2L_E2"}}, {{"O1R_S1"}, {"O2R_S2"}},
                     {{"O3R_C", kTypeWord, 5}}, {{"P1", kTypeWord, 0}, {"P2", kTypeWord, 0}});
}

namespace
{

u32 ReadU32At(const std::vector<u8>& bytes, std::size_t at)
{
    return static_cast<u32>(bytes[at]) | static_cast<u32>(bytes[at + 1]) << 8 |
           static_cast<u32>(bytes[at + 2]) << 16 | static_cast<u32>(bytes[at + 3]) << 24;
}

} // namespace

SDistinctObjectIds::SDistinctObjectIds()
{
    // Taking the maximum means the counter is not moved back, so ids already given above the floor
    // are not handed out again.
    g_NextObjectId = std::max(g_NextObjectId, kDistinctIdFloor);
}

SStored Store(CBaseObjet& object, u32 purpose)
{
    SStored stored;
    stored.bytes.resize(1 << 20);
    CBaseBuffer stream(true, purpose);
    stream.Attach(stored.bytes.data(), static_cast<u32>(stored.bytes.size()));
    stream.SetVersionByte(2, 3);
    stream.SetVersionByte(3, 32);
    stored.first = g_NextObjectId;
    object.Serialize(stream);
    stored.last = g_NextObjectId;
    stored.bytes.resize(stream.GetPosition());
    return stored;
}

std::vector<u8> Normalized(const SStored& stored, const std::vector<u32>& living)
{
    std::vector<u8> bytes = stored.bytes;
    std::map<u32, u32> tokens;
    for (std::size_t i = 0; i < living.size(); ++i)
    {
        tokens[living[i]] = 0xF0000000u + static_cast<u32>(i);
    }
    // Ids can start at any byte offset, so the scan moves one byte at a time and skips four only
    // after a replacement. A token of 0 means "leave this byte", which works because both token
    // ranges start well above 0.
    for (std::size_t at = 0; at + 4 <= bytes.size();)
    {
        const u32 value = ReadU32At(bytes, at);
        u32 token = 0;
        if (value < kDistinctIdFloor)
        {
            // Content, never an id.
        }
        else if (const auto found = tokens.find(value); found != tokens.end())
        {
            token = found->second;
        }
        else if (value > stored.first && value <= stored.last)
        {
            // The token depends on the distance from the start of the write, not on the id: with
            // first at 0x7F7F0010, id 0x7F7F0012 becomes 0xE0000002, and a later write that gives
            // ids in the same order yields the same token.
            token = 0xE0000000u + (value - stored.first);
        }
        if (token == 0)
        {
            ++at;
            continue;
        }
        for (int k = 0; k < 4; ++k)
        {
            bytes[at + k] = static_cast<u8>(token >> (8 * k));
        }
        at += 4;
    }
    return bytes;
}
