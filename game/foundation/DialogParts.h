#pragma once
// What the generic dialogs share: their text colours, the dimmed snapshot of the screen below, the
// swallowing touch listener that keeps every touch from the layers below while a dialog shows, the
// pop-in of the panel, and the title shown a moment after the dialog appears.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/director/EventDispatcher.h"

namespace engine {
class Node;
class RenderTexture;
class Sprite;
} // namespace engine

namespace foundation {

inline constexpr engine::Color4B kDialogTitleColor{254, 199, 0, 255};
inline constexpr engine::Color4B kSmallDialogTitleColor{248, 194, 57, 255};
inline constexpr engine::Color4B kSmallDialogButtonColor{252, 238, 53, 255};
inline constexpr engine::Color4B kSmallDialogButtonPressedColor{194, 184, 43, 255};
inline constexpr engine::Color4B kOutlineColor{0, 0, 0, 255};
// The hue of the one-button dialogs' button faces.
inline constexpr float kDialogButtonHue = 1.9284918f;

// The snapshot's picture taken out of it, dimmed, at `centre` on `layer`; null when the snapshot has
// no picture.
engine::Sprite* addDimmedSnapshot(engine::Node* layer, engine::RenderTexture* snapshot, engine::Vec2 centre);

// A one-by-one listener bound to `layer` that claims and swallows every touch (registered; null when
// the layer is null).
engine::EventListenerTouchOneByOne* swallowEveryTouch(engine::Node* layer);

// The panel fades in over 0.3 s while its scale runs 0 -> 1.05 -> 0.95 -> 1 in the three given times.
void popIn(engine::Node* panel, float grow, float shrink, float settle);

// Hides `node` and shows it again `delay` seconds from now.
void showAfter(engine::Node* node, float delay);

} // namespace foundation
