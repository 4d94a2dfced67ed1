/*
 * Draws backdrops, buttons and panels as cairo shapes, at the size the Drawing asks for.
 * drawInterface creates the Painter, picks a routine by kind and label, and returns the finished
 * canvas. The routines choose colours and details by looking for words in the subject, mostly in
 * chains where the first match wins, so the order of those tests matters. Variation between
 * pictures comes from a hash of the name and not from chance, so the same Drawing gives the same
 * picture again.
 */
#include "InterfaceArt.h"

#include "Painter.h"

#include <cmath>

namespace datapack {

namespace {

// The water runs from top to bottom as a gradient; bottom also tints the far rocks and plants so
// that they sink into the distance.
struct Palette {
    Colour top, bottom, sand, rock, plant;
};

// Picks colours by case-sensitive search anywhere in the name, first match first: a name holding
// both "boss" and "tank2" gets the boss colours. A name that matches nothing falls through to the
// reef.
Palette sceneOf(const std::string& s) {
    if (s.find("boss") != std::string::npos)
        return {rgb(0x8a2a2a), rgb(0x1a0508), rgb(0x6a3a2a), rgb(0x3a1a1a), rgb(0x7a3a20)};
    if (s.find("bg2") != std::string::npos || s.find("tank2") != std::string::npos)
        return {rgb(0x2a6ab0), rgb(0x061a40), rgb(0x8a8a70), rgb(0x2a3a5a), rgb(0x2a8a7a)};
    if (s.find("bg3") != std::string::npos || s.find("tank3") != std::string::npos)
        return {rgb(0x4a8a8a), rgb(0x10241e), rgb(0x7a6a50), rgb(0x4a3a30), rgb(0x5a8a3a)};
    if (s.find("bg4") != std::string::npos || s.find("tank4") != std::string::npos)
        return {rgb(0x2a3a7a), rgb(0x05081e), rgb(0x4a4a6a), rgb(0x1e2440), rgb(0x3a5a8a)};
    if (s.find("vt") != std::string::npos || s.find("virtual") != std::string::npos)
        return {rgb(0x8ae0ff), rgb(0x2a8ad0), rgb(0xf4e0a8), rgb(0xb08a6a), rgb(0x4ad06a)};
    if (s.find("hatch") != std::string::npos || s.find("picker") != std::string::npos)
        return {rgb(0x7a5ad0), rgb(0x1a1050), rgb(0xd0b080), rgb(0x5a4a8a), rgb(0xd06ab0)};
    if (s.find("timetrial") != std::string::npos)
        return {rgb(0x4ad0c0), rgb(0x0a3a5a), rgb(0xe0c890), rgb(0x3a6a7a), rgb(0x6ac05a)};
    if (s.find("mainview") != std::string::npos || s.find("help") != std::string::npos)
        return {rgb(0x5ac8f0), rgb(0x0a3a80), rgb(0xf0d8a0), rgb(0x6a7a8a), rgb(0x3ab05a)};
    return {rgb(0x4ac0e8), rgb(0x0a4a8a), rgb(0xe8d098), rgb(0x8a7a6a), rgb(0x3aa04a)}; // the reef
}

// Turns a plain ASCII name into a repeatable number from 0 up to, but not including, 1. For "ok"
// it goes 111, then (111 * 131 + 107) mod 10007 = 4641, giving about 0.464. An empty name gives 0.
// The values stay small enough for a double to hold them exactly.
double hashOf(const std::string& s) {
    double h = 0;
    for (char c : s)
        h = std::fmod(h * 131 + c, 10007);
    return h / 10007;
}

// Paints from back to front: water, light, far and near growth, sand, pebbles, then the menu's
// fish. Each layer covers part of the one before, so the order matters. Most measures are
// fractions of W and H, which lets one scene fit different picture sizes.
void backdrop(const Painter& p, const std::string& s, double W, double H) {
    cairo_t* cr = p.cr();
    Palette pal = sceneOf(s);
    double seed = hashOf(s);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, H);
    cairo_pattern_add_color_stop_rgb(g, 0, pal.top.r, pal.top.g, pal.top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, pal.bottom.r, pal.bottom.g, pal.bottom.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 5; ++i) { // light shafts from the surface
        // Each shaft starts around its own tenth of the width (0.1, 0.3, 0.5 and so on) and the
        // seed moves it by up to 0.1 either way. It leans right and widens from 0.06 to 0.12 of W
        // on the way down.
        double x = W * (0.1 + 0.2 * i + 0.1 * std::sin(seed * 10 + i));
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + W * 0.06, 0);
        cairo_line_to(cr, x + W * 0.2, H);
        cairo_line_to(cr, x + W * 0.08, H);
        cairo_close_path(cr);
        p.set(Colour{1, 1, 1, 0.06});
        cairo_fill(cr);
    }
    // The sand line lies at 84 percent of the height, about 403 in a picture 480 high. Rocks and
    // plants are planted on it first, and the sand painted afterwards hides their feet.
    double floor = H * 0.84;
    for (int depth = 0; depth < 2; ++depth) { // rocks and plants at the sides, far then near
        // The far layer is drawn at 70 percent size with its colours mixed towards the deep water;
        // the near layer keeps full size and colour.
        double k = depth ? 1.0 : 0.7;
        Colour rock = depth ? pal.rock : pal.rock.mix(pal.bottom, 0.45);
        Colour plant = depth ? pal.plant : pal.plant.mix(pal.bottom, 0.45);
        for (int side = 0; side < 2; ++side) {
            // Far clumps stand at 0.06 and 0.82 of the width, near ones at 0.16 and 0.72, so the
            // middle stays open.
            double x0 = side ? W * (0.82 - 0.1 * depth) : W * (0.06 + 0.1 * depth);
            for (int j = 0; j < 3; ++j) {
                // Three blades stand 0.035 of W apart. The sine keeps their height between 0.15
                // and 0.35 of H before k shrinks the far ones.
                double px = x0 + (j - 1) * W * 0.035,
                       ph = H * (0.25 + 0.1 * std::sin(seed * 7 + j + side)) * k;
                cairo_new_path(cr);
                // One blade: two curves sway up to the tip at px and back down, leaving a foot
                // 0.016 of W wide.
                cairo_move_to(cr, px - W * 0.008, floor);
                cairo_curve_to(cr, px - W * 0.04, floor - ph * 0.4, px + W * 0.03, floor - ph * 0.7, px,
                               floor - ph);
                cairo_curve_to(cr, px + W * 0.04, floor - ph * 0.6, px - W * 0.02, floor - ph * 0.35,
                               px + W * 0.008, floor);
                cairo_close_path(cr);
                p.shade(plant);
            }
            p.ellipse(x0 + W * 0.03, floor, W * 0.07 * k, H * 0.1 * k);
            p.shade(rock);
            p.ellipse(x0 - W * 0.03, floor + H * 0.01, W * 0.045 * k, H * 0.07 * k);
            p.shade(rock.lighter(0.1));
        }
    }
    cairo_new_path(cr); // sand with ripples and pebbles
    cairo_move_to(cr, 0, floor);
    // Seventeen points make the wavy top edge, at most 0.012 of H above or below the floor; the
    // two lower corners then close the shape.
    for (int i = 0; i <= 16; ++i)
        cairo_line_to(cr, W * i / 16, floor + std::sin(i * 1.7 + seed * 5) * H * 0.012);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    p.setOutline(2);
    p.shade(pal.sand);
    p.set(pal.sand.darker(0.85));
    cairo_set_line_width(cr, 1.5);
    // The 18 ripple marks gather in one path, each begun by its own move, and a single stroke
    // after the loops draws them together. The last one in the lowest row ends at 1.04 of W and is
    // clipped by the picture's edge.
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 6; ++i) {
            double x = W * (0.08 + 0.16 * i + 0.05 * r), y = floor + H * (0.05 + 0.035 * r);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + W * 0.02, y - H * 0.008, x + W * 0.04, y - H * 0.008, x + W * 0.06, y);
        }
    cairo_stroke(cr);
    for (int i = 0; i < 14; ++i) {
        // fmod wraps the position back into the picture. With a seed of 0.464, pebble 0 lands at
        // 0.717 of the width and pebble 3 at 0.128. The i % 3 terms below add whole or part
        // pixels, so sizes still differ in small pictures.
        double x = W * std::fmod(seed * 3.7 + i * 0.137, 1.0),
               y = floor + H * (0.04 + 0.1 * std::fmod(i * 0.31, 1.0));
        p.ellipse(x, y, W * 0.006 + i % 3, H * 0.004 + (i % 3) * 0.7);
        p.set(pal.sand.darker(0.7 + 0.05 * (i % 4)));
        cairo_fill(cr);
    }
    if (s.find("mainview") != std::string::npos) { // distant fish shapes over the menu
        for (int i = 0; i < 6; ++i) {
            double x = W * (0.15 + 0.14 * i), y = H * (0.25 + 0.1 * std::sin(i * 2.1)),
                   l = W * (0.03 + 0.01 * (i % 3));
            // Body and tail share one path and one fill, so the see-through colour does not darken
            // where the tail starts inside the body.
            cairo_new_path(cr);
            p.ellipse(x, y, l, l * 0.45);
            cairo_move_to(cr, x + l * 0.9, y);
            cairo_line_to(cr, x + l * 1.5, y - l * 0.4);
            cairo_line_to(cr, x + l * 1.5, y + l * 0.4);
            cairo_close_path(cr);
            p.set(Colour{0.1, 0.25, 0.45, 0.35});
            cairo_fill(cr);
        }
    }
}

