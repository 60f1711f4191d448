#pragma once

// The preferences command: the preferences dialog over the main window with the languages, the
// working folder and the options of this run, and what OK changes applied at once.

class CAppRuntime;
class QWidget;

/// Runs the dialog; on OK the working folder (with its trailing '/') becomes the user folder
/// and the current directory, a new workbench language goes to the profile for the next start
/// (text 38126 says so), a new controller language loads the simulators of its build, and the
/// options are kept in the settings.
void AppRunPreferences(QWidget* parent, CAppRuntime& runtime);
