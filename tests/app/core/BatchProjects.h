#pragma once

// Projects for the batch compile's tests, written by the real project document in the test
// process: the workbench's own start-up steps run here on the built program folder (with a
// temporary user data folder), so the projects name a controller of the installed catalogue.

#include "base/BaseTypes.h"

#include <functional>
#include <string>
#include <vector>

class CDevCatalogue;
class CIhmProjetDoc;

namespace BatchProjects
{

/// The comment every project carries: it marks where the program block starts in the bytes.
inline constexpr const char* kComment = "batch-fixture-comment";
/// The controller of the installed catalogue the projects are made for.
inline constexpr const char* kController = "FJ920D24";

/// Runs the start-up steps the batch runs (libraries, block libraries, catalogue, block-type
/// registry); false when one failed. `dataFolder` becomes the user data folder.
bool StartRuntime(const std::string& dataFolder);
/// Shut-down of what StartRuntime took.
void StopRuntime();
/// The catalogue StartRuntime read.
const CDevCatalogue& Catalogue();

/// An FBD project for kController with kComment, whose program `build` fills, saved at path
/// as today's version; false when a step failed.
bool Write(const std::string& path, const std::function<bool(CIhmProjetDoc&)>& build);
/// A ladder project for that controller of the catalogue, set up as the new-project sheet does
/// it (the controller copied, its ladder mode chosen), with kComment, whose program `build`
/// fills; the document is kept open for `use`; false when a step failed.
bool WithLadderProject(const std::string& controller,
                       const std::function<bool(CIhmProjetDoc&)>& build,
                       const std::function<bool(CIhmProjetDoc&)>& use);
/// Two rungs: I1 and the inverted contact of I2 in series to the coil of O1, and I1 to the
/// coil of T1.
bool AddTwoRungs(CIhmProjetDoc& document);
/// An input, an on-delay and an output linked in a row.
bool AddOnDelay(CIhmProjetDoc& document);
/// An initial step alone: its token output goes nowhere (result 72).
bool AddLoneInitialStep(CIhmProjetDoc& document);
/// A time switch, which the FBD mode of the smallest controller forbids.
bool AddTimeSwitch(CIhmProjetDoc& document);
/// The bytes with the first controller reference kController renamed; the same length.
std::vector<u8> WithController(const std::vector<u8>& bytes, const std::string& reference);

/// The bytes of a file; empty when it cannot be read.
std::vector<u8> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<u8>& bytes);
/// The offset of the file version in a project file's header.
inline constexpr std::size_t kVersionOffset = 16;
/// The offset of the compile option in a project file of version 32 with kComment; 0 when the
/// comment is not found.
std::size_t CompileOptionOffset(const std::vector<u8>& bytes);
/// The same project as version 31 wrote it: without the compile option.
std::vector<u8> AsVersion31(const std::vector<u8>& version32);
/// The little-endian u32 at that offset.
u32 ReadU32(const std::vector<u8>& bytes, std::size_t offset);

} // namespace BatchProjects
