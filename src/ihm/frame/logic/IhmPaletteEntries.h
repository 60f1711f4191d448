#pragma once

#include "base/BaseTypes.h"

#include <vector>

class CFctBase;
class CFctBaseWizard;
class CFctGestModele;
class CIhmProjetDoc;

/// What the function palette shows for a category: the block types, then the wizards.
struct SIhmPaletteEntries
{
    std::vector<CFctBase*> blocks;
    std::vector<CFctBaseWizard*> wizards;
};

/// The block kind of a palette tab's command: 32961 4096, 32962 4102, 32963 4100, 32964 4099,
/// 32965 4097, 32966 4098; 0 for any other command.
u32 IhmPaletteCategoryKind(int command);

/// The registered types of that kind in registration order and the wizards of that kind; with
/// a document, without the types it cannot use (forbidden or unavailable on its controller, the
/// message block without communication extension, a hidden library's blocks).
SIhmPaletteEntries IhmCollectPaletteEntries(u32 kind, CFctGestModele& registry,
                                            CIhmProjetDoc* document);
