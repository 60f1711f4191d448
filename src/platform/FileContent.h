#pragma once

#include "platform/PlatformError.h"

#include <functional>
#include <string>
#include <string_view>

// Whole-file reads and the safe save of files that hold user data.

/// Reads the whole file into `content`; false (content empty) when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& content, PlatformError* error = nullptr);

/// Writes `content` to a temporary file in the folder of `path`, flushes it to the disk and
/// renames it over `path`, so that the file holds either its old or its whole new content. On
/// any failure the old file is left untouched, the temporary file is removed and false is
/// returned with the error. A new file gets the permissions the umask allows; a replaced one
/// keeps its own. When `path` is a symbolic link, the file it points to is replaced. Temporary
/// files that an earlier save of the same file left behind (the process was killed before its
/// rename) are removed once they are older than a save can take.
bool SaveFileAtomically(const std::string& path, std::string_view content,
                        PlatformError* error = nullptr);

/// The steps of SaveFileAtomically where a test can make the save fail.
enum class ESafeSaveStep
{
    kCreate, ///< the temporary file is created
    kWrite,  ///< the content is written
    kFlush,  ///< the content is flushed to the disk
    kRename, ///< the temporary file replaces the target
};

/// A test's fault hook: called before each step; a non-zero result is the error number the step
/// fails with. An empty hook (the default) lets every step run.
using SafeSaveFaultHook = std::function<int(ESafeSaveStep)>;
void SetSafeSaveFaultHook(SafeSaveFaultHook hook);
