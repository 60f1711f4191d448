#pragma once

// What the program graph asks of a macro definition and of a macro instance (kind 0x1020). The
// definition is a block manager of its own (its blocks are the macro's inside); the instance is a
// block whose inner container holds one copy of those blocks, numbered macro << 8 | index. The
// macro classes implement these beside CFctGestFonction and CFctBase.

#include "base/BaseTypes.h"

#include <vector>

class CBaseObjet;
class CFctGestFonction;

class IFctMacroDef
{
public:
    virtual ~IFctMacroDef() = default;
    /// The definition as an object of the model (it is deleted through this).
    virtual CBaseObjet& GetObject() = 0;
    /// The definition's own blocks, with their diagram.
    virtual CFctGestFonction& GetDefBlocks() = 0;
    /// Its macro type number, 0xFB01 to 0xFB40.
    virtual u16 GetMacroType() const = 0;
    /// True when both define the same macro (same blocks, links and pins).
    virtual bool IsSameAs(IFctMacroDef& other) = 0;
    /// The definition's check before a compile, on its own diagram; 0 when it fails, and a
    /// non-zero compile code in result when one was found.
    virtual int Check(int* result) = 0;
    /// The external links of inner index oldIndex that are not in done move to newIndex and
    /// join done, so that a renumbering pass moves each link once.
    virtual void RenumberExternalLinks(u8 oldIndex, u8 newIndex,
                                       std::vector<const CBaseObjet*>& done) = 0;
};

class IFctMacroInstance
{
public:
    virtual ~IFctMacroInstance() = default;
    /// The instance's inner blocks.
    virtual CFctGestFonction& GetInnerBlocks() = 0;
    /// Its definition; null before one is attached.
    virtual IFctMacroDef* GetDefinition() = 0;
    /// Uses that definition from now on.
    virtual void AttachDef(IFctMacroDef* definition) = 0;
    /// Gives the inner blocks the instance's macro number in their high byte.
    virtual void RenumberInnerBlocks() = 0;
    /// The inner blocks of index oldIndex that are not in done take index newIndex and join
    /// done, so that a renumbering pass moves each block once.
    virtual void RenumberInnerBlock(u8 oldIndex, u8 newIndex,
                                    std::vector<const CBaseObjet*>& done) = 0;
};
