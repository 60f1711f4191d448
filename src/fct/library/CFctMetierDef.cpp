/*
 * Holds the block description that the blocks of one library share. LoadModele fetches it by the
 * library's number, and GetType answers from it once it is there.
 */
#include "fct/library/CFctMetierDef.h"

#include "dll/CDllDC41.h"
#include "dll/CDllMetier.h"

#include <new>

CFctMetierDef::CFctMetierDef(CDllMetier* library) : m_library(library) {}

CFctMetierDef::~CFctMetierDef() = default;

int CFctMetierDef::LoadModele()
{
    if (m_model != nullptr || m_library == nullptr)
    {
        return 1;
    }
    auto model = std::unique_ptr<SModeleLogique>(new (std::nothrow) SModeleLogique());
    // A description whose counts exceed its tables would be walked past them by every reader.
    if (model == nullptr || !g_DllModLog.GetLogicModel(m_library->GetNumber(), model.get()) ||
        !HasValidCounts(*model))
    {
        return 0;
    }
    // Kept only after the count check, so a refused description leaves m_model null and a later
    // call asks again.
    m_model = std::move(model);
    return 1;
}

u16 CFctMetierDef::GetType() const
{
    if (m_model != nullptr)
    {
        return m_model->type;
    }
    return m_library != nullptr ? m_library->GetNumber() : 0;
}
