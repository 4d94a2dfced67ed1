/*
 * Draws one frame of a fish that swims to the left. drawFish takes palette, proportions and pixel
 * length from lookOf, which chooses by the words in the drawing and lets applyVariant change the
 * result last. Hunger, death and turning then alter the colours, the opacity or the scale. The
 * parts are painted from back to front, tail first and headwear last, with x running from nose to
 * tail and y downward from the frame's centre. All of it passes through the Painter's one cairo
 * context, so path, clip and transform carry over from step to step.
 */
#include "FishArt.h"

#include "Painter.h"

#include <cmath>
#include <cstdlib>

namespace datapack {

namespace {

// tailPath holds one outline per value; a value without a case there would leave an empty path.
enum class Tail { Fork, Fan, Veil, Round };

// lookOf sets just what differs for a species, so these defaults show through: the carnivore
// branch, for one, keeps the forked tail and its 0.34 length.
struct Look {
    double length = 0.62; // body and tail, as a share of the frame width
    double depth = 0.32;  // body half-height as a share of the body length
    Colour body, belly, fin;
    Tail tail = Tail::Fork;
    // Share of the body length, not of the whole fish.
    double tailLength = 0.34;
    bool teeth = false;
    double mouth = 0.12; // mouth size as a share of the body length
    double eye = 0.11;
    bool crown = false, hat = false, shades = false, wig = false, dorsalSpikes = false;
    int pattern = 0; // 0 none, 1 stripes, 2 spots, 3 scales
    Colour patternColour;
};

// A colour variant's own palette and markings, from the number in its prefix.
void applyVariant(Look& look, const std::string& variant) {
    if (variant.empty())
        return;
    if (variant == "Rocky-") {
        look.body = rgb(0x8d8f96);
        look.belly = rgb(0xc4c2bb);
        look.fin = rgb(0x6b6e78);
        look.pattern = 2;
        look.patternColour = rgb(0x5c5e66);
        return;
    }
    if (variant == "Santa-") {
        // Like the two variants below, this one sets no pattern, so the species' markings and
        // their colour stay.
        look.body = rgb(0xd8282e);
        look.belly = rgb(0xfbf4ec);
        look.fin = rgb(0xf4f0ea);
        look.hat = true;
        return;
    }
    if (variant == "JohnnyV-") {
        look.body = rgb(0x2a2d3a);
        look.belly = rgb(0x6c7088);
        look.fin = rgb(0xc23a3a);
        look.shades = true;
        return;
    }
    if (variant == "Ludwig-") {
        look.body = rgb(0x6d3f9c);
        look.belly = rgb(0xcdb6e4);
        look.fin = rgb(0xf1e6c8);
        look.wig = true;
        return;
    }
    // The digits are read from the fourth character on, so the prefix must be at least three long;
    // without digits there atoi gives 0.
    int n = std::atoi(variant.c_str() + 3);
    // Steps of 0.382 round the colour circle keep neighbouring numbers apart: 1 gives 0.382, 2
    // gives 0.764 and 5 gives 1.91, which wraps to 0.91. Sums below can pass 1, so hsv has to take
    // such hues.
    double hue = std::fmod(n * 0.382, 1.0);
    look.body = hsv(hue, 0.75, 0.95);
    look.belly = hsv(hue + 0.08, 0.3, 1.0);
    look.fin = hsv(hue + 0.5, 0.7, 0.9);
    // Cycles through the three markings: 6 gives stripes, 7 spots and 8 scales.
    look.pattern = 1 + n % 3;
    look.patternColour = hsv(hue + 0.5, 0.8, 0.55);
}

Look lookOf(const Drawing& d, double& lengthPx) {
    Look k;
    const double w = d.size.width;
    if (d.has("gubifish")) {
        // Stages grow in length, tail and colour richness.
        int stage = d.has("small") ? 0 : d.has("medium") ? 1 : d.has("large") ? 2 : 3;
        // Pixels, not shares of the frame as in the other branches, so a wider frame does not
        // enlarge this fish. A drawing with none of the three size words is stage 3.
        const double lengths[] = {38, 52, 66, 76};
        lengthPx = lengths[stage];
        k.depth = 0.3;
        k.body = hsv(0.1 - stage * 0.015, 0.45 + stage * 0.15, 1.0);
        k.belly = hsv(0.14, 0.2, 1.0);
        k.fin = hsv(0.04 - stage * 0.01, 0.6 + stage * 0.12, 0.95);
        k.tail = stage == 0 ? Tail::Fork : Tail::Veil;
        k.tailLength = 0.3 + stage * 0.07;
        k.eye = 0.14 - stage * 0.015;
        if (stage == 3) {
            k.body = rgb(0xffc21a);
            k.fin = rgb(0xff7a1a);
            k.crown = true;
        }
    } else if (d.has("breeder")) {
        int stage = d.has("small") ? 0 : d.has("middle") ? 1 : 2;
        lengthPx = w * (0.5 + stage * 0.08);
        k.depth = 0.45;
        k.body = hsv(0.93, 0.45 + stage * 0.1, 1.0);
        k.belly = hsv(0.95, 0.15, 1.0);
        k.fin = hsv(0.88, 0.5, 0.95);
        k.tail = Tail::Fan;
        k.eye = 0.13;
        k.pattern = 2;
        k.patternColour = hsv(0.95, 0.2, 1.0);
    } else if (d.has("carnivore")) {
        lengthPx = w * 0.78;
        k.depth = 0.34;
        k.body = rgb(0x3f9e6b);
        k.belly = rgb(0xc9e7a4);
        k.fin = rgb(0x2c6e7f);
        k.teeth = true;
        k.mouth = 0.2;
        k.eye = 0.08;
        k.dorsalSpikes = true;
        k.pattern = 1;
        k.patternColour = rgb(0x2b7050);
    } else if (d.has("mini-ultravore")) {
        // Has to stay ahead of the plain ultravore branch, whose word is contained in this one.
        lengthPx = w * 0.8;
        k.depth = 0.36;
        k.body = rgb(0x5a2b86);
        k.belly = rgb(0xb08ad0);
        k.fin = rgb(0xd33a6a);
        k.teeth = true;
        k.mouth = 0.24;
        k.eye = 0.07;
        k.dorsalSpikes = true;
    } else if (d.has("ultravore")) {
        lengthPx = w * 0.82;
        k.depth = 0.36;
        k.body = rgb(0x3b1f66);
        k.belly = rgb(0x9c7bc4);
        k.fin = rgb(0xc02a4a);
        k.teeth = true;
        k.mouth = 0.26;
        k.eye = 0.06;
        k.dorsalSpikes = true;
        k.pattern = 3;
        k.patternColour = rgb(0x2a1450);
    } else if (d.has("beetlemuncher")) {
        lengthPx = w * 0.66;
        k.depth = 0.42;
        k.body = rgb(0x7bbf3a);
        k.belly = rgb(0xe6f1a0);
        k.fin = rgb(0x4e8a2a);
        k.tail = Tail::Round;
        k.mouth = 0.22;
        k.eye = 0.12;
        k.pattern = 2;
        k.patternColour = rgb(0x5a9a2a);
    } else if (d.has("guppycruncher")) {
        lengthPx = w * 0.7;
        k.depth = 0.4;
        k.body = rgb(0xd9502e);
        k.belly = rgb(0xf6c08a);
        k.fin = rgb(0x9c2f22);
        k.tail = Tail::Round;
        k.teeth = true;
        k.mouth = 0.26;
        k.eye = 0.1;
    } else if (d.has("starcatcher")) {
        lengthPx = w * 0.64;
        k.depth = 0.5;
        k.body = rgb(0x8c5ad8);
        k.belly = rgb(0xe0cdf6);
        k.fin = rgb(0xf2c53a);
        k.tail = Tail::Fan;
        k.mouth = 0.2;
        k.eye = 0.12;
        k.pattern = 2;
        k.patternColour = rgb(0xf6dc6a);
    } else { // the serpent's heads
        // Also the fallback for a drawing with none of the species words above.
        lengthPx = w * 0.7;
        k.depth = d.has("circle") ? 0.46 : 0.3;
        k.body = rgb(0x2aa39a);
        k.belly = rgb(0xbdeccd);
        k.fin = rgb(0xe0663a);
        k.tail = Tail::Round;
        k.tailLength = 0.12;
        k.teeth = true;
        k.mouth = 0.24;
        k.eye = 0.09;
        k.dorsalSpikes = true;
    }
    // Last, so that a variant's colours replace those of the species.
    applyVariant(k, d.variant);
    return k;
}

// Leaves a closed outline in the context without painting it, so the caller can fill, clip or
// stroke. The back peaks at about h above the axis, and the tail end narrows to 0.26 h on either
// side at xp.
void bodyPath(const Painter& p, double xn, double bodyLen, double h) {
    cairo_t* cr = p.cr();
    double xp = xn + bodyLen;
    cairo_new_path(cr);
    cairo_move_to(cr, xn, h * 0.1);
    cairo_curve_to(cr, xn, -h * 0.85, xn + bodyLen * 0.3, -h * 1.05, xn + bodyLen * 0.55, -h);
    cairo_curve_to(cr, xn + bodyLen * 0.8, -h * 0.95, xp - bodyLen * 0.1, -h * 0.35, xp, -h * 0.26);
    cairo_line_to(cr, xp, h * 0.26);
    cairo_curve_to(cr, xp - bodyLen * 0.1, h * 0.4, xn + bodyLen * 0.78, h * 0.95, xn + bodyLen * 0.5,
                   h * 0.95);
    cairo_curve_to(cr, xn + bodyLen * 0.2, h * 0.95, xn, h * 0.7, xn, h * 0.1);
    cairo_close_path(cr);
}

// Starts two pixels inside the body end, where the body painted later hides the join. len sets the
// reach to the right and h the spread up and down.
void tailPath(const Painter& p, Tail tail, double xp, double len, double h) {
    cairo_t* cr = p.cr();
    cairo_new_path(cr);
    switch (tail) {
    case Tail::Fork:
        cairo_move_to(cr, xp - 2, -h * 0.2);
        cairo_curve_to(cr, xp + len * 0.4, -h * 0.4, xp + len * 0.8, -h * 0.9, xp + len, -h * 1.05);
        cairo_curve_to(cr, xp + len * 0.8, -h * 0.5, xp + len * 0.55, -h * 0.1, xp + len * 0.6, 0);
        cairo_curve_to(cr, xp + len * 0.55, h * 0.1, xp + len * 0.8, h * 0.5, xp + len, h * 1.05);
        cairo_curve_to(cr, xp + len * 0.8, h * 0.9, xp + len * 0.4, h * 0.4, xp - 2, h * 0.2);
        break;
    case Tail::Veil:
        cairo_move_to(cr, xp - 2, -h * 0.22);
        cairo_curve_to(cr, xp + len * 0.4, -h * 0.8, xp + len * 0.9, -h * 1.3, xp + len, -h * 0.9);
        cairo_curve_to(cr, xp + len * 1.12, -h * 0.3, xp + len * 1.12, h * 0.3, xp + len, h * 0.9);
        cairo_curve_to(cr, xp + len * 0.9, h * 1.3, xp + len * 0.4, h * 0.8, xp - 2, h * 0.22);
        break;
    case Tail::Fan:
        cairo_move_to(cr, xp - 2, -h * 0.2);
        cairo_line_to(cr, xp + len * 0.9, -h * 0.85);
        cairo_curve_to(cr, xp + len * 1.1, -h * 0.3, xp + len * 1.1, h * 0.3, xp + len * 0.9, h * 0.85);
        cairo_line_to(cr, xp - 2, h * 0.2);
        break;
    case Tail::Round:
        cairo_move_to(cr, xp - 2, -h * 0.25);
        cairo_curve_to(cr, xp + len * 0.6, -h * 0.75, xp + len * 1.1, -h * 0.4, xp + len * 1.1, 0);
        cairo_curve_to(cr, xp + len * 1.1, h * 0.4, xp + len * 0.6, h * 0.75, xp - 2, h * 0.25);
        break;
    }
    cairo_close_path(cr);
}

} // namespace

Canvas drawFish(const Drawing& d) {
    Painter p(d.size.width, d.size.height);
    cairo_t* cr = p.cr();
    double total = 0;
    Look k = lookOf(d, total);
    const bool hungry = d.has("hungry");
    const bool dead = d.has("dead") || d.has("die");
    const bool turning = d.has("turn") || d.has("trunaround");
    const bool mouthAnim = d.has("open-mouth") || d.has("openmouth");
    // The mouth sequence takes precedence over eating: it opens by frame number, while eating
    // opens and closes with the phase.
    const bool eating = d.has("eating") && !mouthAnim;
    double t = d.phase();

    if (hungry) { // fading toward a sickly green-grey
        Colour sick = rgb(0x9aa66a);
        k.body = k.body.mix(sick, 0.6).darker(0.9);
        k.belly = k.belly.mix(sick, 0.45);
        k.fin = k.fin.mix(sick, 0.6).darker(0.9);
        k.patternColour = k.patternColour.mix(sick, 0.6);
    }
    double alpha = 1, roll = 1;
    if (dead) {
        Colour grey = rgb(0xa0a4a8);
        k.body = k.body.mix(grey, 0.65);
        k.belly = k.belly.mix(grey, 0.5);
        k.fin = k.fin.mix(grey, 0.65);
        k.patternColour = k.patternColour.mix(grey, 0.7);
        // The roll is complete at progress 0.625, since 0.625 * 1.6 = 1; roll then is -1 and the
        // fish floats belly up.
        double turnOver = std::min(1.0, d.progress() * 1.6);
        roll = std::cos(M_PI * turnOver);
        // At half the roll the cosine is about 0, and a zero scale would put the cairo context
        // into an error state. The sign is kept, so the flip still happens.
        if (std::abs(roll) < 0.15)
            roll = roll < 0 ? -0.15 : 0.15;
        alpha = 1 - 0.55 * d.progress();
    }
    double facing = 1;
    if (turning) {
        // Goes from 1 to -1, so the fish narrows, passes through the thin middle held at 0.14 and
        // ends mirrored, facing right.
        facing = std::cos(M_PI * d.progress());
        if (std::abs(facing) < 0.14)
            facing = facing < 0 ? -0.14 : 0.14;
    }
    // Body plus 85 percent of the tail makes up the total. With 100 pixels and a tail of 0.34, the
    // body is 100 / 1.289 = 77.6 and the tail 26.4, so the tail tip lies about 4 pixels beyond the
    // nominal end.
    double bodyLen = total / (1 + k.tailLength * 0.85);
    double tailLen = bodyLen * k.tailLength;
    double h = bodyLen * k.depth;
    double xn = -total / 2;
    double xp = xn + bodyLen;
    p.setOutline(std::max(1.2, std::min(2.2, total / 26)));

    double tailAngle = dead ? 0.05 : 0.32 * std::sin(2 * M_PI * t);
    if (mouthAnim)
        tailAngle = 0.12 * std::sin(M_PI * d.progress());
    // 0 is closed. Frame 3 of 6 gives 0.5; the max avoids a division by zero when count is 0.
    // Eating starts closed at phase 0 and is widest at 0.5.
    double mouthOpen = mouthAnim ? double(d.frame) / std::max(1, d.count)
                       : eating  ? 0.5 - 0.5 * std::cos(2 * M_PI * t)
                       : dead    ? 0.15
                                 : 0;

    // The group lets the finished fish fade as a whole; with alpha on each part, overlapping parts
    // would show through one another.
    cairo_push_group(cr);
    cairo_translate(cr, d.size.width / 2.0, d.size.height / 2.0);
    // Applied around the frame's centre, so turning and rolling leave the fish in place.
    cairo_scale(cr, facing, roll);

    // Tail, swept from the peduncle.
    cairo_save(cr);
    cairo_translate(cr, xp, 0);
    cairo_rotate(cr, tailAngle);
    cairo_translate(cr, -xp, 0);
    tailPath(p, k.tail, xp, tailLen, h);
    p.shade(k.fin);
    if (k.tail == Tail::Veil || k.tail == Tail::Fan) { // fin rays
        p.set(k.fin.darker(0.7).withAlpha(0.6));
        cairo_set_line_width(cr, std::max(0.8, p.outline() * 0.5));
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, xp + 1, i * h * 0.06);
            cairo_line_to(cr, xp + tailLen * 0.85, i * h * 0.32);
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);

