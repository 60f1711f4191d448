/*
 * Asks for each opcode's model once and caches the outcome, refusals included, so a null entry is
 * returned without a second request.
 */
#include "libs/loader/CLoaderModels.h"

const SModeleLogique* CLoaderModels::Find(uint16_t type)
{
    const auto known = m_models.find(type);
    if (known != m_models.end())
        return known->second.get();
    auto model = std::make_unique<SModeleLogique>();
    if (m_logic == nullptr || m_logic(MODLOG_LIT_LOGIQUE, nullptr, &type, model.get()) != MODLOG_OK)
        model.reset();
    return m_models.emplace(type, std::move(model)).first->second.get();
}
