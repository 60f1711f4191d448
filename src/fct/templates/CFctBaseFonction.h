#pragma once

// First template layer of a built-in block type N: the type number, the kind and the
// description, shared by every block of the type, and the kind's part of a stream.

#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/templates/FctTypeSupport.h"
#include "fct/templates/FctTypeTable.h"
#include "shared/SModeleLogique.h"

#include <memory>

template <u16 N> class CFctBaseFonction : public CFctBase
{
public:
    CFctBaseFonction()
    {
        CBaseObjet::SetType(kTypeFctBlock);
        s_type = N;
    }
    ~CFctBaseFonction() override = default;

    /// The block part, then the kind.
    bool Serialize(CBaseBuffer& stream) override
    {
        CFctBase::Serialize(stream);
        FctSerializeTypeKind(stream, *this, FctTypeRowOf<N>(), s_kind);
        return true;
    }
    u16 GetType() const override { return s_type; }
    /// For every block of the type.
    void SetKind(u32 kind) override { s_kind = kind; }
    u32 GetKind() const override { return s_kind; }
    /// Loads the description once for the type; 0 when the library has none.
    int LoadModele() override
    {
        if (s_modele)
        {
            return 1;
        }
        if (!FctLoadTypeModel(s_type, s_modele))
        {
            FreeModele();
            return 0;
        }
        return 1;
    }
    void FreeModele() override { s_modele.reset(); }
    const SModeleLogique* GetModele() const override { return s_modele.get(); }

protected:
    static inline u16 s_type = N;
    static inline u32 s_kind = FctTypeRowOf<N>().kind;
    static inline std::unique_ptr<SModeleLogique> s_modele;
};