    // Dorsal fin, waving a little with the tail.
    double sway = 0.08 * std::sin(2 * M_PI * t + 1);
    cairo_new_path(cr);
    double d0 = xn + bodyLen * 0.3, d1 = xn + bodyLen * 0.78;
    cairo_move_to(cr, d0, -h * 0.9);
    if (k.dorsalSpikes) {
        // Four spikes; the notches between drop from 0.95 h to 0.59 h, following the back as it
        // falls toward the tail.
        for (int i = 0; i < 4; ++i) {
            double a = d0 + (d1 - d0) * (i + 0.5) / 4, b = d0 + (d1 - d0) * (i + 1) / 4;
            cairo_line_to(cr, a + bodyLen * (0.04 + sway * 0.3), -h * 1.55);
            cairo_line_to(cr, b, -h * (0.95 - 0.12 * i));
        }
    } else {
        cairo_curve_to(cr, d0 + bodyLen * 0.1, -h * 1.5, d0 + bodyLen * (0.3 + sway), -h * 1.65, d1,
                       -h * 1.35);
        cairo_curve_to(cr, d1 - bodyLen * 0.05, -h * 1.1, d1, -h * 0.9, d1, -h * 0.65);
    }
    cairo_close_path(cr);
    p.shade(k.fin);
    // Ventral fin.
    cairo_new_path(cr);
    cairo_move_to(cr, xn + bodyLen * 0.45, h * 0.88);
    cairo_curve_to(cr, xn + bodyLen * 0.55, h * 1.35, xn + bodyLen * (0.7 - sway), h * 1.4,
                   xn + bodyLen * 0.72, h * 0.8);
    cairo_close_path(cr);
    p.shade(k.fin);

