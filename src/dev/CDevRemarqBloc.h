#pragma once

#include "dev/CDevRemarqElem.h"

#include <vector>

/// One property of a block limit: a key and its value.
struct SPropVal
{
    s32 key = 0;
    s32 value = 0;
};

/// A block type that an operating mode forbids or limits in number. Its properties describe,
/// for ladder elements, the range of element numbers it covers and the extension they belong to.
class CDevRemarqBloc : public CDevRemarqElem
{
public:
    static constexpr s32 kRuleForbidden = 1;
    static constexpr s32 kRuleLimited = 2;

    /// Property keys.
    static constexpr s32 kPropOther = 0;         ///< a key the catalogue grammar does not know
    static constexpr s32 kPropMaxLadderLine = 1; ///< "MAXLIGNELD": rows of the ladder grid
    static constexpr s32 kPropFirstNumber = 2;   ///< "DEBUT_NUMERO": position of the index char
    static constexpr s32 kPropLetter = 3;        ///< "LETTRE": a character code
    static constexpr s32 kPropExtension = 4;     ///< "EXTENSION": 1 XCS1, 2 XCS2, 3 XNCONT
    static constexpr s32 kPropOrdinal = 5;       ///< the limit's rank among the mode's block limits

    CDevRemarqBloc(s16 blockType, s32 rule, s16 count);

    /// Changes nothing in the model: the project checks query the limit.
    void ApplyTo(CDevJ9& controller) const override;
    std::unique_ptr<CDevRemarqElem> Clone() const override;

    s16 GetBlockType() const { return m_blockType; }
    s16 GetCount() const { return m_count; }
    s32 GetRule() const { return m_rule; }
    const std::vector<SPropVal>& GetProperties() const { return m_properties; }
    void AddProperty(s32 key, s32 value);

    /// The value of the first property with that key; false (and 0) when there is none.
    bool FindProperty(s32 key, s32& value) const;
    /// FindProperty of the extension property.
    bool GetExtensionProperty(s32& value) const;

private:
    s16 m_blockType;
    s16 m_count;
    s32 m_rule;
    std::vector<SPropVal> m_properties;
};
