#pragma once

#include "dll/CDllBase.h"
#include "shared/DecompilateurEntry.h"

/// The program's access to the decompiler, which rebuilds a diagram from a program image read
/// back from a controller. The block records it creates come from DllAllocCallback, so the
/// program frees them with DllFreeCallback.
class CDllDC45 : public CDllBase
{
public:
    bool Load(const std::string& path) override;
    void Unload() override;
    bool Init(SVersionDll* version) override;
    int ReportError(int result, unsigned additionalTextId) override;
    /// "...(erreur n° DC45_%d)"; for a missing block description the text names the block
    /// type held in the detail (when not 0). Nothing and 0 when reports are off.
    int ReportError(int result, u16 detail, unsigned additionalTextId);

    /// Rebuilds the diagram of the image (the diagram's block table must be empty); TRUE on 0,
    /// else reports with the detail the library gave.
    bool Decompile(SDiagramme* diagram, const SProgImage* image, int* result);

private:
    int Call(int command, SVersionDll* version, SDiagramme* diagram, const SProgImage* image,
             u16& detail);

    DecompilateurEntry m_entry = nullptr;
};

/// The program's decompiler.
extern CDllDC45 g_DllDecompiler;
