#pragma once

#include <string>

/// One shared library loaded with dlopen: the run-time libraries and block libraries of the
/// program. A relative file name is taken in the program folder (ProgramFolders); the file name
/// is looked up without regard to case, as the original's file system did. The module handle
/// that other libraries receive is the void* that dlopen returned (Handle()). The library is
/// closed by Close or when the object goes.
class DynamicLibrary
{
public:
    DynamicLibrary() = default;
    ~DynamicLibrary();
    DynamicLibrary(DynamicLibrary&& other) noexcept;
    DynamicLibrary& operator=(DynamicLibrary&& other) noexcept;
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    /// Loads the library (closing the one held before), with every symbol bound at once and
    /// kept local to it. False with LastError() when it cannot be loaded.
    bool Open(const std::string& path);
    /// Closes the library; nothing happens when none is held.
    void Close();

    bool IsOpen() const { return m_handle != nullptr; }
    void* Handle() const { return m_handle; }
    /// The path the library was loaded from (as found on disk), empty when none is held.
    const std::string& Path() const { return m_path; }
    /// The system's text for the last failure of Open or Symbol.
    const std::string& LastError() const { return m_lastError; }

    /// The address of the exported entry `name` (case-sensitive), or null with LastError().
    void* Symbol(const char* name);

    /// The address of `name` in a library known only by its module handle, as the libraries
    /// that receive another's handle look its entry up; null when the handle is null or the
    /// entry is missing.
    static void* FindSymbol(void* handle, const char* name);

    /// The full path Open would load for `path`: absolute as given, else in the program folder,
    /// with the file name's letter case as found on disk when only its case differs.
    static std::string ResolvePath(const std::string& path);

private:
    void* m_handle = nullptr;
    std::string m_path;
    std::string m_lastError;
};
