#pragma once

// What a block asks of the block manager that holds it.

class CFctBase;
struct SBlocSource;

class IFctBlockOwner
{
public:
    virtual ~IFctBlockOwner() = default;
    /// The block of the manager whose input i holds that source record, with i in inputIndex;
    /// null when none does.
    virtual CFctBase* FindBlockByInputSource(const SBlocSource* source, int& inputIndex) = 0;
};
