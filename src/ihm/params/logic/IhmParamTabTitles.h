#pragma once

// The tab titles of a block's parameter sheet: the first tab "Commentaires" (or the title the
// dialog gives it), then "Paramètres" and "Paramètres 2", with the names some pages take in
// their place ("Résumé" for a time-switch summary third, "Type" and "Paramètres" for the two
// pages of the communication message).

#include <vector>

/// The kinds of page whose tab takes another title.
enum class EIhmTabPage
{
    kOther,
    kTimeSwitch,  ///< the time-switch page
    kLdN7ComType, ///< the message type page of the ladder communication block
    kLdN7Com,     ///< the message page of the ladder communication block
};

/// The text number of each tab's title, 0 where the tab keeps its page's own caption.
/// firstTabId 0 means 34000.
std::vector<unsigned> IhmParamTabTitleIds(unsigned firstTabId,
                                          const std::vector<EIhmTabPage>& pages);
