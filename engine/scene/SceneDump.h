#pragma once
// The scene tree as JSON, for automation (--dump-scene) and tests. One object per node:
//   {"type": engine class, "class": game class or null, "name": "", "tag": -1, "z": local z,
//    "x", "y", "width", "height": centre and size of the node's bounding box in the world (design points,
//    origin bottom left), "visible": own flag, "opacity": own opacity, "frame": sprite frame or image
//    name or null, "text": text or null, "children": [ ... in drawing order ]}
// When the root is a scene that covers another on the director's stack, the covered scene follows under
// "covered" (after "children"). Numbers print with one decimal; the output depends only on the tree.

#include "engine/scene/Node.h"

#include <string>

namespace engine {

// Null root: "null".
std::string dumpSceneJson(Node* root);
// The running scene (with the scenes it covers); "null" when none runs.
std::string dumpRunningSceneJson();
// A JSON string literal (quotes included), control characters escaped, malformed UTF-8 replaced.
std::string jsonQuote(const std::string& text);

} // namespace engine
