#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

class CBaseObjet;

/// What the find dialog asks for.
struct SFindQuery
{
    std::string text;
    bool matchCase = false;
    bool wholeWord = false;

    bool operator==(const SFindQuery&) const = default;
};

/// One object the search found, with its identifier.
struct SFindHit
{
    uint32_t id = 0;
    CBaseObjet* object = nullptr;
};

/// The stepping of find-next through the hits of a search. No hit is kept between two steps:
/// each step searches the project as it is, so that an object an undo or an edit removed is
/// never reached, and the hits already shown are remembered by identifier (an undo gives every
/// object a new one, which starts the hits afresh). After the last hit every step says so,
/// without wrapping, until the text or a flag changes or the search is reset.
class CIhmFindState
{
public:
    enum class EResult
    {
        kHit,      ///< a hit to show
        kNoOther,  ///< 37012: every hit has been shown
        kNotFound, ///< 37011: nothing holds the text
    };
    /// The objects that hold the query's text, in the order they are stepped through.
    using Search = std::function<std::vector<SFindHit>(const SFindQuery& query)>;

    /// The next hit for that query (filled when kHit).
    EResult FindNext(const SFindQuery& query, const Search& search, SFindHit& hit);
    /// The dialog closed: the next search starts afresh.
    void Reset();

private:
    SFindQuery m_query;
    bool m_started = false;
    std::set<uint32_t> m_shown;
};
