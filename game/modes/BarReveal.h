#pragma once
// How a level's reveal shows on the purchase bar: each item's show operation with the level's
// arguments, its begin price where the reveal asks for one, and whether the item is shown already.

#include "game/modes/AdventureLevels.h"

class TopMenuPanel;

// Shows the item (the time-trial egg at level 0 with the hatched-pet count as its limit); a reveal
// marked `begin` then makes the price it was shown with the item's begin price.
void showOnBar(TopMenuPanel* bar, const Reveal& item, int hatchedPets);
bool isShownOnBar(const TopMenuPanel* bar, RevealItem item);
