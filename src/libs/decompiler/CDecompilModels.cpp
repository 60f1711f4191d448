#include "libs/decompiler/CDecompilModels.h"

#include "platform/DynamicLibrary.h"
#include "shared/SBlocDiagramme.h"

// A description within its own tables then fits the tables of a block record.
static_assert(kModelMaxInputs == kBlocMaxInputs && kModelMaxOutputs == kBlocMaxOutputs &&
              kModelMaxSetpoints == kBlocMaxSetpoints && kModelMaxParams == kBlocMaxParams);

bool CDecompilModels::Bind()
{
    if (m_module == nullptr)
        return false;
    m_logic = reinterpret_cast<ModLogLogicEntry>(
        DynamicLibrary::FindSymbol(m_module, "J9DC41_MODELE_LOGIQUE"));
    return m_logic != nullptr;
}

const SModeleLogique* CDecompilModels::Find(uint16_t type)
{
    if (const auto found = m_models.find(type); found != m_models.end())
        return found->second.get();
    auto model = std::make_unique<SModeleLogique>();
    if (m_logic == nullptr || m_logic(MODLOG_LIT_LOGIQUE, nullptr, &type, model.get()) != MODLOG_OK)
        return nullptr;
    if (!HasValidCounts(*model))
        return nullptr;
    return m_models.emplace(type, std::move(model)).first->second.get();
}