    // Body with its belly tone and markings.
    bodyPath(p, xn, bodyLen, h);
    // The clip below takes this same path, so shadeFlat must leave it in the context.
    p.shadeFlat(k.body);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The clip is set, so the body path is dropped; otherwise the belly fill would cover the whole
    // body.
    cairo_new_path(cr);
    p.ellipse(xn + bodyLen * 0.45, h * 0.95, bodyLen * 0.5, h * 0.6);
    p.set(k.belly.withAlpha(0.85));
    cairo_fill(cr);
    if (k.pattern == 1) {
        p.set(k.patternColour.withAlpha(0.7));
        for (int i = 0; i < 3; ++i) {
            double x = xn + bodyLen * (0.42 + 0.17 * i);
            cairo_move_to(cr, x, -h * 1.1);
            cairo_curve_to(cr, x + bodyLen * 0.05, -h * 0.3, x - bodyLen * 0.05, h * 0.3, x, h * 1.1);
        }
        cairo_set_line_width(cr, bodyLen * 0.06);
        cairo_stroke(cr);
    } else if (k.pattern == 2) {
        p.set(k.patternColour.withAlpha(0.75));
        // Each row holds x as a share of the body length, y as a share of h, and a size that is
        // multiplied by 2.2: 0.1 gives a radius of 0.22 h.
        const double spots[][3] = {{0.5, -0.45, 0.1},
                                   {0.66, -0.1, 0.08},
                                   {0.38, 0.05, 0.07},
                                   {0.78, -0.5, 0.06},
                                   {0.56, 0.35, 0.06}};
        for (const auto& s : spots)
            p.ellipse(xn + bodyLen * s[0], h * s[1], h * s[2] * 2.2, h * s[2] * 2.2);
        cairo_fill(cr);
    } else if (k.pattern == 3) {
        p.set(k.patternColour.withAlpha(0.5));
        cairo_set_line_width(cr, std::max(0.8, bodyLen * 0.015));
        for (int row = -2; row <= 2; ++row)
            for (int i = 0; i < 6; ++i) {
                // Odd rows shift by half a step. In C++ -1 % 2 is -1, which still counts as true,
                // so the row just above the axis shifts as well.
                double x = xn + bodyLen * (0.38 + 0.1 * i + (row % 2 ? 0.05 : 0)), y = h * row * 0.32;
                // Without it cairo_arc would draw a line from the end of the previous arc.
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y, bodyLen * 0.05, -M_PI / 2, M_PI / 2);
            }
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The path was cleared for the markings and restoring does not bring it back. Stroking after
    // them keeps the outline on top of colours that reach the edge.
    bodyPath(p, xn, bodyLen, h);
    p.set(Painter::lineOf(k.body));
    cairo_set_line_width(cr, p.outline());
    cairo_stroke(cr);

