/*
 * Draws one frame of a coin, shell, food item or effect with Cairo, at the size the drawing asks
 * for. drawItem makes a Painter, sets the outline width, hands over to one helper chosen by kind
 * and returns the finished canvas. Each helper picks its shape from the subject name through an
 * ordered chain of tests, so the first match wins and the order of branches matters. Lengths are
 * fractions of the width and height, and movement comes from the drawing's phase, progress or
 * frame. Several branches leave the Cairo transform changed, so a Painter serves one picture only.
 * effectHasOwnPicture runs the same drawEffect just for its result.
 */
#include "ItemArt.h"

#include "Painter.h"

#include <cmath>

namespace datapack {

namespace {

// A coin seen edge-on as it spins: `turn` 0..1 over the cycle.
void coin(const Painter& p, double cx, double cy, double r, const Colour& c, double turn, bool star) {
    cairo_t* cr = p.cr();
    // The absolute cosine takes the width from full at turn 0 to edge-on at 0.5 and back to full
    // at 1, so the cycle closes without a jump. The floor of 0.18 keeps a visible rim where the
    // cosine reaches zero.
    double squeeze = std::max(0.18, std::abs(std::cos(M_PI * turn)));
    p.ellipse(cx, cy, r * squeeze, r);
    p.shade(c);
    // The inner rim is the same ellipse at 72 percent, squeezed alike so that it stays concentric
    // as the coin turns.
    p.ellipse(cx, cy, r * squeeze * 0.72, r * 0.72);
    p.set(c.darker(0.8));
    cairo_set_line_width(cr, std::max(1.0, r * 0.1));
    cairo_stroke(cr);
    // Below this width the face is too narrow for the mark to read, so it is skipped around the
    // edge-on frames. A turn of 0.25 gives about 0.71 and shows it; a turn of 0.4 gives about 0.31
    // and does not.
    if (squeeze > 0.4) { // an embossed mark
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, squeeze, 1);
        if (star) {
            p.star(0, 0, r * 0.42, r * 0.18, 5);
        } else { // a small fish
            cairo_new_path(cr);
            cairo_move_to(cr, -r * 0.42, 0);
            cairo_curve_to(cr, -r * 0.3, -r * 0.28, r * 0.1, -r * 0.28, r * 0.2, 0);
            cairo_line_to(cr, r * 0.42, -r * 0.2);
            cairo_line_to(cr, r * 0.42, r * 0.2);
            cairo_line_to(cr, r * 0.2, 0);
            cairo_curve_to(cr, r * 0.1, r * 0.28, -r * 0.3, r * 0.28, -r * 0.42, 0);
            cairo_close_path(cr);
        }
        // Cairo fixes path points when they are added, so restoring here keeps the squeezed shape
        // but gives the stroke below an even one-pixel pen. Restoring after the stroke would thin
        // the line sideways.
        cairo_restore(cr);
        p.set(c.lighter(0.35));
        cairo_fill_preserve(cr);
        p.set(c.darker(0.7));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // The glint moves across the face.
    double gx = cx + (turn * 2 - 1) * r * squeeze * 0.6;
    p.star(gx, cy - r * 0.45, r * 0.28, r * 0.07, 4);
    p.set({1, 1, 1, 0.9});
    cairo_fill(cr);
}

// Fills a white four-pointed star with opacity a. It uses the transform in force at the call, so
// callers restore theirs first when the glint must not turn with the object. It leaves the source
// colour white.
void sparkle(const Painter& p, double x, double y, double r, double a) {
    p.star(x, y, r, r * 0.22, 4);
    p.set({1, 1, 1, a});
    cairo_fill(p.cr());
}

void drawCoin(const Painter& p, const Drawing& d, double W, double H) {
    cairo_t* cr = p.cr();
    // The radius is 0.42 of the shorter side, which leaves a margin of 8 percent of that side
    // around a shape of radius r for outlines and glints.
    double t = d.phase(), r = std::min(W, H) * 0.42, cx = W / 2, cy = H / 2;
    if (d.has("silver"))
        coin(p, cx, cy, r, rgb(0xc8d0dc), t, false);
    else if (d.has("gold-coin"))
        coin(p, cx, cy, r, rgb(0xffc828), t, true);
    else if (d.has("star")) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // A fifth of a turn per cycle is enough, because a five-pointed star looks the same every
        // 72 degrees. The last frame therefore leads into the first.
        cairo_rotate(cr, 2 * M_PI * t / 5);
        p.star(0, 0, r * 1.12, r * 0.5, 5);
        p.shade(rgb(0xffe040));
        p.star(0, 0, r * 0.62, r * 0.28, 5);
        p.set(rgb(0xfff6a8));
        cairo_fill(cr);
        cairo_restore(cr);
        // This comes after the restore, so the glint swings from side to side above the star
        // instead of rotating with it.
        sparkle(p, cx + r * 0.6 * std::cos(2 * M_PI * t), cy - r * 0.7, r * 0.25, 0.9);
    } else if (d.has("diamond")) {
        // The factor runs between 0.7 and 1.0 and scales only the horizontal offsets, so the gem
        // seems to turn while its height and its bottom point stay fixed.
        double wob = 0.85 + 0.15 * std::cos(2 * M_PI * t);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - r * wob, cy - r * 0.3);
        cairo_line_to(cr, cx - r * 0.5 * wob, cy - r * 0.8);
        cairo_line_to(cr, cx + r * 0.5 * wob, cy - r * 0.8);
        cairo_line_to(cr, cx + r * wob, cy - r * 0.3);
        cairo_line_to(cr, cx, cy + r);
        cairo_close_path(cr);
        p.shade(rgb(0x6ae0ff));
        p.set(rgb(0xd8fbff).withAlpha(0.8));
        cairo_set_line_width(cr, 1);
        // The girdle and the two facet lines reuse the corner heights and the wobble of the
        // outline above; changing one without the other pulls the lines off the gem.
        cairo_move_to(cr, cx - r * wob, cy - r * 0.3);
        cairo_line_to(cr, cx + r * wob, cy - r * 0.3);
        cairo_move_to(cr, cx - r * 0.2 * wob, cy - r * 0.3);
        cairo_line_to(cr, cx, cy + r);
        cairo_line_to(cr, cx + r * 0.2 * wob, cy - r * 0.3);
        cairo_stroke(cr);
        // The half sine rises from 0 to 1 and falls back within one cycle, so the opacity goes
        // from 0.5 to 1 and returns.
        sparkle(p, cx + r * (0.8 * wave(t)), cy - r * 0.55, r * 0.35, 0.5 + 0.5 * std::sin(M_PI * t));
    } else if (d.has("box")) { // a treasure chest, its lid lifting on the gold
        double lid = 0.25 + 0.2 * wave(t);
        p.roundedRect(cx - r, cy - r * 0.1, r * 2, r * 1.0, r * 0.15);
        p.shade(rgb(0x9a5a2a));
        // The gold goes on after the chest body and before the lid and clasp, which lets it spill
        // over the front while the lid still covers its back.
        p.ellipse(cx, cy - r * 0.1, r * 0.8, r * 0.3);
        p.set(rgb(0xffd030));
        cairo_fill(cr);
        sparkle(p, cx - r * 0.3 + r * 0.6 * t, cy - r * 0.25, r * 0.3, 0.9);
        cairo_save(cr);
        // Moving the origin to the right end of the rim, rotating and moving back makes that point
        // the hinge. With y pointing down a positive angle raises the left end of the lid.
        cairo_translate(cr, cx + r, cy - r * 0.1);
        cairo_rotate(cr, lid);
        cairo_translate(cr, -cx - r, -cy + r * 0.1);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - r, cy - r * 0.1);
        cairo_curve_to(cr, cx - r, cy - r * 0.8, cx + r, cy - r * 0.8, cx + r, cy - r * 0.1);
        cairo_close_path(cr);
        p.shade(rgb(0xb06a32));
        cairo_restore(cr);
        p.roundedRect(cx - r * 0.15, cy - r * 0.05, r * 0.3, r * 0.35, 2);
        p.shade(rgb(0xffd030));
    } else { // the golden beetle
        double legs = wave(t) * r * 0.12;
        p.set(rgb(0x7a5a10));
        cairo_set_line_width(cr, 1.5);
        // The legs are drawn before the body so that it hides where they join. The outer two move
        // their feet up and down, while the middle one swings its foot sideways by the same
        // amount.
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, cx + i * r * 0.45, cy);
            cairo_line_to(cr, cx + i * r * 0.55 + (i == 0 ? legs : 0), cy + r * 0.75 + (i ? legs : 0));
        }
        cairo_stroke(cr);
        p.ellipse(cx, cy, r * 0.85, r * 0.6);
        p.shade(rgb(0xf0c020));
        p.set(rgb(0x8a6a10));
        cairo_move_to(cr, cx, cy - r * 0.6);
        cairo_line_to(cr, cx, cy + r * 0.6);
        cairo_stroke(cr);
        p.ellipse(cx - r * 0.85, cy, r * 0.25, r * 0.22);
        p.shade(rgb(0x6a4a10));
        sparkle(p, cx + r * 0.3, cy - r * 0.3 + legs, r * 0.25, 0.9);
    }
}

