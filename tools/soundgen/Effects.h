#pragma once
// The table of effect recipes: each effect's file stem and its layers (Synth.h gives the words).

#include <string>
#include <vector>

namespace soundgen {

struct EffectRecipe {
    const char* stem; // written as effects/<stem>.ogg
    std::vector<const char*> layers;
};

const std::vector<EffectRecipe>& effectRecipes();

} // namespace soundgen
