#pragma once

// The installed block libraries that the palette's library tab shows, as the library list
// chooses them: the ones the visibility file does not hide come preselected; on OK each
// installed library is written shown or hidden in the file and takes that shown flag.

#include <vector>

class CBaseGestObjet;
class CDllMetier;
class IniFile;

class CIhmVisibleLibraries
{
public:
    /// Adds to `chosen` each installed library that `visibility` shows (one never written
    /// there included).
    static void Preselect(const IniFile& visibility, const std::vector<CDllMetier*>& installed,
                          CBaseGestObjet& chosen);
    /// Each installed library: shown when `chosen` holds it, hidden otherwise, in `visibility`
    /// and in its own flag.
    static void Apply(const std::vector<CDllMetier*>& installed, const CBaseGestObjet& chosen,
                      IniFile& visibility);
};
