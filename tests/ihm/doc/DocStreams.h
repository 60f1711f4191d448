#pragma once

// Memory streams of the document's tests: bytes written by a record, and a record's bytes to
// read back with the version bytes of a project file.

#include "base/BaseTypes.h"
#include "base/CBaseFile.h"

#include <memory>
#include <string>
#include <vector>

/// A memory stream ready to write, with the version bytes of today's project files.
std::unique_ptr<CBaseFile> NewWritingStream();
/// The bytes the stream holds; the stream is rewound.
std::vector<u8> StreamBytes(CBaseFile& stream);
/// A memory stream ready to read the bytes, with format kind and file version as given.
std::unique_ptr<CBaseFile> NewReadingStream(const std::vector<u8>& bytes, u8 kind = 3,
                                            u8 version = 32);
/// The whole content of a fixture of tests/data/ihm/doc/.
std::vector<u8> ReadFixture(const std::string& name);
