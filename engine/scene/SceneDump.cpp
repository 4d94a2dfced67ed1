/*
 * Writes a node tree as JSON text. dumpRunningSceneJson picks the scene, dumpSceneJson finds the
 * starting transform, and dumpNode appends one object per node to a shared string, calling itself
 * for the children with the world transform built so far. A scene that lies above another on the
 * director's stack also carries the lower one under "covered". Strings go through jsonQuote and
 * box measures through number, which keep the output valid JSON.
 */
#include "engine/scene/SceneDump.h"

#include "engine/director/Director.h"
#include "engine/scene/Font.h"
#include "engine/scene/Sprite.h"

#include <cmath>
#include <cstdio>

namespace engine {

std::string jsonQuote(const std::string& raw) {
    std::string text = encodeUtf8(decodeUtf8(raw)); // malformed bytes become U+FFFD
    std::string out = "\"";
    // Unsigned matters: as negative signed chars, UTF-8 bytes from 0x80 up would pass the
    // control-character test below and be escaped.
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += char(c);
            }
        }
    }
    return out + "\"";
}

namespace {

std::string number(float v) {
    // JSON has no way to write NaN or infinity.
    if (!std::isfinite(v))
        return "0.0";
    // Room for the largest float: sign, 39 digits, point, one decimal and the terminator make 43
    // bytes.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.1f", double(v));
    std::string s = buf;
    for (char& c : s)
        if (c == ',')
            c = '.'; // whatever the C locale
    // Small negatives such as -0.04 round to "-0.0"; zero gets a single spelling.
    if (s == "-0.0")
        s = "0.0";
    return s;
}

// The flag decides, not emptiness: a node that reports an empty text gives "", one that reports
// none gives null.
std::string textOrNull(const std::string& s, bool present) {
    return present ? jsonQuote(s) : "null";
}

// The scene just below `scene` on the director's stack, when `scene` is on it above another.
Scene* coveredScene(Node* node) {
    auto stack = Director::getInstance()->getSceneStack();
    // Starts at 1 because the bottom scene has nothing below it.
    for (size_t i = 1; i < stack.size(); ++i)
        if (stack[i] == node)
            return stack[i - 1];
    return nullptr;
}

void dumpNode(const Node* node, const AffineTransform& parentToWorld, int depth, std::string& out) {
    AffineTransform toWorld = parentToWorld.concat(node->getNodeToParentTransform());
    // The box is axis-aligned in world space, so the x and y written below are its centre, not the
    // node's position, and a rotated node can report a larger size than its content size.
    Rect box = toWorld.applyToRect({{0, 0}, node->getContentSize()});
    std::string cls = node->gameClassName();
    std::string frame = node->displayFrameName();
    std::string text;
    bool hasText = node->displayText(text);

    out += "{\"type\": " + jsonQuote(node->engineTypeName());
    out += ", \"class\": " + textOrNull(cls, !cls.empty());
    out += ", \"name\": " + jsonQuote(node->getName());
    out += ", \"tag\": " + std::to_string(node->getTag());
    out += ", \"z\": " + std::to_string(node->getLocalZOrder());
    out += ", \"x\": " + number(box.getMidX()) + ", \"y\": " + number(box.getMidY());
    out += ", \"width\": " + number(box.size.width) + ", \"height\": " + number(box.size.height);
    out += std::string(", \"visible\": ") + (node->isVisible() ? "true" : "false");
    out += ", \"opacity\": " + std::to_string(int(node->getOpacity()));
    out += ", \"frame\": " + textOrNull(frame, !frame.empty());
    out += ", \"text\": " + textOrNull(text, hasText);
    // Whether a sprite is drawn mirrored.
    if (const auto* sprite = dynamic_cast<const Sprite*>(node))
        out += std::string(", \"flipped\": ") + (sprite->isFlippedX() ? "true" : "false");
    out += ", \"children\": [";
    const auto& children = node->getChildren();
    std::string indent(size_t(depth + 1) * 2, ' ');
    for (size_t i = 0; i < children.size(); ++i) {
        out += i ? ",\n" : "\n";
        out += indent;
        dumpNode(children[i], toWorld, depth + 1, out);
    }
    if (!children.empty())
        out += "\n" + std::string(size_t(depth) * 2, ' ');
    out += "]";
    if (depth == 0 || dynamic_cast<const Scene*>(node)) {
        // With A, B and C stacked, dumping C nests B, and B nests A; each step goes one lower, so
        // the recursion ends at the bottom. The covered scene is no child of this node, so it
        // starts from the identity transform and keeps the same depth.
        if (Scene* covered = coveredScene(const_cast<Node*>(node))) {
            out += ",\n" + std::string(size_t(depth) * 2, ' ') + "\"covered\": ";
            dumpNode(covered, {}, depth, out);
        }
    }
    out += "}";
}

} // namespace

std::string dumpSceneJson(Node* root) {
    if (!root)
        return "null\n";
    std::string out;
    Node* parent = root->getParent();
    // Starting from the parent's transform gives world boxes even when the root sits part way down
    // a tree.
    dumpNode(root, parent ? parent->getNodeToWorldTransform() : AffineTransform{}, 0, out);
    return out + "\n";
}

std::string dumpRunningSceneJson() {
    Director* director = Director::getInstance();
    Scene* scene = director->getRunningScene();
    // During a transition the running scene is the transition; dump the scene on top of the stack.
    auto stack = director->getSceneStack();
    if (!stack.empty() && scene && scene != stack.back() && director->isInTransition())
        scene = stack.back();
    return dumpSceneJson(scene);
}

} // namespace engine
