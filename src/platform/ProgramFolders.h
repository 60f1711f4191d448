#pragma once

#include <string>

/// The folders the program works with, each returned with a trailing '/' so that a file name can
/// be appended to it directly: the program folder (what is installed: libraries, catalogue,
/// firmware, pictures, language files), the per-user data folder (what the program writes:
/// settings, the user folder with its address books) and the per-user configuration folder
/// (the user profile). Tests point each of them at a temporary folder with the setters.
class ProgramFolders
{
public:
    /// Full path of the running program, read from /proc/self/exe; empty when it cannot be read.
    static std::string ProgramFilePath();

    /// The folder of the running program, or the folder set by SetProgramFolder; empty when the
    /// program's own path cannot be read, so that paths built on it stay relative.
    static std::string ProgramFolder();
    /// Replaces the program folder; an empty text goes back to the folder of the program.
    static void SetProgramFolder(const std::string& folder);

    /// $XDG_DATA_HOME/fabrium-workbench-j9/ (an absolute $XDG_DATA_HOME only), else
    /// ~/.local/share/fabrium-workbench-j9/, or the folder set by SetUserDataFolder.
    static std::string UserDataFolder();
    /// Replaces the user data folder; an empty text goes back to the default.
    static void SetUserDataFolder(const std::string& folder);

    /// $XDG_CONFIG_HOME/ (an absolute $XDG_CONFIG_HOME only), else ~/.config/, or the folder
    /// set by SetUserConfigFolder.
    static std::string UserConfigFolder();
    /// Replaces the user configuration folder; an empty text goes back to the default.
    static void SetUserConfigFolder(const std::string& folder);

    /// The user's home folder from $HOME, else from the password database; empty when neither
    /// gives one.
    static std::string HomeFolder();
};
