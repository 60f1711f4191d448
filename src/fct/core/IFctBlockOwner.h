#pragma once

// What a block asks of the block manager that holds it: which of its blocks a pin record
// belongs to.

class CFctBase;
struct SBlocLiens;
struct SBlocLiensConsigne;
struct SBlocSource;

class IFctBlockOwner
{
public:
    virtual ~IFctBlockOwner() = default;
    /// The block of the manager whose input i holds that source record, with i in inputIndex;
    /// null when none does.
    virtual CFctBase* FindBlockByInputSource(const SBlocSource* source, int& inputIndex) = 0;
    /// The block whose output i holds that link record, with i in outputIndex; null when none.
    /// CFctBase::CollectLinks finds the sources of a block's inputs through it; a manager that
    /// does not override it finds none.
    virtual CFctBase* FindBlockByOutputLinks(const SBlocLiens*, int&) { return nullptr; }
    /// The block whose setpoint output i holds that record, with i in index; null when none.
    virtual CFctBase* FindBlockBySetpointLinks(const SBlocLiensConsigne*, int&) { return nullptr; }
};