void drawShell(const Painter& p, const Drawing& d, double W, double H) {
    cairo_t* cr = p.cr();
    double t = d.phase(), r = std::min(W, H) * 0.42, cx = W / 2, cy = H / 2;
    double shine = 0.5 + 0.5 * wave(t);
    // The pearl needs an exact name, not a has() match, and returns early because it carries its
    // own fixed highlight and must not get the moving glint at the end.
    if (d.subject == "pearl") {
        p.ellipse(cx, cy, r, r);
        p.shade(rgb(0xf4eef6));
        p.ellipse(cx - r * 0.35, cy - r * 0.35, r * 0.25, r * 0.2);
        p.set({1, 1, 1, 0.9});
        cairo_fill(cr);
        return;
    }
    if (d.has("conch")) { // a spiral shell
        Colour c = d.has("silver") ? rgb(0xc8ccd8) : rgb(0x5aa0f0);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - r, cy + r * 0.3);
        cairo_curve_to(cr, cx - r * 0.6, cy - r * 0.9, cx + r * 0.6, cy - r, cx + r, cy - r * 0.2);
        cairo_curve_to(cr, cx + r * 0.6, cy + r * 0.3, cx + r * 0.2, cy + r * 0.8, cx - r, cy + r * 0.3);
        cairo_close_path(cr);
        p.shade(c);
        // Each ring is smaller and further right than the last: the centres lie at -0.1r, 0.08r
        // and 0.26r and the half widths are 0.5r, 0.36r and 0.22r. That reads as a spiral winding
        // towards one end.
        for (int i = 0; i < 3; ++i) {
            p.ellipse(cx + r * (0.2 + 0.18 * i) - r * 0.3, cy - r * 0.2, r * (0.5 - 0.14 * i),
                      r * (0.4 - 0.11 * i));
            p.set(Painter::lineOf(c));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    } else { // a fan shell
        Colour c = d.has("yellow") ? rgb(0xffd24a) : d.has("white") ? rgb(0xf4f0e8) : rgb(0xf49ab8);
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy + r * 0.8);
        // Nine points span the angles 1.1 pi to 1.9 pi, where the sine is negative, so the fan
        // opens upwards from the hinge at the bottom. Even points are drawn in to 0.92 of the
        // width, which gives the edge its scallops.
        for (int i = 0; i <= 8; ++i) {
            double a = M_PI * (1.1 + 0.8 * i / 8.0);
            cairo_line_to(cr, cx + std::cos(a) * r * (i % 2 ? 1.0 : 0.92),
                          cy + r * 0.3 + std::sin(a) * r * 1.05);
        }
        cairo_close_path(cr);
        p.shade(c);
        p.set(Painter::lineOf(c));
        cairo_set_line_width(cr, 1.2);
        // Ribs follow the odd points of the rim, 1, 3, 5 and 7, at the same angles but slightly
        // shorter, so they stop inside the edge. Keep this angle formula equal to the one above.
        for (int i = 1; i < 8; i += 2) {
            double a = M_PI * (1.1 + 0.8 * i / 8.0);
            cairo_move_to(cr, cx, cy + r * 0.8);
            cairo_line_to(cr, cx + std::cos(a) * r * 0.9, cy + r * 0.3 + std::sin(a) * r * 0.95);
        }
        cairo_stroke(cr);
    }
    // Position and opacity share one value, so the glint is faintest at the left end of its path
    // and brightest at the right.
    sparkle(p, cx + r * (shine - 0.5), cy - r * 0.5, r * 0.28, shine);
}

