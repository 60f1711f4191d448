#pragma once

// What the fuzz targets share: a reader of the input as a sequence of fields, a temporary
// folder of the process for readers that take a path, and a quiet set-up of the program's
// folders and message boxes so that a reader's error reports run without a user.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Takes fields off the front of a fuzz input; past its end every field reads as zero or empty.
class FuzzBytes
{
public:
    FuzzBytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    uint8_t U8();
    uint16_t U16();
    uint32_t U32();
    /// A text of up to maxLength bytes: a length byte (taken modulo maxLength + 1), then those
    /// bytes.
    std::string_view Text(size_t maxLength);
    /// Every byte not taken yet.
    std::string_view Rest();
    bool Empty() const { return m_size == 0; }

private:
    const uint8_t* m_data;
    size_t m_size;
};

/// The process's own temporary folder (under /dev/shm when there is one), made at the first call
/// and removed with everything in it when the process ends; with its trailing '/'.
const std::string& FuzzTemporaryFolder();

/// Writes the bytes to that name in the temporary folder (replacing the file) and returns its
/// path.
std::string FuzzWriteFile(const std::string& name, std::string_view bytes);

/// Once per process: the program folder, the user data and configuration folders are folders
/// of the temporary folder, the French texts of data/ are the program's texts and every message
/// box is answered with its first button without being shown. Called from LLVMFuzzerInitialize,
/// so that reading the texts is not counted against the first input's time.
void FuzzQuietProgram();
