#pragma once

// The rows of the object factory for what a project stream reads into the document itself:
// the object parts of its views (taken from the document), the macro views (made in its macro
// frame) and its program graph.

/// Enters the rows; again after the function model's rows changed is harmless.
void IhmRegisterDocumentObjectTypes();
void IhmUnregisterDocumentObjectTypes();
