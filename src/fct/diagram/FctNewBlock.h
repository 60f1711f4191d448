#pragma once

// The block factory: every block of a diagram is created from its 16-bit type number here.
// The block classes register themselves by type number (the built-in FBD blocks 1 to 99 and
// ladder elements 151 to 176); the macro instance class registers one creator for the macro
// types 0xFB01 to 0xFB40, the library block class one for every installed function-block
// library. A type that none of them provides becomes an unknown block that keeps the number,
// so that a project can still be read.
//
// Registration happens at start-up, before any block is created, on the user-interface thread.

#include "base/BaseTypes.h"

#include <functional>
#include <vector>

class CDllMetier;
class CFctBase;
class IFctProjectDocument;

/// Creates a block of one class; null only when memory runs out.
using FctBlockCreator = std::function<CFctBase*()>;
/// Creates a macro instance (without definition) of a macro type.
using FctMacroCreator = std::function<CFctBase*(u16 type)>;
/// Creates a block of a function-block library whose number is the type.
using FctLibraryBlockCreator = std::function<CFctBase*(u16 type, CDllMetier& library)>;

/// Enters the class of a built-in type (1 to 99, 151 to 176), replacing an earlier creator;
/// false (nothing entered) for any other type or an empty creator.
bool FctRegisterBlockClass(u16 type, FctBlockCreator creator);
/// Enters a class by its default constructor: FctRegisterBlockClass(type, new T).
template <typename T> bool FctRegisterBlockClass(u16 type)
{
    return FctRegisterBlockClass(type, [] { return static_cast<CFctBase*>(new T); });
}
/// Removes the class of a type (tests).
void FctUnregisterBlockClass(u16 type);
/// The built-in types that have a class, ascending.
std::vector<u16> FctRegisteredBlockTypes();
/// True for the types of the factory table (the built-in FBD blocks and ladder elements that
/// have a class of their own).
bool FctIsBuiltInBlockType(u16 type);
/// Every type of the factory table, ascending.
const std::vector<u16>& FctBuiltInBlockTypes();

/// The creator of macro instances (an empty function: none).
void FctSetMacroCreator(FctMacroCreator creator);
/// The creator of library blocks (an empty function: none).
void FctSetLibraryBlockCreator(FctLibraryBlockCreator creator);

/// A new block of the type, not owned by any manager, without compile record: the class of the
/// table, a macro instance for 0xFB01 to 0xFB40, a library block when the installed libraries
/// hold that number, else an unknown block keeping the type. Null only when memory runs out.
CFctBase* FctNewBlock(u16 type);
/// A block of that library (unknown block when no library block class is registered).
CFctBase* FctNewLibraryBlock(u16 type, CDllMetier& library);

/// A block created from the palette into the document's program graph: created, given its
/// record, warned about a library without binary for the controller's family (37116), then
/// added with a number. Without graph the block is returned and not added; null without
/// document or memory.
CFctBase* FctNewBlockInDocument(u16 type, IFctProjectDocument* document);
/// A macro instance built elsewhere, added with a number into the document's program graph, or
/// with `intoEditedMacro` into the definition of the macro the macro frame shows (after the
/// same warning as FctNewBlockInDocument for a library block). Returned in any case; not added
/// without document, graph, or, into the edited macro, a macro shown: the caller keeps it.
CFctBase* FctAddMacroToDocument(CFctBase* instance, IFctProjectDocument* document,
                                bool intoEditedMacro);
