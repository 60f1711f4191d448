#pragma once

// The exported entries of a function-block library (J9DC1A<number>.so, one per add-on block
// type, each in its own folder under the program folder's "J9DC1A/"): the control entry with
// its commands, result codes and records, and the simulation routine. Every pointer is to the
// caller's memory; the records that hold pointers cross only between the program and the
// library in one process and keep native pointers.

#include "shared/SModeleLogique.h"
#include "shared/SModelePerf.h"
#include "shared/SVersionDll.h"

#include <cstddef>
#include <cstdint>

// Records of the control entry's other arguments, declared with the code that owns them.
struct FCTMET_DES_PARAM; ///< a block's flat parameter record (shared/FCTMET_DES_PARAM.h)
struct SParamPageList;   ///< the program's list of parameter pages
struct RECT;             ///< a rectangle in logical units (base/BaseTypes.h)

/// Module number of the identity that command 0 reports ({26, 1, minor}).
inline constexpr uint16_t kMetierModuleNumber = 26;

/// Pictures a library hands out: 16 of the first set, 16 of the second set, the block face.
inline constexpr int kMetierPictureSetSize = 16;
inline constexpr int kMetierPictureCount = 2 * kMetierPictureSetSize + 1;
inline constexpr int kMetierFacePicture = 2 * kMetierPictureSetSize;

/// Size of the text buffer of METIER_TEXTE, terminating NUL included.
inline constexpr int kMetierTextSize = 1024;

/// A picture of a library: opaque to the program, owned by the library until METIER_LIBERE;
/// null where the library has no picture.
using MetierPicture = void*;

enum MetierCommand : uint32_t
{
    METIER_VERSION = 0,
    METIER_INIT = 1,
    METIER_LIT_MODELE = 2,
    METIER_LIT_FONCTION = 3,
    METIER_LIT_DESC_PARAMETRES = 4,
    METIER_CREE_PAGE = 5,
    METIER_LIT_PARAMETRES = 6,
    METIER_ECRIT_PARAMETRES = 7,
    METIER_LIT_BITMAPS = 8,
    METIER_LIBERE = 9,
    METIER_LIT_SLOT = 10,
    METIER_DESSINE = 11,
    METIER_DESSINE_RECT = 12,
    METIER_TEXTE = 13,
};

enum MetierResult : int
{
    METIER_OK = 0,
    METIER_ERR_PAGE = 1,     ///< the parameter page could not be created, or there is none
    METIER_ERR_POINTEUR = 3, ///< a required pointer is null
    METIER_ERR_BITMAPS = 4,  ///< a picture could not be loaded
    METIER_ERR_COMMANDE = 5, ///< a command this library does not answer
    METIER_ERR_API_SIMU = 6, ///< the simulator handle is null or lacks an operand function
    METIER_ERR_INDEX = 7,    ///< no performance record of that category
    METIER_ERR_TEXTES = 9,   ///< a language file is missing or lacks a text
};

/// Words of METIER_INIT (in) and METIER_LIT_SLOT (out).
struct SInitMetier
{
    uint32_t language;    ///< user-interface language (in); the page variant echoes it (out)
    uint32_t hasOwnPage;  ///< out: 1 the library has its own page and face, 0 the plain variant
    uint32_t longSummary; ///< out: 1 a compact face shows a reference text instead (page only)
};

/// One block-library slot of the simulators (8 bytes), as METIER_LIT_SLOT writes it.
struct SSlotMetier
{
    uint32_t routine;      ///< the simulation routine as the simulators' slot table names it
    uint8_t operandLength; ///< bytes of the block's instruction after its 3-byte head
    uint8_t versionMajor;
    uint8_t versionMinor;
    uint8_t unused7; ///< not written by the library
};

/// A library's performance record (44 bytes): the layout of a performance-table entry, whose
/// key is the library's number and whose version bytes are the library's.
using SFonctionMetier = SModelePerfEntry;

/// The drawing record of METIER_DESSINE, METIER_DESSINE_RECT and METIER_TEXTE.
struct SDessinMetier
{
    void* context;   ///< the drawing surface, opaque to the program's model
    RECT* rectangle; ///< the block face's size (out, 11) or where it is drawn (in, 12)
    char* text;      ///< caller buffer of kMetierTextSize bytes (13)
};

/// Entries of each table of a parameter description.
inline constexpr int kDescParamEntries = 20;
/// Choices of one choice entry.
inline constexpr int kDescParamMaxChoices = 8;

/// One choice of a choice entry (33 bytes).
struct SDescParamChoixValeur
{
    uint8_t value;
    char text[32];
};

/// A parameter shown as a choice among texts (372 bytes).
struct SDescParamChoix
{
    char label[32];
    uint8_t used; ///< 1 in every used entry
    uint8_t reserved33[3];
    uint8_t parameter; ///< 1-based block parameter shown, 0 when it shows a setpoint output
    uint8_t setpoint;  ///< 1-based setpoint output shown, when parameter is 0
    uint8_t reserved38[2];
    uint8_t choiceCount; ///< at most kDescParamMaxChoices
    SDescParamChoixValeur choices[kDescParamMaxChoices];
    char comment[64];
    uint8_t reserved369[3];
};

/// Consecutive values shown as a list (104 bytes).
struct SDescParamListe
{
    char label[32];
    uint8_t used;
    uint8_t reserved33[3];
    uint8_t parameter;
    uint8_t setpoint;
    uint8_t valueCount; ///< consecutive values shown
    char comment[64];
    uint8_t reserved103;
};

