#pragma once

// The stand-in for a block whose type the program cannot build (no class, macro definition or
// installed library provides it): a project that holds one can still be read. After the load it
// leaves the diagram and the user is told which function was dropped and why. Its type is 0;
// the type it was asked for is kept apart.

#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"

class CFctInconnue : public CFctBase
{
public:
    explicit CFctInconnue(u16 realType);
    /// Leaves its manager, then the block base.
    ~CFctInconnue() override;

    u16 GetRealType() const { return m_realType; }

    /// The reason the function is missing becomes the pending message: 37545 with the name of
    /// a registered type the controller refused, else 37690 for a stream of the previous
    /// generation, else 37063, with the real type.
    void PostLoad(CBaseBuffer& stream) override;
    /// Marks the document modified, leaves the manager, then reports and deletes the block.
    void FlushPendingMessage() override;

    u16 GetType() const override { return 0; }
    const IFctBitmap* GetBitmap() override { return nullptr; }
    const IFctBitmap* GetPictureBitmap(int) override { return nullptr; }
    const IFctBitmap* GetPictureBitmapOn(int) override { return nullptr; }
    int HasStatePicture(int) override { return 0; }
    int GetPictureCount() override { return 0; }
    int GetIconMode() override { return 0; }
    std::string GetName() override { return kModelName; }
    std::string GetDescription(int) override { return kModelName; }
    void SetKind(u32 kind) override { m_kind = kind; }
    u32 GetKind() const override { return m_kind; }
    /// 1: no model is loaded.
    int LoadModele() override { return 1; }
    void FreeModele() override {}
    const SModeleLogique* GetModele() const override { return nullptr; }
    void GetModelName(std::string& out) override { out = kModelName; }

    static constexpr const char* kModelName = "INCONNUE";

private:
    u16 m_realType;
    u32 m_kind = kKindFbdFunction; ///< the template layer's kind for type 0
};

/// Frees a compile record that no block adopts (one the decompiler made) with every record of
/// its pins and parameters.
void FctFreeBlocDiagramme(SBlocDiagramme* record);
