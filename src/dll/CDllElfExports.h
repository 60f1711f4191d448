#pragma once

// What a shared-object file exports, read from the file without loading it: loading a library
// runs its initialisation code, so a file that cannot be one of our block libraries is refused
// before any of its code runs.

#include <string>
#include <string_view>
#include <vector>

/// The functions that an ELF shared object of this machine exports, from its dynamic symbol
/// table. Every offset, size and index of the file is checked against the file before use.
class CDllElfExports
{
public:
    enum class Status
    {
        NotSharedObject, ///< not an ELF shared object of this machine, or damaged
        Listed,          ///< the exported functions are known
        Unlisted,        ///< a shared object without a section table: its exports are unknown
        Unreadable,      ///< the file could not be opened or read: nothing is known of it
    };

    /// Reads the file at `path`.
    static CDllElfExports Read(const std::string& path);
    /// Reads a file's content (what Read does once the file is read).
    static CDllElfExports Parse(std::string_view content);

    Status GetStatus() const { return m_status; }
    const std::vector<std::string>& GetFunctions() const { return m_functions; }
    /// False only when the exports are listed and the function is not among them.
    bool MayExport(std::string_view name) const;

private:
    Status m_status = Status::NotSharedObject;
    std::vector<std::string> m_functions;
};
