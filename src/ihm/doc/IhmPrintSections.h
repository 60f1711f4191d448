#pragma once

// Where a page of a print job belongs: its section, its page inside the section, and the page
// number and count its header and footer show (the operating file numbers its own pages).

#include "base/BaseTypes.h"

class CIhmPrintInfo;
class CIhmPrintPagination;
class CIhmProjetDoc;
struct SIhmPageFields;

/// The sections of a job, named by the type of the view that draws them, in print order.
namespace IhmPrintSection
{
inline constexpr u32 kNone = 0;
inline constexpr u32 kCover = 0x10000400;
inline constexpr u32 kProgram = 0x10000001;
inline constexpr u32 kMacros = 0x10004000;
inline constexpr u32 kSupervision = 0x10000002;
inline constexpr u32 kTables = 0x10000010;
inline constexpr u32 kOperatingFile = 0x10000800;
} // namespace IhmPrintSection

struct SIhmPageLocation
{
    u32 Section = IhmPrintSection::kNone; ///< kNone past the job's last page
    int SectionPage = 0;                  ///< from 1
    int FieldPage = 0;                    ///< the page number the templates show
    int FieldPageCount = 0;               ///< the page count the templates show
};

/// The page `page` (from 1) of the job the pagination describes.
SIhmPageLocation IhmLocatePrintPage(const CIhmPrintPagination& pagination,
                                    const CIhmPrintInfo& settings, int page);

/// The document's part of the page fields: its name (path, else title), and the title, author
/// and version of its diagram when it has one.
void IhmFillDocumentFields(const CIhmProjetDoc& document, SIhmPageFields& fields);
