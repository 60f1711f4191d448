#pragma once

// The program's cache of palette and state pictures by picture number: each picture is loaded
// once, on its first use, and freed with its last user. The drawing layer registers the loader
// that turns a picture number into a bitmap of the current language.

#include "base/BaseTypes.h"

#include <memory>
#include <span>
#include <string>

class IFctBitmap;

class IFctBitmapLoader
{
public:
    virtual ~IFctBitmapLoader() = default;
    /// The picture of that number; null when there is none.
    virtual std::unique_ptr<IFctBitmap> LoadBitmap(u32 number) = 0;
    /// The bitmap file at that path; null when it cannot be read.
    virtual std::unique_ptr<IFctBitmap> LoadBitmapFile(const std::string& path) = 0;
    /// A Windows bitmap file held in memory (a block library's picture); null when it cannot be
    /// read.
    virtual std::unique_ptr<IFctBitmap> LoadBitmapBytes(std::span<const u8> bytes) = 0;
};

/// Registers the loader (null: none, no picture loads). The pointer must outlive it.
void FctSetBitmapLoader(IFctBitmapLoader* loader);

/// The picture of that number with one more user; loaded on first use; null when it cannot be
/// loaded.
const IFctBitmap* FctAcquireBitmap(u32 number);
/// One user less of that cached picture; the last one frees it (and the cache once empty).
/// 0 when the bitmap is not in the cache, else 1.
int FctReleaseBitmap(const IFctBitmap* bitmap);
/// A bitmap file of its own (not cached) through the registered loader; null without one.
std::unique_ptr<IFctBitmap> FctLoadBitmapFile(const std::string& path);
/// A bitmap file held in memory (not cached) through the registered loader; null without one.
std::unique_ptr<IFctBitmap> FctLoadBitmapBytes(std::span<const u8> bytes);
/// Users of the cached picture of that number; 0 when it is not cached.
int FctBitmapUseCount(u32 number);
