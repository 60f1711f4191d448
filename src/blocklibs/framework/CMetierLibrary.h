#pragma once

// What one block library is to the framework: its data record, its pictures and its simulation
// routine; a library of the page variant also has its page, its face and its summary. Each
// library defines one such object and `MetierThisLibrary()` (MetierExports.cpp) hands it to the
// control entry.

#include "blocklibs/framework/SMetierLibraryData.h"
#include "libs/interf/SInterfVariables.h"
#include "shared/SMetierPicture.h"

#include <memory>
#include <span>
#include <string>

class CMetierPage;
class CMetierPageLibrary;
class CMetierTexts;
class IFctDrawSurface;
struct FCTMET_DES_PARAM;
struct RECT;

class CMetierLibrary
{
public:
    virtual ~CMetierLibrary() = default;

    /// The data record as stored: its texts are keys.
    virtual const SMetierLibraryData& Data() const = 0;
    /// The pictures built into the library.
    virtual std::span<const SMetierPicture> Pictures() const = 0;
    /// The simulation routine's body, which the slot record names.
    virtual MetierRoutine Routine() const = 0;
    /// True for a routine that rewrites its own parameter record: it binds the simulator's
    /// record write besides the 28 functions.
    virtual bool WritesItsRecord() const { return false; }
    /// The library of the page variant, null for a plain one.
    virtual CMetierPageLibrary* PageVariant() { return nullptr; }
};

/// A library with its own parameter page and block face, working on one parameter record.
class CMetierPageLibrary : public CMetierLibrary
{
public:
    CMetierPageLibrary* PageVariant() override { return this; }

    /// The library's page over the working record, made at METIER_INIT (no widget yet).
    virtual std::unique_ptr<CMetierPage> CreatePage(FCTMET_DES_PARAM& record,
                                                    const CMetierTexts& texts) = 0;
    /// The face text of the record: rows ended by a new line, cells separated by tabs.
    virtual std::string FaceText(const FCTMET_DES_PARAM& record,
                                 const CMetierTexts& texts) const = 0;
    /// The face's size for the surface: the face text measured as a table with margin 1.
    virtual RECT MeasureFace(IFctDrawSurface& surface, const std::string& face) const;
    /// Draws the face text as a table with margin 1 into the rectangle.
    virtual void DrawFace(IFctDrawSurface& surface, const std::string& face,
                          const RECT& rect) const;
    /// The parameter summary (METIER_TEXTE).
    virtual std::string SummaryText(const FCTMET_DES_PARAM& record,
                                    const CMetierTexts& texts) const = 0;
};

/// The library of this module, defined once by each library.
CMetierLibrary& MetierThisLibrary();