void drawFood(const Painter& p, const Drawing& d, double W, double H) {
    cairo_t* cr = p.cr();
    double t = d.phase(), r = std::min(W, H) * 0.36, cx = W / 2, cy = H / 2;
    // From here on coordinates are relative to the centre, and the rocking applies to every food.
    // Nothing undoes this transform, so drawing anything after this function would start from a
    // shifted, tilted origin.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, 0.3 * wave(t));
    if (d.has("icecream")) { // a scoop on a cone
        // This cancels the rocking applied above, so the cone stays upright. The two factors must
        // stay equal and opposite.
        cairo_rotate(cr, -0.3 * wave(t));
        cairo_new_path(cr);
        cairo_move_to(cr, -r * 0.6, -r * 0.1);
        cairo_line_to(cr, r * 0.6, -r * 0.1);
        cairo_line_to(cr, 0, r * 1.2);
        cairo_close_path(cr);
        p.shade(rgb(0xd8a060));
        p.ellipse(0, -r * 0.4, r * 0.7, r * 0.6);
        p.shade(rgb(0xf4a0c0));
    } else if (d.has("chicken")) { // a drumstick
        // The extra tilt points the bone up and to the right. Bone and knobs are drawn first, so
        // the meat overlaps the end of the bone.
        cairo_rotate(cr, -0.7);
        p.roundedRect(r * 0.2, -r * 0.14, r * 0.8, r * 0.28, r * 0.1);
        p.shade(rgb(0xf6f0e0));
        p.ellipse(r * 1.0, -r * 0.2, r * 0.17, r * 0.17);
        p.shade(rgb(0xf6f0e0));
        p.ellipse(r * 1.0, r * 0.2, r * 0.17, r * 0.17);
        p.shade(rgb(0xf6f0e0));
        p.ellipse(-r * 0.25, 0, r * 0.75, r * 0.58);
        p.shade(rgb(0xc07a30));
    } else if (d.has("pizza")) { // a slice: crust, cheese and pepperoni
        cairo_new_path(cr);
        cairo_move_to(cr, 0, r * 1.1);
        cairo_line_to(cr, -r * 0.9, -r * 0.6);
        cairo_curve_to(cr, -r * 0.4, -r * 0.95, r * 0.4, -r * 0.95, r * 0.9, -r * 0.6);
        cairo_close_path(cr);
        p.shade(rgb(0xf6c84a));
        // The top curve is traced again with the same control points and stroked thickly over the
        // cheese as the crust. Change both curves together or the crust leaves the edge.
        cairo_new_path(cr);
        cairo_move_to(cr, -r * 0.9, -r * 0.6);
        cairo_curve_to(cr, -r * 0.4, -r * 0.95, r * 0.4, -r * 0.95, r * 0.9, -r * 0.6);
        p.set(rgb(0xb8742a));
        cairo_set_line_width(cr, std::max(2.0, r * 0.22));
        cairo_stroke(cr);
        // The elements must share one type for the list to be deduced, which is why the last pair
        // starts with 0.0; a plain 0 would make it a pair of int and double and fail to compile.
        for (auto [x, y] :
             {std::pair{-r * 0.3, -r * 0.3}, std::pair{r * 0.3, -r * 0.35}, std::pair{0.0, r * 0.3}}) {
            p.ellipse(x, y, r * 0.16, r * 0.16);
            p.shade(rgb(0xd03a2a));
        }
    } else if (d.has("blue-drug")) { // a capsule
        cairo_rotate(cr, 0.6);
        p.roundedRect(-r * 0.5, -r * 1.1, r, r * 2.2, r * 0.5);
        p.shade(rgb(0x3a7af0));
        // The blue shape covers the full length from -1.1r to 1.1r, and this one repaints the
        // lower half from 0 down, so the two colours meet in the middle.
        p.roundedRect(-r * 0.5, 0, r, r * 1.1, r * 0.5);
        p.shade(rgb(0xf4f4ff));
    } else if (d.has("small")) { // a round pellet
        p.ellipse(0, 0, r * 0.8, r * 0.8);
        p.shade(rgb(0xb07a3a));
    } else if (d.has("medium")) { // a flake
        p.star(0, 0, r, r * 0.7, 6);
        p.shade(rgb(0xe0a030));
    } else if (d.has("largest")) { // a big star pellet
        p.star(0, 0, r * 1.1, r * 0.6, 5);
        p.shade(rgb(0xe04a8a));
    } else { // a capsule of the better food
        p.roundedRect(-r * 1.0, -r * 0.55, r * 2.0, r * 1.1, r * 0.55);
        p.shade(rgb(0x5ac04a));
    }
}