/// A numeric parameter with its range and unit (128 bytes).
struct SDescParamNum
{
    char label[32];
    uint8_t used;
    uint8_t reserved33[3];
    uint8_t parameter;
    uint8_t setpoint;
    uint8_t reserved38[2];
    int32_t minimum;
    int32_t maximum;
    char unit[16];
    char comment[64];
};

/// A text entry (132 bytes); no library fills these arrays.
struct SDescParamTexte
{
    char label[32];
    uint8_t used;
    uint8_t reserved33[3];
    uint8_t parameter;
    uint8_t setpoint;
    uint8_t reserved38[11];
    char shortText[16];
    char longText[64];
    uint8_t reserved129[3];
};

/// The parameter description of a plain library (17368 bytes), from which the program builds
/// the generic parameter dialog and the summary of its block. Only as many entries of each
/// table as its count says are used.
struct SDescParamMetier
{
    uint16_t blockNumber;
    uint8_t choiceCount;
    uint8_t listCount;
    uint8_t numericCount;
    uint8_t textCount;
    uint8_t secondTextCount;
    uint8_t reserved7;
    SDescParamChoix choices[kDescParamEntries];
    SDescParamListe lists[kDescParamEntries];
    SDescParamNum numerics[kDescParamEntries];
    SDescParamTexte texts[kDescParamEntries];
    SDescParamTexte secondTexts[kDescParamEntries];
};

static_assert(sizeof(SInitMetier) == 12);
static_assert(sizeof(SSlotMetier) == 8);
static_assert(offsetof(SSlotMetier, operandLength) == 4);
static_assert(offsetof(SSlotMetier, versionMajor) == 5);
static_assert(offsetof(SSlotMetier, versionMinor) == 6);
static_assert(sizeof(SFonctionMetier) == 44);

static_assert(sizeof(SDescParamChoixValeur) == 33);
static_assert(sizeof(SDescParamChoix) == 372);
static_assert(offsetof(SDescParamChoix, used) == 32);
static_assert(offsetof(SDescParamChoix, parameter) == 36);
static_assert(offsetof(SDescParamChoix, setpoint) == 37);
static_assert(offsetof(SDescParamChoix, choiceCount) == 40);
static_assert(offsetof(SDescParamChoix, choices) == 41);
static_assert(offsetof(SDescParamChoix, comment) == 305);
static_assert(sizeof(SDescParamListe) == 104);
static_assert(offsetof(SDescParamListe, valueCount) == 38);
static_assert(offsetof(SDescParamListe, comment) == 39);
static_assert(sizeof(SDescParamNum) == 128);
static_assert(offsetof(SDescParamNum, minimum) == 40);
static_assert(offsetof(SDescParamNum, maximum) == 44);
static_assert(offsetof(SDescParamNum, unit) == 48);
static_assert(offsetof(SDescParamNum, comment) == 64);
static_assert(sizeof(SDescParamTexte) == 132);
static_assert(offsetof(SDescParamTexte, shortText) == 49);
static_assert(offsetof(SDescParamTexte, longText) == 65);

static_assert(sizeof(SDescParamMetier) == 17368);
static_assert(offsetof(SDescParamMetier, choiceCount) == 2);
static_assert(offsetof(SDescParamMetier, listCount) == 3);
static_assert(offsetof(SDescParamMetier, numericCount) == 4);
static_assert(offsetof(SDescParamMetier, textCount) == 5);
static_assert(offsetof(SDescParamMetier, secondTextCount) == 6);
static_assert(offsetof(SDescParamMetier, choices) == 8);
static_assert(offsetof(SDescParamMetier, lists) == 7448);
static_assert(offsetof(SDescParamMetier, numerics) == 9528);
static_assert(offsetof(SDescParamMetier, texts) == 12088);
static_assert(offsetof(SDescParamMetier, secondTexts) == 14728);

/// True when every count of the description lies within its table, and every used choice entry
/// within its choices, so that a reader may walk the tables by the counts.
inline bool HasValidCounts(const SDescParamMetier& description)
{
    if (description.choiceCount > kDescParamEntries || description.listCount > kDescParamEntries ||
        description.numericCount > kDescParamEntries || description.textCount > kDescParamEntries ||
        description.secondTextCount > kDescParamEntries)
        return false;
    for (int i = 0; i < description.choiceCount; ++i)
    {
        if (description.choices[i].choiceCount > kDescParamMaxChoices)
            return false;
    }
    return true;
}

extern "C"
{
    /// The control entry: (command, identity out, unused, page list, drawing record, parameter
    /// record, picture table out, record index, performance record out, block description out,
    /// parameter description out, init words, slot record out, the FBD simulator's module
    /// handle). Arguments a command does not use are null or 0 and are not read.
    int J9DC1A_METIER(uint32_t command, SVersionDll* version, uint32_t unused,
                      SParamPageList* pages, SDessinMetier* drawing, FCTMET_DES_PARAM* parameters,
                      MetierPicture* pictures, uint32_t recordIndex, SFonctionMetier* function,
                      SModeleLogique* model, SDescParamMetier* parameterDescription,
                      SInitMetier* init, SSlotMetier* slot, void* simulatorModule);

    /// The block's simulation routine, run by the simulators' interpreter.
    void J9DC1A_SIMU();
}

using MetierEntry = decltype(&J9DC1A_METIER);
using MetierSimulationEntry = decltype(&J9DC1A_SIMU);
