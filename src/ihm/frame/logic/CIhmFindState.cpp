/*
 * Steps through the hits one call at a time, repeating the search and returning the first
 * identifier not yet in m_shown.
 */
#include "ihm/frame/logic/CIhmFindState.h"

CIhmFindState::EResult CIhmFindState::FindNext(const SFindQuery& query, const Search& search,
                                               SFindHit& hit)
{
    if (!m_started || !(query == m_query))
    {
        m_query = query;
        m_started = true;
        m_shown.clear();
    }
    const std::vector<SFindHit> hits = search(query);
    if (hits.empty())
        return EResult::kNotFound;
    for (const SFindHit& candidate : hits)
    {
        // With hits 4, 7, 9 and 4 already shown, the insertion fails for 4 and succeeds for 7.
        if (m_shown.insert(candidate.id).second)
        {
            hit = candidate;
            return EResult::kHit;
        }
    }
    return EResult::kNoOther;
}

void CIhmFindState::Reset()
{
    m_started = false;
    m_shown.clear();
}
