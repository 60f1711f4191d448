#pragma once

#include "app/IhmMessageTypes.h"
#include "dll/CDllBase.h"

#include <string>

/// Common base of the wrappers of a library that the program reaches through one exported entry
/// of type `Entry`: binds it by name at load, clears it at unload, and shows each failure under
/// the wrapper's own format, with the first line that the wrapper gives for the result.
template <class Entry> class CDllOneEntry : public CDllBase
{
public:
    bool Load(const std::string& path) override
    {
        return LoadModule(path) && BindEntry(m_entry, m_entryName, m_missingTextId);
    }

    void Unload() override
    {
        const std::unique_lock<CriticalSection> lock = LockHandle();
        CDllBase::Unload();
        m_entry = nullptr;
    }

    /// The result's first line under the wrapper's format; nothing and 0 when reports are off.
    int ReportError(int result, unsigned additionalTextId) override
    {
        if (!GetReportErrors())
            return 0;
        return ShowLibraryError(m_formatId, FirstLine(result), result, additionalTextId,
                                MB_ICONERROR);
    }

protected:
    /// `entryName` is the exported name, `missingTextId` the text shown when the library lacks
    /// it, `formatId` the format of every failure ("%s\n(erreur n° DC44_%d)").
    CDllOneEntry(const char* entryName, unsigned missingTextId, unsigned formatId)
        : m_entryName(entryName), m_missingTextId(missingTextId), m_formatId(formatId)
    {
    }

    /// The first line of the message of a library result.
    virtual std::string FirstLine(int result) const = 0;

    /// The bound entry; null, after the missing entry was reported and the library unloaded,
    /// when there is none.
    Entry CheckedEntry()
    {
        if (!CheckEntry(reinterpret_cast<const void*>(m_entry), m_missingTextId))
            return nullptr;
        return m_entry;
    }

private:
    const char* m_entryName;
    unsigned m_missingTextId;
    unsigned m_formatId;
    Entry m_entry = nullptr;
};
