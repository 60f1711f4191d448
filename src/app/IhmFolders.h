#pragma once

// The program folder and the folders and files built on it, and those of the per-user data
// folder. Folders end with '/'. Names keep their spelling; an installed name is looked up
// without regard to case, as the original's file system did, and its real name on disk used.

#include <string>
#include <string_view>

/// The full path of the program file in out, and in position the index at which its file name
/// starts; empty and -1 when the program's path cannot be read.
std::string IhmGetExePath(std::string& out, int& position);

/// Keeps the text up to and with its last '/'; empty when there is none.
void IhmStripFileName(std::string& path);

/// The program folder, with its trailing '/'; empty when the program's path cannot be read, so
/// that every path built on it stays relative.
std::string IhmGetExeDir();

/// out = program folder + "J9Ctlg/"; returns it.
std::string IhmAppendCatalogueDir(std::string& out);

/// Program folder + "Custom.ini".
std::string IhmGetCustomIniPath();

/// Program folder + "Images/Images_Lang_<language>/", or "Images/Images_Lang_ALL/" for -1.
std::string IhmGetImageDir(int language);

/// TRUE for a path from the root of the file system (it starts with '/').
bool IhmIsAbsolutePath(std::string_view path);

/// The per-user data folder: what the program writes (settings, the user folder).
std::string IhmGetUserDataDir();
/// The libraries' visibility file "FMVis.ini" that the user's choice is written to, in the
/// user data folder.
std::string IhmGetUserLibraryVisibilityPath();
/// The visibility file read: the user's when there is one, else the copy shipped in the
/// program folder.
std::string IhmGetLibraryVisibilityPath();
/// The settings file "Infos.env" in the user data folder.
std::string IhmGetSettingsPath();
/// The default user folder: user data folder + "J9User/".
std::string IhmGetDefaultUserFolder();
/// The address-book file: user data folder + "J9User/PhoneBook.aj9" (whatever the user folder
/// setting says).
std::string IhmGetPhoneBookPath();
/// The record of the last paste, kept under the switch /W: user data folder + "J9Buffer.bin".
std::string IhmGetPastedRecordPath();