// Builds the face first, then puts on it either the caption or one icon chosen by name.
// Stretchable pieces and "bg" faces leave before that step and stay blank.
void button(const Painter& p, const Drawing& d, double W, double H) {
    cairo_t* cr = p.cr();
    const std::string& s = d.subject;
    bool pressed = d.shade == Drawing::Shade::Pressed, disabled = d.shade == Drawing::Shade::Disabled;
    // Only the first six characters count, so buttons whose names begin alike share a hue,
    // somewhere from 0.08 to 0.58.
    double hue = 0.08 + 0.5 * hashOf(s.substr(0, std::min<size_t>(s.size(), 6)));
    if (d.has("yes") || d.has("sure") || d.has("next") || d.has("continue") || d.has("ok"))
        hue = 0.33;
    // Runs after the green test and overrides it: a drawing that meets both, such as one with
    // "yes" and "yes-no", ends up red.
    if (d.has("no-") || d.has("cancel") || d.has("restart") || d.has("yes-no"))
        hue = 0.02;
    Colour base = disabled ? rgb(0x9a9aa0) : hsv(hue, 0.65, pressed ? 0.7 : 0.95);
    double shift = pressed ? 2 : 0;
    double left = 1, right = W - 1, radius = std::min(H * 0.35, 14.0);
    bool piece = d.has("left") || d.has("middle") || d.has("right");
    // An inner side is pushed one radius past the picture, so its round corners and outline are
    // clipped and neighbouring pieces meet flat. At H = 40 the radius is 14, and a middle piece 50
    // wide is drawn from -14 to 64.
    if (piece) { // three pieces of a stretchable button
        left = d.has("left") ? 1 : -radius;
        right = d.has("right") ? W - 1 : W + radius;
    }
    // The shift is added to the top and taken off the height, so the bottom edge stays at H - 2
    // and a pressed button looks squashed by 2 pixels.
    p.roundedRect(left, 1 + shift, right - left, H - 3 - shift, radius);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, H);
    Colour a = base.lighter(0.3), b = base.darker(0.75);
    cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
    cairo_set_source(cr, g);
    // The path is kept after filling because the outline stroke below uses it again.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    p.set(Painter::lineOf(base));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A light top edge and a dark bottom edge.
    p.set(base.lighter(0.6).withAlpha(0.8));
    cairo_set_line_width(cr, 1.5);
    // The lines stop where the corners begin on a closed end, but reach the picture's very edge on
    // an open one, so they run on unbroken from piece to piece.
    cairo_move_to(cr, std::max(left + radius, 0.0), 3 + shift);
    cairo_line_to(cr, std::min(right - radius, W), 3 + shift);
    cairo_stroke(cr);
    p.set(base.darker(0.5).withAlpha(0.7));
    cairo_move_to(cr, std::max(left + radius, 0.0), H - 3);
    cairo_line_to(cr, std::min(right - radius, W), H - 3);
    cairo_stroke(cr);
    if (piece)
        return;
    double cx = W / 2, cy = H / 2 + shift;
    Colour ink = disabled ? rgb(0xe0e0e0) : Colour{1, 1, 1};
    if (d.has("bg")) // a face that the game writes its caption on
        return;
    // A caption beats any icon. Without one, the first matching word below decides, and a name
    // that matches none leaves a plain face.
    if (!d.label.empty()) {
        p.text(d.label, cx, cy, H * 0.45, W - 16, ink, Painter::lineOf(base));
    } else if (d.has("checkbutton")) { // a box, ticked unless this is the unchecked face
        p.roundedRect(cx - H * 0.28, cy - H * 0.28, H * 0.56, H * 0.56, H * 0.1);
        p.set(Colour{1, 1, 1, 0.9});
        cairo_fill(cr);
        if (!d.has("uncheck")) {
            cairo_move_to(cr, cx - H * 0.2, cy);
            cairo_line_to(cr, cx - H * 0.04, cy + H * 0.16);
            cairo_line_to(cr, cx + H * 0.24, cy - H * 0.2);
            p.set(rgb(0x1a7a2a));
            cairo_set_line_width(cr, H * 0.12);
            cairo_stroke(cr);
        }
    } else if (d.has("menu")) { // three bars
        // Bars are 0.1 of H thick and 0.18 apart from centre to centre: at H = 50, three bars of 5
        // pixels with gaps of 4.
        for (int i = -1; i <= 1; ++i)
            p.roundedRect(cx - H * 0.28, cy + i * H * 0.18 - H * 0.05, H * 0.56, H * 0.1, H * 0.05);
        p.set(ink);
        cairo_fill(cr);
    } else if (d.has("ok")) { // a tick
        cairo_move_to(cr, cx - H * 0.25, cy);
        cairo_line_to(cr, cx - H * 0.05, cy + H * 0.2);
        cairo_line_to(cr, cx + H * 0.3, cy - H * 0.22);
        p.set(ink);
        cairo_set_line_width(cr, H * 0.12);
        cairo_stroke(cr);
    } else if (d.has("rate")) {
        p.star(cx, cy, H * 0.3, H * 0.13, 5);
        p.set(rgb(0xffe040));
        cairo_fill(cr);
    } else if (d.has("setting")) {
        // Eight short points, with an inner radius close to the outer one, read as a cog. Its hole
        // is a dot in the button's base colour painted on top, not a real opening.
        p.star(cx, cy, H * 0.3, H * 0.22, 8);
        p.set(ink);
        cairo_fill(cr);
        p.ellipse(cx, cy, H * 0.1, H * 0.1);
        p.set(base);
        cairo_fill(cr);
    } else if (d.has("sell")) {
        p.ellipse(cx, cy, H * 0.25, H * 0.25);
        p.shade(rgb(0xffc828));
    } else if (d.has("pre") || d.has("previous")) {
        cairo_move_to(cr, cx + H * 0.15, cy - H * 0.22);
        cairo_line_to(cr, cx - H * 0.15, cy);
        cairo_line_to(cr, cx + H * 0.15, cy + H * 0.22);
        p.set(ink);
        cairo_set_line_width(cr, H * 0.1);
        cairo_stroke(cr);
    } else if (d.has("next")) {
        cairo_move_to(cr, cx - H * 0.15, cy - H * 0.22);
        cairo_line_to(cr, cx + H * 0.15, cy);
        cairo_line_to(cr, cx - H * 0.15, cy + H * 0.22);
        p.set(ink);
        cairo_set_line_width(cr, H * 0.1);
        cairo_stroke(cr);
    }
}

