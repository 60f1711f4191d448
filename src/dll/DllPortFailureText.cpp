#include "dll/DllPortFailureText.h"

#include "app/IhmMessages.h"

namespace
{
constexpr unsigned kTextPortBusy = 37686;    ///< "Impossible d'ouvrir le port ... %s. ..."
constexpr unsigned kTextPortMissing = 37695; ///< "Sous Linux : le port %s n'existe pas. ..."
constexpr unsigned kTextPortRefused = 37696; ///< "Sous Linux : l'accès à %s est refusé ..."
} // namespace

std::string DllPortFailureText(const std::string& port, const SerialPortAccess& access)
{
    std::string text = IhmFormat(kTextPortBusy, {port});
    switch (access.kind)
    {
    case SerialPortAccess::Kind::Reachable:
        break;
    case SerialPortAccess::Kind::Missing:
        text += "\n\n" + IhmFormat(kTextPortMissing, {port});
        break;
    case SerialPortAccess::Kind::Refused:
        text += "\n\n" + IhmFormat(kTextPortRefused, {port, access.group, access.group});
        break;
    }
    return text;
}
