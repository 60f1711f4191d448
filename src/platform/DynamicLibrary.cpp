/*
 * Holds at most one dlopen handle and passes it on by moves, so that a single object closes it.
 * Open resolves the name to a path, closes the former library and loads the new one; Symbol then
 * looks entries up in the held handle. Both keep the text of a failure in m_lastError.
 */
#include "platform/DynamicLibrary.h"

#include "platform/FolderScan.h"
#include "platform/PathNames.h"
#include "platform/ProgramFolders.h"

#include <dlfcn.h>
#include <utility>

DynamicLibrary::~DynamicLibrary()
{
    Close();
}

// The source's handle becomes null, so its destructor does not close the library that now belongs
// here.
DynamicLibrary::DynamicLibrary(DynamicLibrary&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)), m_path(std::move(other.m_path)),
      m_lastError(std::move(other.m_lastError))
{
}

DynamicLibrary& DynamicLibrary::operator=(DynamicLibrary&& other) noexcept
{
    if (this != &other)
    {
        Close();
        m_handle = std::exchange(other.m_handle, nullptr);
        m_path = std::move(other.m_path);
        m_lastError = std::move(other.m_lastError);
    }
    return *this;
}

std::string DynamicLibrary::ResolvePath(const std::string& path)
{
    const std::string full =
        IsAbsolutePath(path) ? path : JoinPath(ProgramFolders::ProgramFolder(), path);
    return PathNoCase(FolderPart(full), FileNamePart(full));
}

bool DynamicLibrary::Open(const std::string& path)
{
    // Resolved before Close, since the caller may pass Path(), which Close empties.
    const std::string full = ResolvePath(path);
    Close();
    // A name without '/' would make dlopen search the system's library path; a full path
    // loads exactly the file meant.
    const std::string loaded = IsAbsolutePath(full) ? full : "./" + full;
    dlerror();
    void* handle = dlopen(loaded.c_str(), RTLD_NOW | RTLD_LOCAL);
    // The former library is already closed at this point, so a failed Open leaves the object with
    // none.
    if (handle == nullptr)
    {
        const char* text = dlerror();
        m_lastError = text != nullptr ? text : loaded + ": cannot be loaded";
        return false;
    }
    m_handle = handle;
    m_path = full;
    m_lastError.clear();
    return true;
}

void DynamicLibrary::Close()
{
    if (m_handle != nullptr)
    {
        dlclose(m_handle);
        m_handle = nullptr;
        m_path.clear();
    }
}

void* DynamicLibrary::Symbol(const char* name)
{
    if (m_handle == nullptr)
    {
        m_lastError = std::string(name) + ": no library loaded";
        return nullptr;
    }
    // Clears any earlier error, so that dlerror below tells a missing entry (a text) from one
    // whose address is null (no text).
    dlerror();
    void* address = dlsym(m_handle, name);
    if (address == nullptr)
    {
        const char* text = dlerror();
        m_lastError = text != nullptr ? text : std::string(name) + ": entry is null";
    }
    return address;
}

void* DynamicLibrary::FindSymbol(void* handle, const char* name)
{
    // Where RTLD_DEFAULT is null, as in glibc, dlsym would take a null handle as a search through
    // the global scope.
    if (handle == nullptr)
    {
        return nullptr;
    }
    return dlsym(handle, name);
}
