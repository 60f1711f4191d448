#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Folder scans and file-name lookups that behave as the original, case-blind file system did:
// names are compared without regard to ASCII case, and the real name on disk is returned.

/// True when `name` matches the wildcard `pattern`: '*' stands for any run of characters
/// (empty included), '?' for exactly one; other characters match without regard to ASCII case.
/// As the original file finder did, "*.*" matches every name and a pattern ending in ".*" also
/// matches the name without that extension ("J9DC1A.*" matches "J9DC1A").
bool MatchesWildcard(std::string_view pattern, std::string_view name);

/// What a folder scan returns.
enum class ScanEntries
{
    Files,   ///< regular files only
    Folders, ///< folders only
    All      ///< files, folders and any other entry
};

/// The names (not paths) of the entries of `folder` that match `pattern`, sorted by byte value,
/// without "." and "..". Links count as what they point to. A missing folder gives no entry.
std::vector<std::string> ScanFolder(const std::string& folder, std::string_view pattern,
                                    ScanEntries entries);

/// The real name of the entry of `folder` whose name equals `name` without regard to ASCII
/// case: `name` itself when it exists as written, else the first such name in byte order;
/// nothing when there is none.
std::optional<std::string> FindNameNoCase(const std::string& folder, std::string_view name);

/// `relative` ('/'-separated) resolved one element at a time under `base` with FindNameNoCase,
/// as the full path joined to `base`; nothing when an element cannot be found. "." and ".."
/// elements are kept as written.
std::optional<std::string> ResolvePathNoCase(const std::string& base, std::string_view relative);

/// `relative` under `folder` as it is spelled on disk, found with ResolvePathNoCase; when an
/// element cannot be found, `relative` as given joined to `folder`, so that a file about to be
/// created gets the name the program asked for.
std::string PathNoCase(const std::string& folder, std::string_view relative);
