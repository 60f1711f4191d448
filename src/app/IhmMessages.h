#pragma once

// The program's numbered texts and its message box. Texts are Windows-1252 bytes. The box goes
// to the registered sink (the dialog of the program, a recording in tests); in batch mode it is
// appended to "Erreur.txt" in the current folder and answered at once. Without a sink and out
// of batch mode the text goes to the standard error and the box is answered as in batch mode.

#include "app/CFormatArg.h"
#include "app/IhmMessageTypes.h"

#include <cstdint>
#include <initializer_list>
#include <string>

class IMessageSink;

/// The text of that number: the language file's when it has one, else the resource module's;
/// empty when neither has it. Safe to call from any thread.
std::string IhmLoadString(unsigned id);

/// The format text of that number filled with the arguments. Each candidate text (language
/// file, then the language's table, then the fallback tables) is tried in turn and the first
/// whose conversions fit the arguments is used, so a translated text with a wrong conversion
/// never reads a missing argument; when none fits, the text is shown unformatted with the
/// arguments on the lines below it.
std::string IhmFormat(unsigned formatId, std::initializer_list<CFormatArg> args);

/// The message box of the whole program (see the file comment); returns the button chosen.
int IhmShowMessage(const std::string& text, unsigned type);

int IhmMessageBox(const std::string& text, unsigned type);
int IhmMessageBoxText(const char* text, unsigned type);
int IhmMessageBoxId(unsigned id, unsigned type);
int IhmMessageBoxFormat(unsigned formatId, const char* arg, unsigned type);
int IhmMessageBoxFormat2(unsigned formatId, const char* arg1, const char* arg2, unsigned type);
int IhmMessageBoxFormatU16(unsigned formatId, uint16_t value, unsigned type);
int IhmMessageBoxFormatIntString(unsigned formatId, int value, const char* arg, unsigned type);
/// The library wrappers' error reports.
int IhmMessageBoxFormatTextInt(unsigned formatId, const char* arg, int value, unsigned type);

/// Shows the transient message window with that text for durationMs (0 means 1500 ms).
void IhmShowSplash(unsigned textId, unsigned durationMs);

/// Registers the sink of the message boxes (null: none). The sink must outlive its
/// registration.
void IhmSetMessageSink(IMessageSink* sink);

/// Batch mode (/C): every box is appended to "Erreur.txt" in the current folder. It is never
/// switched off during a run; tests switch it off again.
void IhmSetBatchMode(bool batch);
bool IhmIsBatchMode();
/// TRUE once batch mode logged a failure: a box with the error icon, a question answered
/// without the user, or a line that could not be written. The batch ends non-zero then.
bool IhmBatchFailureLogged();
/// How many failures batch mode logged so far.
unsigned IhmBatchFailureCount();
