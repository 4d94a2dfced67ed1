// Every test program starts with the built screens registered, as the program's entry does.

#include "game/screens/BuiltScreens.h"

#include <gtest/gtest.h>

namespace {

class BuiltScreensEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { scenes::registerBuiltScreens(scenes::SceneRegistry::instance()); }
};

[[maybe_unused]] ::testing::Environment* const kBuiltScreens =
    ::testing::AddGlobalTestEnvironment(new BuiltScreensEnvironment);

} // namespace
