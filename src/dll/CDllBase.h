#pragma once

#include "base/CBaseObjet.h"
#include "platform/DynamicLibrary.h"
#include "shared/SVersionDll.h"

#include "platform/CriticalSection.h"

#include <atomic>
#include <mutex>
#include <string>

/// Common base of the wrappers through which the program reaches each run-time library: loads
/// the library file, remembers its path and module handle, checks that each entry it needs was
/// found, keeps the version the library reports, turns failures into the program's messages, and
/// frees the library.
class CDllBase : public CBaseObjet
{
public:
    /// Major and minor until the library reported its version.
    static constexpr u16 kUnknownVersion = 255;

    CDllBase() = default;
    ~CDllBase() override = default;
    CDllBase(const CDllBase&) = delete;
    CDllBase& operator=(const CDllBase&) = delete;

    /// Loads the library and binds its entries, unloading the one held before (through
    /// LoadModule); FALSE after the failure was reported.
    virtual bool Load(const std::string& path) = 0;
    /// Frees the library; nothing happens when none is loaded. Derived wrappers also clear their
    /// entries.
    virtual void Unload();
    /// Asks the library for its identity (its command 0) and keeps major and minor.
    virtual bool Init(SVersionDll* version) = 0;
    /// "%d.%d" of major and minor ("255.255" before Init).
    virtual void GetVersionText(std::string& out) const;
    /// Shows the wrapper's message for a library result, with the text of `additionalTextId` on
    /// a line of its own when it is not 0; returns the box result.
    virtual int ReportError(int result, unsigned additionalTextId) = 0;

    /// Loads the library file: a relative path is taken in the program folder. A library still
    /// loaded is unloaded first through Unload, whatever the outcome. On success keeps the
    /// handle and the path, and the version is unknown again until Init; on failure shows 37001
    /// with the path (when reports are on) and leaves the path of the last successful load
    /// unchanged.
    bool LoadModule(const std::string& path);
    /// TRUE when the entry was found. Otherwise shows 37078 with the library path and the
    /// wrapper's text for a missing function (when reports are on), unloads the library and
    /// returns FALSE, so every later call fails the same way.
    bool CheckEntry(const void* entry, unsigned missingTextId);
    /// Keeps the major and minor of the record; nothing when it is null.
    void SetVersion(const SVersionDll* version);
    bool IsVersion(u16 major, u16 minor) const;
    /// The part of the library path after its last '/', the whole path when it has none.
    void GetFileName(std::string& out) const;
    /// The folder of the library path, up to and with its last '/', in its own letter case;
    /// empty when the path has none.
    void GetFolder(std::string& out) const;

    bool IsLoaded() const { return m_library.IsOpen(); }
    /// The module handle that other libraries receive; null while not loaded.
    void* GetModule() const { return m_library.Handle(); }
    /// The path given to the last successful load.
    const std::string& GetPath() const { return m_path; }
    u16 GetMajor() const { return m_major; }
    u16 GetMinor() const { return m_minor; }

    /// While reports are off, every failure returns its result without showing a message.
    void SetReportErrors(bool report) { m_reportErrors.store(report); }
    bool GetReportErrors() const { return m_reportErrors.load(); }

protected:
    /// Looks up an exported entry by its exact name and checks it with `missingTextId`; the
    /// pointer is null (and the library unloaded) when it is missing.
    template <class Entry> bool BindEntry(Entry& entry, const char* name, unsigned missingTextId)
    {
        {
            const std::unique_lock<CriticalSection> lock = LockHandle();
            entry = reinterpret_cast<Entry>(m_library.Symbol(name));
        }
        return CheckEntry(reinterpret_cast<const void*>(entry), missingTextId);
    }

    /// True for a library whose module handle the loader or the monitoring library receives,
    /// or whose entry they reach, under the loader lock from the polling thread too: its handle
    /// and entries then change only under that lock.
    virtual bool SharesHandleWithLoader() const { return false; }
    /// The loader lock, taken, when the handle is shared with the loader; else no lock. Never
    /// held while a message box is shown.
    std::unique_lock<CriticalSection> LockHandle() const;

    /// The wrapper's message box: the first line, then the additional text after an empty line
    /// when its number is not 0, shown with the wrapper's format (the message and the result).
    static int ShowLibraryError(unsigned formatId, const std::string& firstLine, int result,
                                unsigned additionalTextId, unsigned type);

private:
    DynamicLibrary m_library;
    std::string m_path;
    u16 m_major = kUnknownVersion;
    u16 m_minor = kUnknownVersion;
    std::atomic<bool> m_reportErrors{true};
};
