#pragma once

// What the blocks of one function-block library share: the library and the block description
// the logic model library holds for its number. The registry's prototype keeps the definition
// the blocks of its type use.

#include "base/BaseTypes.h"
#include "shared/SModeleLogique.h"

#include <memory>

class CDllMetier;

class CFctMetierDef
{
public:
    /// The library is not owned; null for a definition without library.
    explicit CFctMetierDef(CDllMetier* library);
    virtual ~CFctMetierDef();
    CFctMetierDef(const CFctMetierDef&) = delete;
    CFctMetierDef& operator=(const CFctMetierDef&) = delete;

    /// 1 when the description is there or there is no library; otherwise the description
    /// registered under the library's number, 0 (and none kept) when the logic model library
    /// has none.
    int LoadModele();
    const SModeleLogique* GetModele() const { return m_model.get(); }
    CDllMetier* GetLibrary() const { return m_library; }
    /// The description's type number; the library's number without description.
    u16 GetType() const;

private:
    std::unique_ptr<SModeleLogique> m_model;
    CDllMetier* m_library;
};