    // Gill, pectoral fin flapping.
    cairo_new_path(cr);
    cairo_arc(cr, xn + bodyLen * 0.18, 0, h * 0.55, -0.9, 0.9);
    p.set(Painter::lineOf(k.body).withAlpha(0.6));
    cairo_set_line_width(cr, std::max(0.8, p.outline() * 0.6));
    cairo_stroke(cr);
    double flap = dead ? 0.3 : 0.55 + 0.45 * std::sin(2 * M_PI * t + 2);
    cairo_save(cr);
    cairo_translate(cr, xn + bodyLen * 0.4, h * 0.25);
    cairo_rotate(cr, 0.5 + 0.35 * flap);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, h * 0.3 * flap + h * 0.2, -h * 0.2, h * 0.8, -h * 0.05, h * 0.75, h * 0.12);
    cairo_curve_to(cr, h * 0.5, h * 0.25, h * 0.2, h * 0.2, 0, 0);
    // Points already in the path keep their place when the transform is restored, so the fin stays
    // rotated while shading works in the fish's own axes.
    cairo_restore(cr);
    p.shade(k.fin.lighter(0.15));

    // Mouth: a line, or a dark opening with teeth.
    double mx = xn + bodyLen * 0.01, my = h * 0.18, ms = bodyLen * k.mouth;
    // A dead fish, at 0.15, also gets the open mouth; a mouth sequence at frame 0 gets the closed
    // line.
    if (mouthOpen > 0.05) {
        cairo_new_path(cr);
        cairo_move_to(cr, mx - 1, my - ms * 0.9 * mouthOpen);
        cairo_line_to(cr, mx + ms * 1.1, my);
        cairo_line_to(cr, mx - 1, my + ms * 0.9 * mouthOpen);
        cairo_close_path(cr);
        p.fillOutlined(rgb(0x5a1020), Painter::lineOf(k.body));
        if (k.teeth) {
            p.set({1, 1, 1});
            for (int i = 0; i < 3; ++i) {
                double x = mx + ms * (0.1 + 0.28 * i);
                double open = ms * 0.9 * mouthOpen;
                // The upper lip runs straight from my - open down to my at 1.1 ms, and each tooth
                // hangs from it at its own x: the third, 0.66 ms in, starts at 0.4 of the opening.
                cairo_move_to(cr, x, my - open * (1 - (x - mx) / (ms * 1.1)));
                cairo_line_to(cr, x + ms * 0.12, my - open * (1 - (x - mx) / (ms * 1.1)) + ms * 0.25);
                cairo_line_to(cr, x + ms * 0.24, my - open * (1 - (x - mx) / (ms * 1.1)));
                cairo_close_path(cr);
            }
            cairo_fill(cr);
        }
    } else {
        cairo_new_path(cr);
        cairo_move_to(cr, mx, my);
        cairo_curve_to(cr, mx + ms * 0.4, my + ms * 0.25, mx + ms * 0.8, my + ms * 0.1, mx + ms,
                       my - ms * 0.1);
        p.set(Painter::lineOf(k.body));
        cairo_set_line_width(cr, std::max(1.0, p.outline() * 0.8));
        cairo_stroke(cr);
        if (k.teeth) {
            p.set({1, 1, 1});
            for (int i = 0; i < 3; ++i) {
                double x = mx + ms * (0.15 + 0.3 * i);
                cairo_move_to(cr, x, my + ms * 0.08);
                cairo_line_to(cr, x + ms * 0.1, my + ms * 0.34);
                cairo_line_to(cr, x + ms * 0.2, my + ms * 0.1);
                cairo_close_path(cr);
            }
            cairo_fill(cr);
        }
    }

    // The eye looks where the fish swims; hunger lowers the lids.
    double er = std::max(2.4, bodyLen * k.eye);
    double ex = xn + bodyLen * 0.22, ey = -h * 0.28;
    p.eye(ex, ey, er, -0.8, 0.1, hungry ? 0.35 : 0, dead);
    if (k.shades) {
        cairo_new_path(cr);
        p.roundedRect(ex - er * 1.4, ey - er * 0.7, er * 2.8, er * 1.3, er * 0.4);
        p.fillOutlined(rgb(0x111111), rgb(0x444444));
    }

    // Headwear.
    if (k.crown || k.hat || k.wig) {
        double cx = xn + bodyLen * 0.36, cy = -h * 0.92;
        cairo_new_path(cr);
        // One headpiece at most, and the crown wins: a stage 3 fish in the Santa- variant has both
        // flags and shows the crown.
        if (k.crown) {
            double cw = bodyLen * 0.34, ch = h * 0.75;
            cairo_move_to(cr, cx - cw / 2, cy);
            cairo_line_to(cr, cx - cw / 2, cy - ch);
            cairo_line_to(cr, cx - cw / 4, cy - ch * 0.5);
            cairo_line_to(cr, cx, cy - ch * 1.15);
            cairo_line_to(cr, cx + cw / 4, cy - ch * 0.5);
            cairo_line_to(cr, cx + cw / 2, cy - ch);
            cairo_line_to(cr, cx + cw / 2, cy);
            cairo_close_path(cr);
            p.shade(rgb(0xffd21f));
            p.ellipse(cx, cy - ch * 0.35, ch * 0.13, ch * 0.13);
            p.set(rgb(0xe0304a));
            cairo_fill(cr);
        } else if (k.hat) {
            cairo_move_to(cr, cx - bodyLen * 0.2, cy + h * 0.1);
            cairo_curve_to(cr, cx - bodyLen * 0.1, cy - h * 0.9, cx + bodyLen * 0.2, cy - h * 0.9,
                           cx + bodyLen * 0.3, cy - h * 0.5);
            cairo_line_to(cr, cx + bodyLen * 0.18, cy + h * 0.1);
            cairo_close_path(cr);
            p.shade(rgb(0xd8282e));
            p.ellipse(cx + bodyLen * 0.3, cy - h * 0.5, h * 0.16, h * 0.16);
            p.shade(rgb(0xffffff));
            // The brim is painted last to cover the lower edge of the cone.
            p.roundedRect(cx - bodyLen * 0.23, cy - h * 0.02, bodyLen * 0.45, h * 0.24, h * 0.1);
            p.shade(rgb(0xffffff));
        } else {
            for (int i = 0; i < 3; ++i)
                p.ellipse(cx - bodyLen * 0.08 + i * bodyLen * 0.08, cy - h * 0.12, h * 0.22, h * 0.22);
            p.shade(rgb(0xf4f0e6));
        }
    }
    // Popping the group also brings back the state from before cairo_push_group, so the paint
    // fills the frame without the fish's scale and offset.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    return p.finish();
}

} // namespace datapack
