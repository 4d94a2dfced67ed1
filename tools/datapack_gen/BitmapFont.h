#pragma once
// Bitmap fonts in the text ".fnt" layout with one PNG page: white glyphs with a thin dark outline, drawn
// from the Latin or the CJK face.

#include <filesystem>
#include <string>

namespace datapack {

// Writes `fntPath` and its page "<stem>.png" beside it, holding printable ASCII and `characters`.
void writeBitmapFont(const std::filesystem::path& fntPath, const std::u32string& characters, bool cjk);

} // namespace datapack
