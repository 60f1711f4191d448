#pragma once

// The rows of the function model's stored classes in the object factory of the stream loader:
// blocks (built by FctNewBlock from the type number that opens their record), link records,
// external links of macro definitions and block managers. The program registers them at
// start-up, before the first load; the program graph's row belongs to the document, whose
// graph a load fills.

/// Enters the rows (replacing earlier ones).
void FctRegisterObjectTypes();
/// Removes them.
void FctUnregisterObjectTypes();
