#pragma once
// The program's scene dump (--dump-scene) read back by the end-to-end tests: the dump writes one node
// per line, indented two spaces a level, so a node's line gives its fields and its depth.

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace scenedump {

inline std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Node {
    std::string type, cls, frame, text;
    int tag = -1;
    float x = 0, y = 0, width = 0;
    bool visible = false;
    // Visible with every node above it.
    bool shown = false;
    int opacity = 255;
    // A sprite drawn mirrored.
    bool flipped = false;
};

inline std::vector<Node> nodesOf(const std::string& dump) {
    static const std::regex line(
        "^( *)\\{\"type\": \"([A-Za-z]+)\", \"class\": (null|\"[A-Za-z0-9]+\"), "
        "[^\\n]*\"tag\": ([-0-9]+), [^\\n]*\"x\": ([-0-9.]+), \"y\": ([-0-9.]+), "
        "\"width\": ([-0-9.]+), [^\\n]*\"visible\": (true|false), \"opacity\": ([0-9]+), "
        "\"frame\": (null|\"[^\"]*\"), \"text\": (null|\"[^\"]*\")"
        "(?:, \"flipped\": (true|false))?");
    auto unquote = [](const std::string& s) {
        return s == "null" ? std::string() : s.substr(1, s.size() - 2);
    };
    std::vector<Node> nodes;
    std::vector<bool> shownAt; // by depth, the path to the current node
    std::istringstream in(dump);
    for (std::string text; std::getline(in, text);) {
        std::smatch m;
        if (!std::regex_search(text, m, line))
            continue;
        Node n;
        const size_t depth = m[1].length() / 2;
        n.type = m[2].str();
        n.cls = unquote(m[3].str());
        n.tag = std::stoi(m[4].str());
        n.x = std::stof(m[5].str());
        n.y = std::stof(m[6].str());
        n.width = std::stof(m[7].str());
        n.visible = m[8].str() == "true";
        n.opacity = std::stoi(m[9].str());
        n.frame = unquote(m[10].str());
        n.text = unquote(m[11].str());
        n.flipped = m[12].str() == "true";
        shownAt.resize(depth + 1);
        n.shown = n.visible && (depth == 0 || shownAt[depth - 1]);
        shownAt[depth] = n.shown;
        nodes.push_back(n);
    }
    return nodes;
}

// The first node of the class; none when the dump has none.
inline std::optional<Node> firstOfClass(const std::vector<Node>& nodes, const std::string& cls) {
    for (const Node& n : nodes)
        if (n.cls == cls)
            return n;
    return std::nullopt;
}

// Every node of the class, in dump order.
inline std::vector<Node> allOfClass(const std::vector<Node>& nodes, const std::string& cls) {
    std::vector<Node> all;
    for (const Node& n : nodes)
        if (n.cls == cls)
            all.push_back(n);
    return all;
}

// The purchase bar's money counter: the label at the bar's right end; -1 when none shows.
inline int moneyOf(const std::vector<Node>& nodes) {
    for (const Node& n : nodes)
        if (n.type == "Label" && n.visible && n.x > 700 && n.y > 370 && !n.text.empty() &&
            n.text.find_first_not_of("0123456789") == std::string::npos)
            return std::stoi(n.text);
    return -1;
}

// The class of the running scene's layer (the first node with a game class).
inline std::string screenClass(const std::vector<Node>& nodes) {
    for (const Node& n : nodes)
        if (!n.cls.empty())
            return n.cls;
    return {};
}

// The first shown node with the text.
inline std::optional<Node> shownText(const std::vector<Node>& nodes, const std::string& text) {
    for (const Node& n : nodes)
        if (n.shown && n.text == text)
            return n;
    return std::nullopt;
}

} // namespace scenedump
