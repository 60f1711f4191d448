#pragma once

// The readers of old formats as the block part of a stream, the program graph and the block
// manager reach them: registered once at start-up with FctRegisterOldFormatReaders.

#include "fct/diagram/IFctOldFormatReaders.h"

class CFctOldFormatReaders : public IFctOldFormatReaders
{
public:
    void ReadOldBlockData(CFctBase& block, CBaseBuffer& stream) override;
    int FindFamily1ParamIndex(const CFctBase& block, const std::string& name) override;
    void ConvertAfterLoad(CFctBase& block, CBaseBuffer& stream) override;
};

/// Registers the readers of old blocks, of the old graph record and of the old links into a
/// ladder text element.
void FctRegisterOldFormatReaders();
