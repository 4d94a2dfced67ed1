#pragma once
// The sandbox settings that fish read on their own, in one place.

namespace fish_settings {

// Hungry store fish show their mark whatever their feedings today.
bool alwaysShowHungryFish();
// Name labels are shown.
bool showFishNames();
// The food upgrade is owned: every meal counts twice toward growth.
bool foodUpgraded();

} // namespace fish_settings
