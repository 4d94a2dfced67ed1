#pragma once
// The adventure, time-trial and challenge pet pickers live with their base.
#include "game/screens/PetPickerBaseLayer.h"
