#pragma once

#include "base/BaseTypes.h"

#include <string>
#include <vector>

class CDllBase;
class CDllGestMetier;

/// One row of the About box's component list.
struct SAppAboutRow
{
    std::string item;
    std::string version;

    bool operator==(const SAppAboutRow&) const = default;
};

/// The component list of the About box, without Qt: the installed block libraries, the
/// run-time libraries, the catalogue, the program, the newest controller firmware of each
/// hardware family for FBD and for ladder, and the newest communication-module firmware. The
/// box inserts each row at the top, so it shows them in the reverse of this order.
class CAppAboutRows
{
public:
    /// The program's version in the About box.
    static constexpr int kProgramVersion[4] = {2, 3, 1, 169};

    /// The rows in the order they are inserted. `runtimeLibraries` in the box's order: logic
    /// model, compiler, monitoring, shared variables, FBD simulator, ladder simulator,
    /// decompiler, loader, serial link. The firmware files are those of the program folder.
    static std::vector<SAppAboutRow> Collect(const CDllGestMetier& blockLibraries,
                                             const std::vector<const CDllBase*>& runtimeLibraries,
                                             u16 catalogueMajor, u16 catalogueMinor);
    /// The nine run-time libraries' wrappers in the box's order.
    static std::vector<const CDllBase*> RuntimeLibraries();
    /// The rows as the list shows them: the last inserted first.
    static std::vector<SAppAboutRow> AsShown(std::vector<SAppAboutRow> inserted);

private:
    static void AddControllerFirmware(std::vector<SAppAboutRow>& rows, int languageDigit,
                                      unsigned kindTextId);
    static void AddCommModuleFirmware(std::vector<SAppAboutRow>& rows);
};
