#pragma once

// What the program registers of the drawing layer at start-up: the loader of the blocks'
// pictures, what the block types ask of the drawing layer, and the stored graphic classes for
// the stream loader.

/// Registers the picture loader and the block types' drawing services with the model (they
/// stay registered for the whole run).
void GfxRegisterWithModel();
/// Enters the factory rows of the stored graphic classes.
void GfxRegisterObjectTypes();
void GfxUnregisterObjectTypes();
