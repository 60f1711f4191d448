#pragma once

// A program built the way the workbench builds it: blocks made by the block factory from the
// real block classes, placed in the block manager of a project document, given their
// parameters and setpoints, linked through the manager's link records, then compiled by the
// compiler library from the table the manager fills for a compile.

#include "FctManagerTestSupport.h"
#include "fct/blocks/ladder/SLdElementRecord.h"
#include "shared/SProgImage.h"

#include <string>
#include <vector>

class CFctLdDispatcher;
class CFctMacro;
class CFctMacroDef;

class CRunnerProgram
{
public:
    /// Sets the program folder, loads the logic model library and enters the block classes in
    /// the factory; false with a message when the library is missing. Once per process.
    static bool LoadLibraries(const std::string& programFolder, std::string& error);
    /// The FBD simulator of the program folder loaded as the program's, whose functions the
    /// block libraries bind, and the block libraries of its "J9DC1A/" scanned into the program's
    /// set with their descriptions registered, so that the factory makes their blocks; false
    /// with a message when the simulator is missing. After LoadLibraries, once per process.
    static bool LoadBlockLibraries(std::string& error);

    /// An FBD or a ladder program with an empty header: its language, a cycle factor of 1 and
    /// the header's validity mark.
    explicit CRunnerProgram(bool ladder);

    /// A block of the type from the factory, its description loaded and its record made, with
    /// the number given; null when the factory has no class for it. Every step that goes wrong
    /// here and below is reported as a runner failure (RunnerFailure.h).
    CFctBase* Add(u16 type, u16 number);
    void Link(CFctBase& from, int output, CFctBase& to, int input);
    void LinkSetpoint(CFctBase& from, int setpoint, CFctBase& to, int input);
    static void SetSetpoint(CFctBase& block, int setpoint, s32 value);
    /// The time program of a time switch in its parameters from index 1 on (the dated count,
    /// six values per dated event, the weekly count, five per weekly event), in the entries the
    /// block sizes for its counts, as the program page stores it. A program shorter than its
    /// counts announce keeps only the parameters given.
    static void SetTimeProgram(CFctBase& block, const std::vector<s32>& program);

    /// A macro definition of type 0xFB00 + n owned by the document's definitions, its inner
    /// blocks made by the factory like Add's (numbered 0 .. 255) and added with AddToDefinition.
    CFctMacroDef* AddMacroDef(u8 n);
    /// A block of the type made as Add makes it, placed in the definition with that number.
    CFctBase* AddToDefinition(CFctMacroDef& definition, u16 type, u8 number);
    /// A macro pin of the definition: the inner block's pin of that kind and index.
    static void AddMacroPin(CFctMacroDef& definition, u8 inner, u8 pinIndex, u32 kind);
    /// An instance of the definition with macro number n (its inner blocks numbered n << 8 +
    /// their own), placed in the program.
    CFctMacro* PlaceMacro(CFctMacroDef& definition, u8 n);

    /// The ladder grid of the program (type 159, number 0x1000), rungs and element kinds
    /// entered and each kind's base code computed, as the document builds a new grid.
    CFctLdDispatcher* AddGrid(int rungs, const std::vector<SLdElementRecord>& kinds);

    /// The header the document hands the compiler (text, language, cycle factor, mark).
    SDiagramme& Header() { return *m_document.graph.GetDiagramme(); }
    CFctGraphe& Graph() { return m_document.graph; }

    /// The document's compile: the grid's links normalised (ladder), the table filled with the
    /// macros flattened and sorted, then the compiler's one-call command for the language into
    /// the image. The compiler's result (COMPIL_OK = 0), or -1 when the table was not filled.
    int Compile(SProgImage& image);

private:
    CFakeProjectDocument m_document;
    bool m_ladder;
    CFctLdDispatcher* m_grid = nullptr;
};