// Draws the effect or prop `d` names; false when the name has no picture of its own and got the plain mark.
bool drawEffect(const Painter& p, const Drawing& d, double W, double H) {
    cairo_t* cr = p.cr();
    // In the branches below t feeds the repeating motions, while u mostly scales one-way changes
    // such as spreading, falling and fading.
    double t = d.phase(), u = d.progress(), cx = W / 2, cy = H / 2, r = std::min(W, H) * 0.42;
    const std::string& s = d.subject;
    // Calling rfind with position 0 is a prefix test. Only the exact name or one starting with
    // "bubble-" is accepted, which leaves "bubbulator" and "monsterdiebubble" to the next branch.
    if (s == "bubble" || s.rfind("bubble-", 0) == 0) {
        double wob = 1 + 0.06 * wave(t);
        cairo_translate(cr, cx, cy);
        // One axis grows by as much as the other shrinks, for example 1.06 against 0.94, so the
        // bubble wobbles while keeping nearly the same area.
        cairo_scale(cr, wob, 2 - wob);
        p.bubble(0, 0, r * 0.9);
    } else if (d.has("monsterdiebubble") || d.has("bubbulator")) { // bubbles rising and spreading
        for (int i = 0; i < 7; ++i) {
            // Steps of 2.4 radians, about 137.5 degrees, scatter the seven bubbles without lining
            // them up. The dying burst spreads outwards with u, while the bubbulator's bubbles
            // drift in and out, each shifted in time by its index.
            double a = i * 2.4, spread = d.has("die") ? u : 0.5 + 0.5 * std::sin(2 * M_PI * t + i);
            double br = r * (0.22 - 0.015 * i) * (d.has("die") ? 1.2 - 0.5 * u : 1);
            p.bubble(cx + std::cos(a) * r * 0.7 * spread,
                     cy + std::sin(a) * r * 0.5 * spread - (i % 3) * r * 0.1, br,
                     d.has("die") ? 1 - 0.6 * u : 1);
        }
        // The base is painted last so that it covers bubbles passing in front of the outlet.
        if (d.has("bubbulator")) {
            p.roundedRect(cx - r * 0.3, cy + r * 0.5, r * 0.6, r * 0.4, 3);
            p.shade(rgb(0x7a8898));
        }
    } else if (d.has("smoke")) {
        for (int i = 0; i < 5; ++i) {
            double a = i * 1.3;
            p.ellipse(cx + std::cos(a) * r * 0.5 * u, cy + std::sin(a) * r * 0.4 * u, r * (0.3 + 0.3 * u),
                      r * (0.3 + 0.3 * u));
            // Opacity falls from 0.8 to 0.1 as the puffs double in radius from 0.3r to 0.6r, so
            // the smoke thins out but is still faintly there at the end.
            p.set(Colour{0.85, 0.85, 0.9, 0.7 * (1 - u) + 0.1});
            cairo_fill(cr);
        }
    } else if (d.has("-hit")) { // a burst whose size grows with the weapon level
        // The level is the sixth character of the name, so names that reach this branch need a
        // digit there. It sets the hue and the number of points: level 3 gives hue 0.03 and 12
        // points. The radius depends on u alone and goes from half of r to r.
        int level = s[5] - '0';
        Colour c = hsv(0.15 - level * 0.04, 0.8, 1);
        double grow = 0.5 + 0.5 * u;
        p.star(cx, cy, r * grow, r * grow * 0.45, 6 + level * 2, u * 0.1);
        p.set(c.withAlpha(1 - 0.6 * u));
        cairo_fill(cr);
        p.ellipse(cx, cy, r * 0.25 * grow, r * 0.25 * grow);
        p.set(Colour{1, 1, 1, 1 - 0.6 * u});
        cairo_fill(cr);
    } else if (d.has("crosshair")) {
        double spin = u * 0.5;
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, spin);
        p.ellipse(0, 0, r * 0.8, r * 0.8);
        p.set(rgb(0xff3030));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // The rotation adds up by a quarter turn per pass, and each tick is stored under the
        // transform of its own pass, so a single stroke afterwards draws all four.
        for (int i = 0; i < 4; ++i) {
            cairo_rotate(cr, M_PI / 2);
            cairo_move_to(cr, r * 0.4, 0);
            cairo_line_to(cr, r * 1.0, 0);
        }
        cairo_stroke(cr);
    } else if (d.has("countdown")) { // three lamps, one fewer lit each frame
        for (int i = 0; i < 3; ++i) {
            p.ellipse(cx + (i - 1) * r * 0.65, cy, r * 0.28, r * 0.28);
            // Frames count from 1: frame 1 lights all three lamps, frame 2 the left two and frame
            // 3 only the leftmost. From frame 4 on all are grey.
            p.shade(i < 3 - (d.frame - 1) ? rgb(0xff4a3a) : rgb(0x6a6a72));
        }
    } else if (s == "egg" || d.has("eggshake") || d.has("egg-timetrial")) {
        double wob = d.has("shake") ? 0.2 * wave(t) : 0;
        // "bounspet" has eight letters, so in a name that begins with it index 8 is the character
        // right after, read as the level digit. Level 0 stands for an ordinary egg and selects
        // cream; levels 1, 2 and 3 give hues 0.3, 0.5 and 0.7.
        int level = d.has("bounspet") ? s[8] - '0' : 0;
        Colour c = level ? hsv(0.1 + 0.2 * level, 0.45, 1) : rgb(0xf6ead0);
        // The origin goes to the bottom tip of the egg, so shaking rocks it on its base rather
        // than about its middle. That is why all heights below are negative.
        cairo_translate(cr, cx, cy + r);
        cairo_rotate(cr, wob);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -r * 0.9, 0, -r * 0.75, -r * 1.9, 0, -r * 1.9);
        cairo_curve_to(cr, r * 0.75, -r * 1.9, r * 0.9, 0, 0, 0);
        cairo_close_path(cr);
        p.shade(c);
        for (int i = 0; i < 3; ++i) {
            p.ellipse(-r * 0.3 + i * r * 0.3, -r * (0.7 + 0.3 * (i % 2)), r * 0.1, r * 0.12);
            p.set(c.darker(0.75));
            cairo_fill(cr);
        }
        if (s == "egg" && d.frame > 1) { // cracks appear
            p.set(rgb(0x5a4a30));
            cairo_set_line_width(cr, 1.5);
            cairo_move_to(cr, -r * 0.6, -r * 1.0);
            // Each frame after the first adds three zigzag steps of 0.2r. Frame 2 takes the crack
            // from -0.6r to the middle and frame 3 on to +0.6r.
            for (int i = 1; i <= 3 * (d.frame - 1); ++i)
                cairo_line_to(cr, -r * 0.6 + i * r * 0.2, -r * (1.0 + ((i % 2) ? 0.15 : -0.1)));
            cairo_stroke(cr);
        }
    } else if (d.has("eggbreak") || d.has("eggfragment")) { // shell halves fly apart
        // The level is read and coloured as for the whole egg above, so the fragments match the
        // egg they come from; keep the two in step.
        int level = d.has("bounspet") ? s[8] - '0' : 0;
        Colour c = level ? hsv(0.1 + 0.2 * level, 0.45, 1) : rgb(0xf6ead0);
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            // Both halves move apart evenly and drop with the square of u, which looks like
            // gravity. The left one also gets a lift, so it is slightly above its start at u 0.5
            // (-0.025r), when the right one has already sunk by 0.075r.
            cairo_translate(cr, cx + side * r * 0.6 * u, cy + r * 0.3 * u * u - (side < 0 ? r * 0.2 * u : 0));
            cairo_rotate(cr, side * u * 1.2);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, -r * 0.9);
            cairo_curve_to(cr, side * r * 0.8, -r * 0.9, side * r * 0.9, r * 0.7, 0, r * 0.7);
            // The broken edge climbs in four steps that alternate between 0.12r and -0.05r across
            // the middle. Multiplying by side mirrors it for the other half.
            for (int i = 0; i < 4; ++i)
                cairo_line_to(cr, side * r * ((i % 2) ? 0.12 : -0.05), r * (0.4 - i * 0.35));
            cairo_close_path(cr);
            // The fill is done by hand because its opacity drops to one half, while the outline
            // takes its colour from the unfaded shell colour.
            p.set(Colour{c.r, c.g, c.b, 1 - 0.5 * u});
            cairo_fill_preserve(cr);
            p.set(Painter::lineOf(c));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        sparkle(p, cx, cy - r * 0.2, r * 0.5 * u, 1 - u * 0.5);
    } else if (d.has("burning-bomb")) {
        p.ellipse(cx, cy + r * 0.15, r * 0.7, r * 0.7);
        p.shade(rgb(0x3a3a48));
        p.set(rgb(0xa08050));
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, cx + r * 0.3, cy - r * 0.45);
        cairo_curve_to(cr, cx + r * 0.5, cy - r * 0.8, cx + r * 0.7, cy - r * 0.7, cx + r * 0.75,
                       cy - r * 0.85);
        cairo_stroke(cr);
        // Doubling the phase gives two flickers per cycle. The factor swings between 0.2 and 1, so
        // the spark's outer radius runs from 0.06r to 0.3r.
        double f = 0.6 + 0.4 * std::sin(2 * M_PI * t * 2);
        p.star(cx + r * 0.75, cy - r * 0.88, r * 0.3 * f, r * 0.12, 7, t);
        p.set(rgb(0xffb020));
        cairo_fill(cr);
    } else if (d.has("weapon")) { // the blaster by level: longer, brighter barrel
        // Here the level is the frame number, not a digit in the name, so the frames of one
        // drawing show successive levels. The barrel grows only to the right because its left end
        // is fixed; level 5 is 1.4r long.
        int level = d.frame;
        Colour c = hsv(0.6 - level * 0.06, 0.6, 0.95);
        p.roundedRect(cx - r * 0.9, cy - r * 0.25, r * (1.0 + 0.08 * level), r * 0.4, r * 0.15);
        p.shade(c);
        p.roundedRect(cx - r * 0.3, cy + r * 0.05, r * 0.3, r * 0.6, r * 0.1);
        p.shade(c.darker(0.8));
        // Integer division adds a light at every odd level: levels 1 and 2 show one, 3 and 4 show
        // two, and 5 shows three.
        for (int i = 0; i < (level + 1) / 2; ++i) {
            p.ellipse(cx - r * 0.7 + i * r * 0.28, cy - r * 0.05, r * 0.07, r * 0.07);
            p.set(rgb(0xfff14a));
            cairo_fill(cr);
        }
    } else if (d.has("football") || d.has("basketball") || d.has("small-ball") || d.has("balloon")) {
        double spin = 2 * M_PI * t;
        if (d.has("balloon")) {
            p.set(rgb(0x6a6a6a));
            cairo_set_line_width(cr, 1);
            // The string goes first and starts inside the balloon's outline, so the balloon
            // painted afterwards hides its upper end.
            cairo_move_to(cr, cx, cy + r * 0.6);
            cairo_curve_to(cr, cx + r * 0.2 * wave(t), cy + r * 0.8, cx, cy + r, cx, cy + r * 1.1);
            cairo_stroke(cr);
            p.ellipse(cx, cy - r * 0.1, r * 0.6, r * 0.72);
            p.shade(rgb(0xf04a6a));
        } else {
            Colour c = d.has("basketball") ? rgb(0xf08a2a)
                       : d.has("football") ? rgb(0xf8f8f8)
                                           : rgb(0x4ac0f0);
            double br = d.has("small-ball") ? r * 0.6 : r * 0.9;
            p.ellipse(cx, cy, br, br);
            p.shade(c);
            // The markings are clipped to the ball because the moving seam and patch can reach
            // past its edge. Cairo can only narrow a clip, so the save and restore pair is what
            // removes it again.
            cairo_save(cr);
            p.ellipse(cx, cy, br, br);
            cairo_clip(cr);
            p.set(d.has("football") ? rgb(0x2a2a2a) : Painter::lineOf(c));
            cairo_set_line_width(cr, 1.5);
            // The cosine slides the markings up to 0.6 of the ball's radius to either side and
            // back within a cycle, which suggests rolling without turning the ball itself.
            double ox = std::cos(spin) * br * 0.6;
            if (d.has("football")) {
                p.star(cx + ox * 0.5, cy, br * 0.35, br * 0.3, 5, t / 5);
                cairo_fill(cr);
            } else {
                cairo_move_to(cr, cx + ox, cy - br);
                cairo_curve_to(cr, cx + ox - br * 0.3, cy, cx + ox - br * 0.3, cy, cx + ox, cy + br);
                cairo_move_to(cr, cx - br, cy);
                cairo_line_to(cr, cx + br, cy);
                cairo_stroke(cr);
            }
            cairo_restore(cr);
        }
    } else if (d.has("runny-nose")) { // a drip that swells and falls
        double fall = u * r;
        p.ellipse(cx, cy - r * 0.4 + fall, r * (0.2 + 0.1 * u), r * (0.28 + 0.1 * u));
        p.shade(rgb(0x9ae05a).withAlpha(0.9));
    } else if (d.has("fisheatedbymonster")) { // a puff of bones and bubbles
        for (int i = 0; i < 5; ++i)
            p.bubble(cx + std::cos(i * 1.3) * r * 0.7 * u, cy + std::sin(i * 1.3) * r * 0.6 * u, r * 0.15,
                     1 - 0.5 * u);
        // The bones fade out completely by u 1, while the bubbles around them keep half their
        // opacity.
        p.set(Colour{1, 1, 1, 1 - u});
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, cx - r * 0.4, cy);
        cairo_line_to(cr, cx + r * 0.4, cy);
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, cx + i * r * 0.2, cy - r * 0.2);
            cairo_line_to(cr, cx + i * r * 0.2, cy + r * 0.2);
        }
        cairo_stroke(cr);
    } else if (d.has("passthroughdoor")) { // a swirling portal
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, 2 * M_PI * t);
        for (int i = 0; i < 4; ++i) {
            // The rings shrink to r, 0.78r, 0.56r and 0.34r and are flattened to 0.85 of their
            // width. Without the flattening, turning them would show no movement except in the
            // star.
            p.ellipse(0, 0, r * (1 - i * 0.22), r * (1 - i * 0.22) * 0.85);
            p.set(hsv(0.75 + i * 0.05, 0.7, 0.9).withAlpha(0.8));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        p.star(r * 0.6, 0, r * 0.2, r * 0.06, 4);
        p.set({1, 1, 1});
        cairo_fill(cr);
    } else if (d.has("silvertrophy")) { // a silver cup on a stem and base
        Colour silver = rgb(0xc8d0dc);
        // The handles are whole circles drawn before the cup, which then covers their inner parts
        // and leaves a loop showing on each side.
        for (int side = -1; side <= 1; side += 2) { // handles
            cairo_new_path(cr);
            cairo_arc(cr, cx + side * r * 0.55, cy - r * 0.45, r * 0.28, 0, 2 * M_PI);
            p.set(Painter::lineOf(silver));
            cairo_set_line_width(cr, std::max(2.0, r * 0.12));
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, cx - r * 0.62, cy - r * 0.85);
        cairo_line_to(cr, cx + r * 0.62, cy - r * 0.85);
        cairo_curve_to(cr, cx + r * 0.6, cy - r * 0.05, cx + r * 0.25, cy + r * 0.15, cx, cy + r * 0.15);
        cairo_curve_to(cr, cx - r * 0.25, cy + r * 0.15, cx - r * 0.6, cy - r * 0.05, cx - r * 0.62,
                       cy - r * 0.85);
        cairo_close_path(cr);
        p.shade(silver);
        p.roundedRect(cx - r * 0.1, cy + r * 0.1, r * 0.2, r * 0.45, 1);
        p.shade(silver.darker(0.85));
        p.roundedRect(cx - r * 0.45, cy + r * 0.55, r * 0.9, r * 0.3, r * 0.08);
        p.shade(silver.darker(0.75));
        sparkle(p, cx - r * 0.3, cy - r * 0.55, r * 0.18, 1);
    } else if (s.rfind("vttopmenu", 0) == 0) { // the sandbox top bar's icons, one per screen it opens
        // Names with this prefix never reach the later branches, and one that matches none of the
        // five tests here falls to the back arrow.
        if (d.has("store")) {                  // a shopping bag
            p.roundedRect(cx - r * 0.7, cy - r * 0.35, r * 1.4, r * 1.15, r * 0.15);
            p.shade(rgb(0xf07a3a));
            cairo_new_path(cr);
            // With y pointing down, an arc from pi to 2 pi passes over the top, so this is the
            // handle above the bag. The chest of the padlock further down uses the same half
            // circle as its shackle.
            cairo_arc(cr, cx, cy - r * 0.35, r * 0.38, M_PI, 2 * M_PI);
            p.set(rgb(0x7a3a1a));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        } else if (d.has("fish")) { // a fish
            cairo_new_path(cr);
            cairo_move_to(cr, cx + r * 0.35, cy);
            cairo_line_to(cr, cx + r, cy - r * 0.5);
            cairo_line_to(cr, cx + r, cy + r * 0.5);
            cairo_close_path(cr);
            p.shade(rgb(0xf0903a));
            p.ellipse(cx - r * 0.15, cy, r * 0.65, r * 0.45);
            p.shade(rgb(0xf8b04a));
            p.ellipse(cx - r * 0.45, cy - r * 0.08, r * 0.1, r * 0.1);
            p.set(rgb(0x2a2030));
            cairo_fill(cr);
        } else if (d.has("pet")) { // a paw print
            p.ellipse(cx, cy + r * 0.3, r * 0.42, r * 0.34);
            p.shade(rgb(0xb07ae0));
            for (int i = 0; i < 4; ++i) {
                // The angles 1.2, 1.4, 1.6 and 1.8 pi all lie above the pad, so the toes fan out
                // evenly over it.
                double a = M_PI * (1.2 + 0.2 * i);
                p.ellipse(cx + std::cos(a) * r * 0.7, cy + r * 0.2 + std::sin(a) * r * 0.7, r * 0.17,
                          r * 0.2);
                p.shade(rgb(0xb07ae0));
            }
        } else if (d.has("tank")) { // an aquarium: glass, water and sand
            p.roundedRect(cx - r * 0.9, cy - r * 0.6, r * 1.8, r * 1.3, r * 0.12);
            p.shade(rgb(0x4ab0f0));
            p.roundedRect(cx - r * 0.85, cy + r * 0.4, r * 1.7, r * 0.28, r * 0.08);
            p.shade(rgb(0xe8d08a));
            p.bubble(cx + r * 0.35, cy - r * 0.15, r * 0.14);
        } else if (d.has("feed")) { // a food tin shaking out pellets
            p.roundedRect(cx - r * 0.45, cy - r * 0.3, r * 0.9, r * 1.05, r * 0.15);
            p.shade(rgb(0x4ac06a));
            p.roundedRect(cx - r * 0.5, cy - r * 0.45, r * 1.0, r * 0.22, r * 0.08);
            p.shade(rgb(0xd0d4dc));
            for (int i = 0; i < 3; ++i) {
                p.ellipse(cx - r * 0.4 + i * r * 0.4, cy - r * 0.75 - (i % 2) * r * 0.15, r * 0.1, r * 0.1);
                p.shade(rgb(0xb07a3a));
            }
        } else { // back: an arrow pointing left
            cairo_new_path(cr);
            cairo_move_to(cr, cx - r * 0.9, cy);
            cairo_line_to(cr, cx - r * 0.1, cy - r * 0.7);
            cairo_line_to(cr, cx - r * 0.1, cy - r * 0.3);
            cairo_line_to(cr, cx + r * 0.85, cy - r * 0.3);
            cairo_line_to(cr, cx + r * 0.85, cy + r * 0.3);
            cairo_line_to(cr, cx - r * 0.1, cy + r * 0.3);
            cairo_line_to(cr, cx - r * 0.1, cy + r * 0.7);
            cairo_close_path(cr);
            p.shade(rgb(0x5ac0e0));
        }
    } else if (d.has("flash-level")) { // a lightning bolt, bigger and hotter by level
        // The last character of the name is the level digit, and a 0 is raised to 1. Levels 1, 2
        // and 3 scale the bolt by 0.8, 1.0 and 1.2 and move its hue from yellow towards orange.
        int level = std::max(1, s.back() - '0');
        double k = 0.6 + 0.2 * level;
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, k, k);
        cairo_new_path(cr);
        cairo_move_to(cr, r * 0.25, -r * 1.05);
        cairo_line_to(cr, -r * 0.5, r * 0.1);
        cairo_line_to(cr, -r * 0.02, r * 0.1);
        cairo_line_to(cr, -r * 0.3, r * 1.05);
        cairo_line_to(cr, r * 0.55, -r * 0.2);
        cairo_line_to(cr, r * 0.05, -r * 0.2);
        cairo_close_path(cr);
        p.shade(hsv(0.16 - 0.03 * level, 0.75, 1));
    } else if (d.has("alienattractortopyellowtriangle")) { // a warning triangle
        // This name and the yellow light's below both contain "alienattractor", so they have to be
        // tested before the plain beacon or it could claim them.
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy - r * 0.9);
        cairo_line_to(cr, cx + r, cy + r * 0.75);
        cairo_line_to(cr, cx - r, cy + r * 0.75);
        cairo_close_path(cr);
        p.shade(rgb(0xffd23a));
        p.text("!", cx, cy + r * 0.15, r * 1.2, W, rgb(0x5a3a10), rgb(0xffd23a));
    } else if (d.has("alienattractoryellowlight")) { // a beam of light widening downwards
        // The beam is opaque at the top and almost clear at the bottom, and widens from 0.24 to
        // 0.96 of the width. The pattern created here is owned by this branch; the context holds
        // its own reference, so destroying it after the fill releases it.
        cairo_pattern_t* beam = cairo_pattern_create_linear(0, 0, 0, H);
        cairo_pattern_add_color_stop_rgba(beam, 0, 1, 0.93, 0.4, 0.85);
        cairo_pattern_add_color_stop_rgba(beam, 1, 1, 0.93, 0.4, 0.1);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - W * 0.12, 0);
        cairo_line_to(cr, cx + W * 0.12, 0);
        cairo_line_to(cr, W * 0.98, H);
        cairo_line_to(cr, W * 0.02, H);
        cairo_close_path(cr);
        cairo_set_source(cr, beam);
        cairo_fill(cr);
        cairo_pattern_destroy(beam);
    } else if (d.has("alienattractor")) { // a beacon on a stand: a dish and an antenna with a lamp
        Colour metal = rgb(0x8a96a8);
        p.roundedRect(cx - r * 0.7, cy + r * 0.55, r * 1.4, r * 0.35, r * 0.1);
        p.shade(metal.darker(0.8));
        p.roundedRect(cx - r * 0.12, cy - r * 0.1, r * 0.24, r * 0.7, 1);
        p.shade(metal);
        cairo_new_path(cr);
        // An arc from 0 to pi passes through the bottom, so this is a bowl, and closing the path
        // draws its flat rim. The antenna starts at the centre of that rim.
        cairo_arc(cr, cx, cy - r * 0.15, r * 0.75, 0, M_PI);
        cairo_close_path(cr);
        p.shade(rgb(0x6a5ad8));
        p.set(Painter::lineOf(metal));
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, cx, cy - r * 0.15);
        cairo_line_to(cr, cx, cy - r * 0.75);
        cairo_stroke(cr);
        p.ellipse(cx, cy - r * 0.82, r * 0.16, r * 0.16);
        p.shade(rgb(0x7aff6a));
    } else if (d.has("shapeshiftingcould")) { // a puff of magic cloud
        for (int i = 0; i < 6; ++i) {
            // The puffs sit 60 degrees apart, about 1.047 radians, and t turns the ring by at most
            // 1 radian. Each puff ends nearly where its neighbour began, so the loop hardly jumps.
            double a = i * M_PI / 3 + t;
            p.ellipse(cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.35, r * 0.42, r * 0.36);
            p.shade(hsv(0.8 + 0.03 * i, 0.18, 1).withAlpha(0.9));
        }
        sparkle(p, cx + r * 0.4, cy - r * 0.4, r * 0.2, 1);
        sparkle(p, cx - r * 0.45, cy + r * 0.3, r * 0.15, 1);
    } else if (d.has("eneryball")) { // a glowing orb; spent once touched
        bool spent = d.has("after");
        Colour c = spent ? rgb(0x8a7aa0) : rgb(0xb04af0);
        if (!spent) {
            p.ellipse(cx, cy, r, r);
            p.set(c.withAlpha(0.3));
            cairo_fill(cr);
        }
        p.ellipse(cx, cy, r * 0.65, r * 0.65);
        p.shade(c);
        p.ellipse(cx - r * 0.2, cy - r * 0.22, r * 0.18, r * 0.14);
        p.set(Colour{1, 1, 1, spent ? 0.35 : 0.8});
        cairo_fill(cr);
    } else if (d.has("missile")) { // a rocket flying left: nose, body, fins and flame
        // The length takes 0.8 of the width, centred, but h is used as half the body's height, so
        // the body spans 0.72 of H. Flame and fins are drawn before it, which hides their roots;
        // the fins reach 0.48 H from the middle and stay visible beyond it.
        double len = W * 0.8, h = H * 0.36, x0 = (W - len) / 2;
        p.ellipse(x0 + len + W * 0.02, cy, W * 0.07, h * 0.6);
        p.set(rgb(0xffa020));
        cairo_fill(cr);
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_path(cr);
            cairo_move_to(cr, x0 + len * 0.72, cy + side * h * 0.5);
            cairo_line_to(cr, x0 + len, cy + side * H * 0.48);
            cairo_line_to(cr, x0 + len, cy + side * h * 0.4);
            cairo_close_path(cr);
            p.shade(rgb(0xd03a3a));
        }
        cairo_new_path(cr);
        cairo_move_to(cr, x0, cy);
        cairo_curve_to(cr, x0 + len * 0.12, cy - h, x0 + len * 0.2, cy - h, x0 + len * 0.25, cy - h);
        cairo_line_to(cr, x0 + len, cy - h);
        cairo_line_to(cr, x0 + len, cy + h);
        cairo_line_to(cr, x0 + len * 0.25, cy + h);
        cairo_curve_to(cr, x0 + len * 0.2, cy + h, x0 + len * 0.12, cy + h, x0, cy);
        cairo_close_path(cr);
        p.shade(rgb(0xd8dce4));
    } else { // small interface marks: a shape per name
        // The name is hashed into a number below 997, so a given name gets the same colour and
        // shape on every run. For "ab" it goes 97, then 97 * 31 + 98 = 3105, which leaves 114: hue
        // 0.114 and a star with 5 + 114 % 4 = 7 points.
        double seed = 0;
        for (char ch : s)
            seed = std::fmod(seed * 31 + ch, 997);
        Colour c = hsv(seed / 997.0, 0.6, 0.95);
        if (d.has("zzz") || d.has("music") || d.has("lock") || d.has("hungrymark")) {
            const char* glyph = d.has("zzz") ? "z" : d.has("music") ? "\u266a" : d.has("lock") ? "" : "!";
            if (d.has("lock")) {
                p.roundedRect(cx - r * 0.6, cy - r * 0.1, r * 1.2, r * 0.9, 3);
                p.shade(rgb(0xe0b030));
                // Starting a new sub-path stops Cairo from joining any earlier current point to
                // the start of the arc with a straight line.
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx, cy - r * 0.1, r * 0.4, M_PI, 2 * M_PI);
                p.set(rgb(0x8a8a98));
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            } else {
                p.text(glyph, cx, cy, r * 2, W, d.has("hungrymark") ? rgb(0xff4a3a) : rgb(0xffffff),
                       rgb(0x2a3a5a));
            }
        } else {
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, 2 * M_PI * t * 0.1);
            p.star(0, 0, r, r * 0.55, 5 + int(seed) % 4);
            p.shade(c);
            // This is the only path that returns false, and effectHasOwnPicture depends on it. A
            // new effect needs a branch ahead of this one that reaches the final return.
            return false;
        }
    }
    return true;
}

} // namespace

