#pragma once
// ScreenParts: what several screens build alike: the menu button (at the right end of a title bar on
// the screens that have one), the gold title with its shadow, and the backdrop, title bar and continue
// button of the hatch and result screens.

#include <functional>
#include <string>

namespace engine {
class Label;
class Menu;
class MenuItemSprite;
class Node;
class Ref;
class Sprite;
} // namespace engine

namespace screenparts {

using Press = std::function<void(engine::Ref*)>;

// The menu button: the bar's button faces, squeezed to 0.85 of their height.
engine::MenuItemSprite* menuButton(Press onPress);
// `button` in a menu at the right end of `titleBar`, 5 above the bar's middle.
engine::Menu* titleBarMenu(const engine::Node* titleBar, engine::MenuItemSprite* button);
// The title in gold with its shadow, 30 high, in the font of the device's language.
engine::Label* goldTitle(const std::string& text);

// The hatch screen's backdrop for the device, centred on `screen` (`width` by `height`), and its title
// bar at the top; returns the bar.
engine::Sprite* addHatchBackdrop(engine::Node* screen, float width, float height);

struct ContinueButton {
    engine::Menu* menu; // centred at the bottom of the screen
    float height;       // the button's, as scaled for the device
};
// The hatch screen's continue button, scaled for the device, on a screen `screenWidth` wide.
ContinueButton continueButton(float screenWidth, Press onPress);

} // namespace screenparts
