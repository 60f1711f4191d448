#pragma once

// Top template layer of a ladder element type N: its letters and coil kinds, no icon mode, and
// the compile checks that the element classes combine in their CheckForCompile.

#include "base/BaseSubscriptions.h"
#include "fct/core/SBlocLettres.h"
#include "fct/templates/CFctStandard.h"
#include "fct/templates/FctLdChecks.h"
#include "fct/templates/FctLdTypeParts.h"

#include <algorithm>
#include <vector>

template <u16 N> class CFctStandardLD : public CFctStandard<N>
{
public:
    CFctStandardLD() = default;
    /// Its cells and other subscribers leave it first.
    ~CFctStandardLD() override { BaseUnsubscribeAllOf(this); }

    /// The type part of the type's element record.
    static const SLdElementRecord& GetLetterPair() { return s_letterPair; }
    const SBlocLettres* GetLadderLetters() const override { return &s_letters; }
    int GetIconMode() override { return 0; }

    int CheckResetConnected(int requireSetCoil, std::vector<CWarning>* warnings)
    {
        return FctLdCheckResetConnected(*this, requireSetCoil, warnings);
    }
    int CheckInputConnected(std::vector<CWarning>* warnings, int coilCharacter)
    {
        return FctLdCheckInputConnected(*this, warnings, coilCharacter);
    }
    int CheckContactUsed(std::vector<CWarning>* warnings)
    {
        return FctLdCheckContactUsed(*this, warnings);
    }
    int CheckCoilUnique(std::vector<CWarning>* warnings)
    {
        return FctLdCheckCoilUnique(*this, warnings);
    }
    int CheckValueNotZero(const char* name, int isParameter, unsigned textNumber,
                          std::vector<CWarning>* warnings)
    {
        return FctLdCheckValueNotZero(*this, name, isParameter, textNumber, warnings);
    }

private:
    static constexpr SBlocLettres MakeLetters()
    {
        const SLdElementRecord& part = FctLdTypePartOf<N>();
        SBlocLettres letters;
        letters.upper = static_cast<u32>(part.symbol);
        letters.lower = static_cast<u32>(part.invertedSymbol);
        letters.variantCount = std::min<u32>(part.coilCount, kLadderMaxVariants);
        for (u32 v = 0; v < letters.variantCount; ++v)
        {
            letters.prefixes[v] = static_cast<u32>(part.coilChars[v]);
        }
        return letters;
    }

    static constexpr const SLdElementRecord& s_letterPair = FctLdTypePartOf<N>();
    static constexpr SBlocLettres s_letters = MakeLetters();
};
