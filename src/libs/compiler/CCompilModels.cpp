/*
 * Binds the model entry points of a loaded module by name and looks up block models by type. Find
 * needs BindLogic to have succeeded, then tries this object's own map, the shared store and
 * finally the module. A model read from the module goes into both caches, so later lookups don't
 * call it again.
 */
#include "libs/compiler/CCompilModels.h"

#include "libs/compiler/CCompilBuiltinModels.h"

#include "platform/DynamicLibrary.h"
#include "shared/CompilateurEntry.h"

namespace
{
template <typename Entry> bool Bind(void* module, const char* name, Entry& entry)
{
    entry = reinterpret_cast<Entry>(DynamicLibrary::FindSymbol(module, name));
    return entry != nullptr;
}
} // namespace

int CCompilModels::BindLogic()
{
    return Bind(m_module, "J9DC41_MODELE_LOGIQUE", m_logic) ? COMPIL_OK : COMPIL_ERR_MODELE_LOGIQUE;
}

int CCompilModels::BindAll()
{
    // Stops at the first entry missing; each has its own error code.
    if (const int result = BindLogic(); result != COMPIL_OK)
        return result;
    if (!Bind(m_module, "J9DC41_MODELE_J9", m_controller))
        return COMPIL_ERR_MODELE_CONTROLEUR;
    if (!Bind(m_module, "J9DC41_MODELE_X", m_extension))
        return COMPIL_ERR_MODELE_EXTENSION;
    if (!Bind(m_module, "J9DC41_MODELE_PERF", m_perf))
        return COMPIL_ERR_MODELE_PERF;
    return COMPIL_OK;
}

const SModeleLogique* CCompilModels::Find(uint16_t type, int& result)
{
    result = COMPIL_OK;
    if (const auto found = m_models.find(type); found != m_models.end())
        return found->second.get();
    if (m_logic == nullptr)
    {
        result = COMPIL_ERR_MODELE_LOGIQUE;
        return nullptr;
    }
    CCompilBuiltinModels& builtins = CCompilBuiltinModels::Shared();
    std::shared_ptr<const SModeleLogique> kept = builtins.Find(m_module, m_logic, type);
    if (kept == nullptr)
    {
        auto model = std::make_shared<SModeleLogique>();
        if (m_logic(MODLOG_LIT_LOGIQUE, nullptr, &type, model.get()) != MODLOG_OK)
        {
            result = COMPIL_ERR_MODELE_LOGIQUE;
            return nullptr;
        }
        // The counts are checked before either cache takes the model, so a refused one is not
        // kept.
        if (!HasValidCounts(*model))
        {
            result = COMPIL_ERR_CAPACITE;
            return nullptr;
        }
        kept = std::move(model);
        builtins.Keep(m_module, m_logic, type, kept);
    }
    // The map shares ownership, which keeps the returned pointer valid while the entry stays in
    // it.
    return m_models.emplace(type, std::move(kept)).first->second.get();
}
