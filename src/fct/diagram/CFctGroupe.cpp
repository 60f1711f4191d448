/*
 * Finds the picture of a ladder letter in a fixed table and gathers a group's elements through its
 * graph. The table is built on the first lookup and shared by all groups afterwards. A group holds
 * only its type, letter and graph pointer, so its elements are searched for anew on each call.
 */
#include "fct/diagram/CFctGroupe.h"

#include "fct/diagram/CFctGestFonction.h"

#include <array>

namespace
{

struct SGroupPicture
{
    std::array<u32, 4> ids{};
    u32 letter = 0;
};

/// 50 entries, of which the first 14 are set; the others are zero and match letter 0.
constexpr int kGroupPictureCount = 50;
constexpr u32 kNoGroupPicture = 460;

const std::array<SGroupPicture, kGroupPictureCount>& GroupPictures()
{
    static const std::array<SGroupPicture, kGroupPictureCount> table = []
    {
        std::array<SGroupPicture, kGroupPictureCount> entries{};
        const SGroupPicture set[] = {
            {{1086, 1086, 1086, 1086}, 'I'}, {{1095, 1095, 1095, 1095}, 'Z'},
            {{1088, 1088, 1088, 1088}, 'M'}, {{1087, 1087, 1087, 1087}, 'O'},
            {{1098, 1098, 1098, 1098}, 'T'}, {{1090, 1090, 1090, 1090}, 'C'},
            {{1089, 1089, 1089, 1089}, 'V'}, {{1092, 1092, 1092, 1092}, 'P'},
            {{1093, 1093, 1093, 1093}, 'X'}, {{1094, 1094, 1094, 1094}, 'L'},
            {{1096, 1096, 1096, 1096}, 'S'}, {{1097, 1097, 1097, 1097}, 'A'},
            {{4111, 4109, 4109, 4110}, 'H'}, {{0, 0, 0, 0}, 'E'},
        };
        for (std::size_t i = 0; i < std::size(set); ++i)
        {
            entries[i] = set[i];
        }
        return entries;
    }();
    return table;
}

} // namespace

// The first entry with the letter wins: 'H' with index 1 gives 4109. 'E' has an entry of zeros and
// so gives 0, not the 460 of an unknown letter.
u32 FctGroupPicture(u32 letter, int index)
{
    if (index < 0 || index > 3)
    {
        return kNoGroupPicture;
    }
    for (const SGroupPicture& entry : GroupPictures())
    {
        if (entry.letter == letter)
        {
            return entry.ids[static_cast<std::size_t>(index)];
        }
    }
    return kNoGroupPicture;
}

void CFctGroupe::CollectElements(CBaseGestObjet* container) const
{
    // Without a graph the container is left as it was.
    if (graph != nullptr)
    {
        graph->CollectByType(container, elementType);
    }
}
