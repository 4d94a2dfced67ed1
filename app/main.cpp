#include "engine/platform/Log.h"

int main() {
    engine::log(engine::LogLevel::Error, "main", "the game is not built yet");
    return 1;
}
