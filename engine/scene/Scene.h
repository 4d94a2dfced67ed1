#pragma once
// Scene: the root of a screen; its content size is the visible size. The director runs one scene at a
// time and keeps pushed scenes beneath it.

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
  public:
    static Scene* create();
    bool init() override;
    const char* engineTypeName() const override { return "Scene"; }
};

} // namespace engine
