#include "FctManagerTestSupport.h"

#include "fct/FctNewBlock.h"

#include <algorithm>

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
    definition = dynamic_cast<CTestMacroDef*>(other);
}

void CTestMacro::RenumberInnerBlocks()
{
    u8 index = 0;
    for (CFctBase* block : inner.GetBlocks())
    {
        block->SetNumber(static_cast<u16>((GetNumber() & 0xFF00) | index++));
    }
}

void CTestMacro::RenumberInnerBlock(u8 oldIndex, u8 newIndex, std::vector<const CBaseObjet*>& done)
{
    for (CFctBase* block : inner.GetBlocks())
    {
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
