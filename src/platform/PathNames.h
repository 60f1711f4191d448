#pragma once

#include "platform/PlatformError.h"

#include <string>
#include <string_view>

// Helpers on path texts and on what a path names. Paths are byte strings with '/' as separator.

/// `folder` and `name` with exactly one '/' between them; `name` alone when `folder` is empty.
/// A leading '/' of `name` does not make it absolute: it stays inside `folder`.
std::string JoinPath(std::string_view folder, std::string_view name);

/// The part after the last '/'; the whole path when it has none.
std::string FileNamePart(std::string_view path);

/// The part up to and with the last '/'; empty when the path has none.
std::string FolderPart(std::string_view path);

/// The extension of the file name with its dot (".pj9"); empty when the name has no dot.
std::string ExtensionPart(std::string_view path);

/// The path with the extension of its file name replaced by `extension` (given with its dot,
/// or empty to remove it).
std::string ReplaceExtension(std::string_view path, std::string_view extension);

/// A text from a file of the original format uses '\' as separator: the same path with '/'.
std::string ToNativeSeparators(std::string_view path);

/// True when `path` is `folder` or lies below it, comparing whole path elements ("/sysfoo/x"
/// does not lie below "/sys"). Both are taken as written: resolve them first (RealPath).
bool IsInsideFolder(std::string_view path, std::string_view folder);

/// True when the path starts with '/'.
bool IsAbsolutePath(std::string_view path);

/// True for one plain name: not empty, not "." nor "..", without '/' and without a NUL.
bool IsPlainFileName(std::string_view name);

/// The absolute path with every link, "." and ".." resolved; empty when it cannot be resolved
/// (a missing element, a loop of links).
std::string RealPath(const std::string& path);

/// True when the path names a regular file (after following links).
bool FileExists(const std::string& path);

/// True when the path names a folder (after following links).
bool FolderExists(const std::string& path);

/// Creates the folder and every missing parent; true when it exists afterwards.
bool CreateFolders(const std::string& path, PlatformError* error = nullptr);

/// Removes a file; true when it is gone afterwards (a missing file counts as removed).
bool RemoveFile(const std::string& path, PlatformError* error = nullptr);

/// Renames a file or folder to `to` unless something already has that name (EEXIST then), so
/// that nothing is ever replaced; on a file system without the no-replace rename the name is
/// tested first.
bool RenameWithoutReplacing(const std::string& from, const std::string& to,
                            PlatformError* error = nullptr);
