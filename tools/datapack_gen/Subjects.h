#pragma once
// What an image name stands for: its kind (by keywords in the name), a size that suits it, and the
// parameters of its drawing. Frames whose parameters are equal share one picture in an atlas.

#include <string>

namespace datapack {

enum class Kind { Fish, Coin, Shell, Pet, Monster, Food, Button, Panel, Backdrop, Effect };

const char* kindName(Kind kind);
Kind classify(const std::string& imageName);

struct PixelSize {
    int width = 0, height = 0;
};
PixelSize defaultSize(Kind kind, const std::string& imageName);

// The English caption a button's name carries: "btn-yes-en-normal.png" gives "YES".
std::string buttonCaption(const std::string& imageName);
// Which language a name's picture of words is in: "en", "chs" or "" when the name says none.
std::string nameLanguage(const std::string& imageName);

struct Drawing {
    enum class Shade { Normal, Pressed, Disabled };
    Kind kind = Kind::Effect;
    PixelSize size;
    std::string subject; // lower-case name without folder, frame number and extension
    std::string variant; // a colour variant's prefix ("CFT3-", "Rocky-"), else empty
    int frame = 0;       // frame k of `count` (from 1); 0 for a still picture
    int count = 0;
    std::string label; // the words a picture of words shows, in its language
    Shade shade = Shade::Normal;

    // The phase of the frame in its cycle, 0 <= t < 1 (0 for a still).
    double phase() const { return count > 0 ? double(frame - 1) / count : 0; }
    // Progress through a one-way animation, 0 at the first frame and 1 at the last.
    double progress() const { return count > 1 ? double(frame - 1) / (count - 1) : 0; }
    bool has(const char* word) const { return subject.find(word) != std::string::npos; }
    std::string key() const;
};

// The drawing of frame `frame` of `count` of an animation (frame 0: a still image). A closing mouth
// shares the opening mouth's pictures in reverse.
Drawing describe(const std::string& imageName, Kind kind, PixelSize size, int frame, int count,
                 const std::string& variant = "");

} // namespace datapack
