#include "dll/CDllBase.h"

#include "dll/DllLoaderLock.h"

#include "app/IhmMessages.h"
#include "platform/PathNames.h"

#include <string>

namespace
{
constexpr unsigned kTextLoadFailed = 37001;   ///< "Erreur lors du chargement de la DLL %s"
constexpr unsigned kTextMissingEntry = 37078; ///< "Module %s : %s."
} // namespace

void CDllBase::Unload()
{
    const std::unique_lock<CriticalSection> lock = LockHandle();
    m_library.Close();
}

std::unique_lock<CriticalSection> CDllBase::LockHandle() const
{
    if (!SharesHandleWithLoader())
        return {};
    return std::unique_lock<CriticalSection>(DllLoaderCriticalSection());
}

void CDllBase::GetVersionText(std::string& out) const
{
    out = std::to_string(m_major) + "." + std::to_string(m_minor);
}

bool CDllBase::LoadModule(const std::string& path)
{
    // The library still held goes through the wrapper's own Unload, never through a bare close:
    // its entries are cleared and the work still running in it ends before it is freed, so that
    // neither a failed reload nor a worker is left with a pointer into it.
    if (IsLoaded())
        Unload();
    bool opened = false;
    {
        const std::unique_lock<CriticalSection> lock = LockHandle();
        opened = m_library.Open(path);
    }
    if (!opened)
    {
        if (GetReportErrors())
            IhmMessageBoxFormat(kTextLoadFailed, path.c_str(), MB_OK);
        return false;
    }
    m_path = path;
    // A library loaded anew has not told its version yet (the simulators are reloaded when the
    // controller language changes).
    m_major = kUnknownVersion;
    m_minor = kUnknownVersion;
    return true;
}

bool CDllBase::CheckEntry(const void* entry, unsigned missingTextId)
{
    if (entry != nullptr)
        return true;
    if (GetReportErrors())
    {
        const std::string missing = IhmLoadString(missingTextId);
        IhmMessageBoxFormat2(kTextMissingEntry, m_path.c_str(), missing.c_str(), MB_ICONERROR);
    }
    Unload();
    return false;
}

void CDllBase::SetVersion(const SVersionDll* version)
{
    if (version == nullptr)
        return;
    m_major = version->major;
    m_minor = version->minor;
}

bool CDllBase::IsVersion(u16 major, u16 minor) const
{
    return major == m_major && minor == m_minor;
}

void CDllBase::GetFileName(std::string& out) const
{
    out = FileNamePart(m_path);
}

void CDllBase::GetFolder(std::string& out) const
{
    out = FolderPart(m_path);
}

int CDllBase::ShowLibraryError(unsigned formatId, const std::string& firstLine, int result,
                               unsigned additionalTextId, unsigned type)
{
    // The additional line is appended, not formatted: a text from a file is never a format here.
    std::string message = firstLine;
    if (additionalTextId != 0)
        message += "\n\n" + IhmLoadString(additionalTextId);
    return IhmMessageBoxFormatTextInt(formatId, message.c_str(), result, type);
}