// Draws the whole picture on a temporary Painter and keeps only the result, so the answer cannot
// drift from drawEffect's branches. It costs a full drawing and ignores the kind, so a coin or
// food name is judged as if it were an effect.
bool effectHasOwnPicture(const Drawing& d) {
    Painter p(d.size.width, d.size.height);
    return drawEffect(p, d, d.size.width, d.size.height);
}

Canvas drawItem(const Drawing& d) {
    Painter p(d.size.width, d.size.height);
    const double W = d.size.width, H = d.size.height;
    // The outline is a sixteenth of the shorter side, held between 1.2 and 2.0: 16 pixels give
    // 1.2, 24 give 1.5 and 64 give 2.0. It is set before the helpers draw so that it covers the
    // entire picture.
    p.setOutline(std::max(1.2, std::min(2.0, std::min(W, H) / 16)));
    switch (d.kind) {
    case Kind::Coin:
        drawCoin(p, d, W, H);
        break;
    case Kind::Shell:
        drawShell(p, d, W, H);
        break;
    case Kind::Food:
        drawFood(p, d, W, H);
        break;
    default:
        // Any other kind is treated as an effect. The result is ignored here, since the plain mark
        // is an acceptable picture for a name without its own.
        drawEffect(p, d, W, H);
    }
    return p.finish();
}

} // namespace datapack
