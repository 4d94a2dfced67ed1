#pragma once
// The frames of an atlas's frame list (see SpriteFrameCache.h for the format), read two ways: from the
// property list as a value, which takes any list, and straight from the text for lists written the
// way the data pack writes them, several times faster. The direct reader declines whatever it is not
// sure to read exactly as the value would be (entities, comments, other layouts, odd values), and the
// caller then parses the value.

#include "engine/base/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FrameListEntry {
    std::string name;
    float rect[4] = {0, 0, 0, 0};
    float offset[2] = {0, 0};
    float sourceSize[2] = {0, 0};
    bool rectOk = false; // four numbers with a positive width and height
    bool rotated = false;

    bool operator==(const FrameListEntry& other) const;
};

// The entries of a "frames" dictionary, in its key order.
std::vector<FrameListEntry> frameListFromValue(const Value& frames);

// The same entries read from the text of the whole list; false (and `out` unspecified) when the text
// is not in the layout this reader knows, or it has no "frames" dictionary.
bool readFrameListText(std::string_view xml, std::vector<FrameListEntry>& out);

} // namespace engine