// Special shapes are tried first and each returns when done; whatever is left gets the framed box
// at the end. Some tests want the whole subject to match and others only a word in it.
void panel(const Painter& p, const Drawing& d, double W, double H) {
    cairo_t* cr = p.cr();
    const std::string& s = d.subject;
    bool pressed = d.shade == Drawing::Shade::Pressed;
    if (s == "line" || d.has("splitline")) { // along the picture's longer side
        if (H > W)
            p.roundedRect(W / 2 - 1.5, 0, 3, H, 1.5);
        else
            p.roundedRect(0, H / 2 - 1.5, W, 3, 1.5);
        p.set(Colour{0.8, 0.9, 1, 0.8});
        cairo_fill(cr);
        return;
    }
    if (s == "progressbar") {
        // The bar and its box below use the same rectangle, so the one fits exactly over the
        // other. The radius is half the drawn height, which makes the ends full half circles: at H
        // = 20, height 18 and radius 9.
        p.roundedRect(1, 1, W - 2, H - 2, H / 2 - 1);
        p.shade(rgb(0x4ad04a));
        return;
    }
    if (s == "progressbarbox") {
        p.roundedRect(1, 1, W - 2, H - 2, H / 2 - 1);
        p.fillOutlined(Colour{0.1, 0.1, 0.15, 0.6}, rgb(0xf0f0f0));
        return;
    }
    if (s == "barrel") { // a wooden barrel standing in the sand
        // Sized by the shorter side so that it fits either way, and set 2 pixels above the bottom.
        // In a 100 by 100 picture it is 70 wide and 84 high, from y = 14 to 98.
        double bw = std::min(W * 0.7, H * 0.7), bh = bw * 1.2, x0 = (W - bw) / 2, y0 = H - bh - 2;
        cairo_new_path(cr);
        cairo_move_to(cr, x0 + bw * 0.1, y0);
        cairo_curve_to(cr, x0 - bw * 0.05, y0 + bh * 0.3, x0 - bw * 0.05, y0 + bh * 0.7, x0 + bw * 0.1,
                       y0 + bh);
        cairo_line_to(cr, x0 + bw * 0.9, y0 + bh);
        cairo_curve_to(cr, x0 + bw * 1.05, y0 + bh * 0.7, x0 + bw * 1.05, y0 + bh * 0.3, x0 + bw * 0.9, y0);
        cairo_close_path(cr);
        p.setOutline(3);
        p.shade(rgb(0xa8743a));
        p.set(rgb(0x6a4420));
        cairo_set_line_width(cr, 2);
        for (int i = 1; i < 5; ++i) {
            cairo_move_to(cr, x0 + bw * (0.1 + 0.16 * i), y0 + 2);
            cairo_line_to(cr, x0 + bw * (0.1 + 0.16 * i), y0 + bh - 2);
        }
        cairo_stroke(cr);
        // The hoops come after the stave lines to cover them, and are slightly wider than the body
        // to wrap its bulging sides.
        for (double f : {0.18, 0.82}) {
            p.roundedRect(x0 - bw * 0.02, y0 + bh * f - bh * 0.04, bw * 1.04, bh * 0.08, bh * 0.03);
            p.shade(rgb(0x8a8f98));
        }
        return;
    }
    if (d.has("titlebg")) { // a title banner
        p.roundedRect(2, 2, W - 4, H - 4, H * 0.45);
        p.shade(rgb(0x2a6ab0));
        return;
    }
    // Only a picture wider than 400 becomes the purchase bar; narrower "topmenu" pictures go on to
    // the tests below. The shape starts 12 pixels above the picture, so its upper corners are
    // mostly clipped and the bar seems to hang from the top edge.
    if (d.has("topmenu") && W > 400) { // the purchase bar: a framed shelf with a money display
        p.roundedRect(1, -12, W - 2, H - 1 + 12, 14);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, H);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.30, 0.55, 0.75);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.28, 0.48);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        p.set(rgb(0x0c2038));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        p.roundedRect(6, H - 26, W - 12, 20, 8); // the price strip
        p.set(Colour{0.05, 0.12, 0.25, 0.6});
        cairo_fill(cr);
        // Overlaps the price strip and so must be drawn after it. In a bar 640 wide it spans x =
        // 528 to 632.
        p.roundedRect(W - 112, H - 40, 104, 28, 8); // the money box
        p.fillOutlined(rgb(0x0a1a2e), rgb(0x7ab0e0));
        return;
    }
    // Small pictures count as slots whatever their name. Slots get rounder corners and a brighter
    // fill, and they alone show the pressed state: a 60 by 60 slot has a radius of 10.8, a 300 by
    // 200 panel 16.
    bool slot = d.has("item") || d.has("slot") || d.has("picker") || (W < 120 && H < 120);
    double radius = std::min(W, H) * (slot ? 0.18 : 0.08);
    Colour fill = slot ? (pressed ? rgb(0x2a5a9a) : rgb(0x3a7ac0)) : Colour{0.08, 0.2, 0.38, 0.96};
    Colour border = slot ? rgb(0xbfe0ff) : rgb(0x9ad0ff);
    // A frame alone is left hollow so that what lies under it shows through. An "item" goes on and
    // has its face painted over the inside of the frame.
    if (d.has("border") || d.has("selected")) {
        p.roundedRect(2, 2, W - 4, H - 4, radius);
        p.set(d.has("notselected") ? rgb(0x8aa0b8) : rgb(0xffd030));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        if (!d.has("item"))
            return;
    }
    p.roundedRect(2, 2, W - 4, H - 4, radius);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, H);
    Colour a = fill.lighter(0.15), b = fill.darker(0.7);
    // The fill's own alpha goes into both stops, which keeps large panels at 0.96 so that a trace
    // of the background shows through.
    cairo_pattern_add_color_stop_rgba(g, 0, a.r, a.g, a.b, fill.a);
    cairo_pattern_add_color_stop_rgba(g, 1, b.r, b.g, b.b, fill.a);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    p.set(border);
    // The border stays 2 pixels wide until the shorter side passes 120, then grows with it: 5
    // pixels at 300.
    cairo_set_line_width(cr, std::max(2.0, std::min(W, H) / 60));
    cairo_stroke(cr);
    p.roundedRect(6, 6, W - 12, H - 12, radius * 0.7);
    p.set(border.withAlpha(0.35));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

} // namespace

// Kind is tested before label: a button places its own caption and a backdrop ignores one, so the
// bubble is for labelled pictures of the remaining kinds. Its text size is 0.4 of H but stops at
// 30, which it reaches at H = 75.
Canvas drawInterface(const Drawing& d) {
    Painter p(d.size.width, d.size.height);
    const double W = d.size.width, H = d.size.height;
    if (d.kind == Kind::Backdrop)
        backdrop(p, d.subject, W, H);
    else if (d.kind == Kind::Button)
        button(p, d, W, H);
    else if (!d.label.empty()) { // a picture of words: a bubble holding them
        p.roundedRect(2, 2, W - 4, H - 4, std::min(W, H) * 0.3);
        p.fillOutlined(Colour{1, 1, 1, 0.92}, rgb(0x2a5a9a));
        p.text(d.label, W / 2, H / 2, std::min(H * 0.4, 30.0), W - 14, rgb(0x1a3a6a), Colour{1, 1, 1, 0});
    } else
        panel(p, d, W, H);
    return p.finish();
}

} // namespace datapack
