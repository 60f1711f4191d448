/*
 * Chooses the text numbers of a sheet's tab titles: defaults by position first, then replacements
 * for special pages, which count only at the one position tested for each.
 */
#include "ihm/params/logic/IhmParamTabTitles.h"

namespace
{

constexpr unsigned kTextComments = 34000;    ///< "Commentaires"
constexpr unsigned kTextParameters = 34005;  ///< "Paramètres"
constexpr unsigned kTextParameters2 = 34142; ///< "Paramètres 2"
constexpr unsigned kTextSummary = 36178;     ///< "Résumé"
constexpr unsigned kTextType = 41510;        ///< "Type"

} // namespace

std::vector<unsigned> IhmParamTabTitleIds(unsigned firstTabId,
                                          const std::vector<EIhmTabPage>& pages)
{
    const unsigned fixed[] = {firstTabId != 0 ? firstTabId : kTextComments, kTextParameters,
                              kTextParameters2};
    std::vector<unsigned> titles(pages.size(), 0);
    // Bounded by both lists: a sheet with one page takes one title, and tabs from the fourth on
    // keep 0.
    for (std::size_t i = 0; i < titles.size() && i < std::size(fixed); ++i)
    {
        titles[i] = fixed[i];
    }
    // The replacements must follow the loop, which would otherwise overwrite them with the
    // defaults.
    if (pages.size() > 2 && pages[2] == EIhmTabPage::kTimeSwitch)
    {
        titles[2] = kTextSummary;
    }
    if (pages.size() > 1 && pages[1] == EIhmTabPage::kLdN7ComType)
    {
        titles[1] = kTextType;
    }
    if (pages.size() > 2 && pages[2] == EIhmTabPage::kLdN7Com)
    {
        titles[2] = kTextParameters;
    }
    return titles;
}
