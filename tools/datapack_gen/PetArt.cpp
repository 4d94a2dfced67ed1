/*
 * Paints one frame of a fish-tank pet and returns it as a canvas. drawPet sets up a centred
 * coordinate system that is squeezed for turns and bobs gently, then runs the first branch whose
 * name matches; names without a branch of their own end in the shared fish branch. Looping motion
 * follows the phase t and one-off actions follow the progress u. Sizes are multiples of s, pets
 * face negative x, and within a branch later shapes cover earlier ones. The small helpers draw
 * parts that several pets share.
 */
#include "PetArt.h"

#include "Painter.h"

#include <cmath>

namespace datapack {

namespace {

// A simple fish body facing left: `depth` is the half-height over the length.
void fishBody(const Painter& p, double len, double depth, const Colour& body, const Colour& fin, double t,
              bool fork = true) {
    cairo_t* cr = p.cr();
    // For len = 100 and depth = 0.5, h is 50, the nose is at -50 and the tail joint at 22. The
    // tail tips reach 52, so the whole fish is about len long.
    double h = len * depth, xn = -len / 2, xp = len * 0.22;
    cairo_save(cr);
    // The tail swings about its joint, by up to 0.3 radians, because the origin is moved there
    // before the rotation.
    cairo_translate(cr, xp, 0);
    cairo_rotate(cr, 0.3 * wave(t));
    cairo_new_path(cr);
    cairo_move_to(cr, -2, -h * 0.2);
    cairo_line_to(cr, len * 0.3, -h * 0.9);
    if (fork)
        cairo_line_to(cr, len * 0.2, 0);
    else
        cairo_curve_to(cr, len * 0.36, -h * 0.3, len * 0.36, h * 0.3, len * 0.3, h * 0.9);
    // On an unforked tail the curve has already reached this point and the line adds nothing; on a
    // fork it runs from the notch to the lower tip.
    cairo_line_to(cr, len * 0.3, h * 0.9);
    cairo_line_to(cr, -2, h * 0.2);
    cairo_close_path(cr);
    // Restored before shading so that the shadow falls straight down on screen, not along the
    // swung tail.
    cairo_restore(cr);
    p.shade(fin);
    cairo_new_path(cr);
    cairo_move_to(cr, xn, 0);
    // The curve stays inside its control points: with 1.1 h and 1.2 h the back rises to about 0.89
    // h halfway along. The body starts 2 pixels past the joint and covers the root of the tail.
    cairo_curve_to(cr, xn, -h * 1.1, xp, -h * 1.2, xp + 2, -h * 0.2);
    cairo_line_to(cr, xp + 2, h * 0.2);
    cairo_curve_to(cr, xp, h * 1.1, xn, h * 1.1, xn, 0);
    cairo_close_path(cr);
    p.shade(body);
}

void smile(const Painter& p, double x, double y, double w, const Colour& line) {
    cairo_t* cr = p.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    // Both control points lie 0.4 w below the ends, so the middle sags by 0.3 w. With y pointing
    // down that turns the corners up.
    cairo_curve_to(cr, x + w * 0.3, y + w * 0.4, x + w * 0.7, y + w * 0.4, x + w, y);
    p.set(line);
    cairo_set_line_width(cr, std::max(1.2, p.outline() * 0.8));
    cairo_stroke(cr);
}

void shellSpiral(const Painter& p, double cx, double cy, double r, const Colour& c) {
    cairo_t* cr = p.cr();
    p.ellipse(cx, cy, r, r);
    p.shade(c);
    cairo_new_path(cr);
    // 40 steps of 0.42 radians wind about 2.7 turns inward, from 0.85 r to under 0.01 r. Both
    // shrinking factors are still positive at i = 40; from i = 43 on the first would turn negative
    // and the line would swing out through the centre.
    for (int i = 0; i <= 40; ++i) {
        double a = i * 0.42, rr = r * (0.85 - i * 0.02);
        cairo_line_to(cr, cx + std::cos(a) * rr * (1 - i / 48.0), cy + std::sin(a) * rr * (1 - i / 48.0));
    }
    p.set(Painter::lineOf(c));
    cairo_set_line_width(cr, std::max(1.0, r * 0.08));
    cairo_stroke(cr);
}

void tentacles(const Painter& p, double x0, double x1, double y, double len, int n, const Colour& c,
               double t) {
    cairo_t* cr = p.cr();
    for (int i = 0; i < n; ++i) {
        // Places each tentacle in the middle of one of n equal slots: three between -0.25 s and
        // 0.25 s sit at about -0.167 s, 0 and 0.167 s.
        double x = x0 + (x1 - x0) * (i + 0.5) / n, w = std::sin(2 * M_PI * t + i) * len * 0.2;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        // The two control points sway in opposite directions, which gives an S bend. The root
        // never moves, so it stays under the body painted over it.
        cairo_curve_to(cr, x + w, y + len * 0.35, x - w, y + len * 0.7, x + w * 0.5, y + len);
        p.set(c);
        cairo_set_line_width(cr, std::max(1.5, len * 0.12));
        cairo_stroke(cr);
    }
}

} // namespace

Canvas drawPet(const Drawing& d) {
    Painter p(d.size.width, d.size.height);
    cairo_t* cr = p.cr();
    const double W = d.size.width, H = d.size.height, s = std::min(W, H) * 0.9;
    const double t = d.phase(), u = d.progress();
    p.setOutline(2);
    if (d.has("spring-fist")) { // a boxing glove on a spring, reaching further each frame
        // The spring grows from 0.2 W at u = 0 to 0.8 W at u = 1. This branch works in plain
        // canvas coordinates and returns before the origin is moved, so it neither turns nor bobs.
        double reach = W * (0.2 + 0.6 * u);
        cairo_new_path(cr);
        for (int i = 0; i <= 24; ++i)
            cairo_line_to(cr, W - i * reach / 24, H / 2 + ((i % 2) ? -H * 0.12 : H * 0.12));
        p.set(rgb(0x9aa0a8));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // The glove is 0.3 H in radius but sits only 0.2 H beyond the spring's end, so it overlaps
        // the last coils.
        p.ellipse(W - reach - H * 0.2, H / 2, H * 0.3, H * 0.28);
        p.shade(rgb(0xe03030));
        return p.finish();
    }
    double facing = 1;
    bool turning = d.has("turnaround");
    if (turning) {
        // The sign flips halfway through the turn, which mirrors the pet. Near the middle the
        // width is held at 0.14: u = 0.46 gives 0.125 and is raised, and u = 0.54 becomes -0.14. A
        // width of 0 would break the transform for the rest of the frame.
        facing = std::cos(M_PI * u);
        if (std::abs(facing) < 0.14)
            facing = facing < 0 ? -0.14 : 0.14;
    }
    cairo_translate(cr, W / 2, H / 2);
    cairo_scale(cr, facing, 1);
    const double bob = wave(t) * s * 0.02;
    // Applied after the squeeze, which leaves y alone, so the bob stays at 0.02 s either way
    // during a turn as well.
    cairo_translate(cr, 0, bob);
    Colour ink = rgb(0x2a2030);

    if (d.has("snail")) { // crawls on the floor: foot stretches, shell on its back
        // Multiplies only the front points of the foot and the stalks. The rear stays where it is,
        // so the snail reaches out and draws in.
        double stretch = 1 + 0.08 * wave(t);
        cairo_new_path(cr);
        cairo_move_to(cr, -s * 0.45 * stretch, s * 0.28);
        cairo_curve_to(cr, -s * 0.48 * stretch, s * 0.05, -s * 0.3, -s * 0.05, -s * 0.2, s * 0.1);
        cairo_line_to(cr, s * 0.42, s * 0.2);
        cairo_curve_to(cr, s * 0.45, s * 0.3, s * 0.4, s * 0.33, s * 0.3, s * 0.33);
        cairo_line_to(cr, -s * 0.4 * stretch, s * 0.33);
        cairo_close_path(cr);
        p.shade(rgb(0xb9d65a));
        for (int i = 0; i < 2; ++i) { // eye stalks
            // The cosine runs a quarter turn off a plain sine, so the stalks sway at their own
            // moment instead of in step with the foot.
            double x = -s * (0.38 + 0.08 * i) * stretch + std::cos(2 * M_PI * t) * s * 0.02;
            p.set(rgb(0x6f8a2a));
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, x + s * 0.05, s * 0.08);
            cairo_line_to(cr, x, -s * 0.18);
            cairo_stroke(cr);
            p.eye(x, -s * 0.2, s * 0.06, -0.7, 0);
        }
        // Painted last, so the shell sits on top of the back.
        shellSpiral(p, s * 0.1, -s * 0.02, s * 0.28, rgb(0xd88a3a));
    } else if (d.has("niko")) { // a clam: breathes, opens on a pearl, closes empty
        // open is 0 for shut and 1 for wide. Opening follows u, closing runs it backwards, and the
        // idle clam breathes between 0 and 0.2. The opening name is tested first and wins if both
        // are present.
        double open = d.has("open-with-pearl") ? u : d.has("close") ? 1 - u : 0.1 + 0.1 * wave(t);
        Colour shell = rgb(0x9a7ad8);
        cairo_new_path(cr);
        cairo_move_to(cr, -s * 0.45, s * 0.1);
        cairo_curve_to(cr, -s * 0.4, s * 0.4, s * 0.4, s * 0.4, s * 0.45, s * 0.1);
        cairo_close_path(cr);
        p.shade(shell);
        // Breathing stops at 0.2, so neither the pearl nor the bare flesh shows on an idle clam. A
        // closing clam takes the second case and so never shows a pearl.
        if (open > 0.3 && !d.has("close")) {
            p.ellipse(0, s * 0.05, s * 0.13, s * 0.13);
            p.shade(rgb(0xf4eef8));
        } else if (open > 0.3) {
            p.ellipse(0, s * 0.12, s * 0.25, s * 0.05);
            p.set(rgb(0xd07090));
            cairo_fill(cr);
        }
        cairo_save(cr);
        cairo_translate(cr, s * 0.45, s * 0.1);
        cairo_rotate(cr, -open * 0.9);
        cairo_translate(cr, -s * 0.45, -s * 0.1);
        cairo_new_path(cr);
        cairo_move_to(cr, -s * 0.45, s * 0.1);
        cairo_curve_to(cr, -s * 0.4, -s * 0.35, s * 0.4, -s * 0.35, s * 0.45, s * 0.1);
        cairo_close_path(cr);
        p.shade(shell.lighter(0.1));
        // The ribs are drawn before the restore so that they turn with the shell half they mark.
        // They fan out from 0.06 s apart at the base to 0.14 s at the top.
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, i * s * 0.06, s * 0.08);
            cairo_line_to(cr, i * s * 0.14, -s * 0.2);
        }
        p.set(Painter::lineOf(shell));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
        // Below 0.2 the eyes are half shut, which includes the idle clam.
        p.eye(-s * 0.12, s * 0.2, s * 0.05, -0.5, 0, open < 0.2 ? 0.5 : 0);
        p.eye(s * 0.1, s * 0.2, s * 0.05, -0.5, 0, open < 0.2 ? 0.5 : 0);
    } else if (d.has("seymour")) { // a sea turtle
        double paddle = wave(t) * 0.4;
        for (int i = 0; i < 2; ++i) {
            cairo_save(cr);
            cairo_translate(cr, -s * 0.1 + i * s * 0.3, s * 0.12);
            // The flippers beat against each other: paddle is added for one and taken from the
            // other, around a common lean of 0.4 radians. The ellipse hangs 0.12 s below the
            // pivot, so it swings instead of spinning in place.
            cairo_rotate(cr, (i ? -1 : 1) * paddle + 0.4);
            p.ellipse(0, s * 0.12, s * 0.07, s * 0.16);
            // Dropping the rotation before shading keeps the light coming from straight above; the
            // path itself stays rotated.
            cairo_restore(cr);
            p.shade(rgb(0x7cc06a));
        }
        p.ellipse(-s * 0.42, -s * 0.02, s * 0.13, s * 0.11);
        p.shade(rgb(0x7cc06a));
        // Covers the tops of the flippers and the back of the head.
        p.ellipse(0, 0, s * 0.32, s * 0.22);
        p.shade(rgb(0x3f8a4a));
        for (int i = -1; i <= 1; ++i) {
            p.ellipse(i * s * 0.15, -s * 0.02, s * 0.07, s * 0.08);
            p.set(rgb(0x2c6a36));
            cairo_fill(cr);
        }
        p.eye(-s * 0.46, -s * 0.05, s * 0.045, -0.7, 0, 0.3);
    } else if (d.has("rhubarb") || d.has("shrapnel")) { // crabs on the floor
        bool hermit = d.has("shrapnel");
        Colour c = hermit ? rgb(0x8fa56a) : rgb(0xe0483a);
        double step = wave(t);
        for (int i = 0; i < 3; ++i)
            for (int side = -1; side <= 1; side += 2) {
                double x = side * s * (0.15 + i * 0.08);
                // All six legs collect in one path and are stroked once below. Each starts with
                // its own move, so they are not joined to each other.
                cairo_move_to(cr, x, s * 0.1);
                cairo_line_to(cr, x + side * s * 0.1, s * 0.22);
                // The middle pair moves against the other two, 0.04 s up or down, which reads as
                // walking.
                cairo_line_to(cr, x + side * s * 0.08, s * (0.35 + 0.04 * step * ((i % 2) ? 1 : -1)));
            }
        p.set(Painter::lineOf(c));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // The shell goes over the legs but under the claws and body, which are painted after it.
        if (hermit) {
            p.ellipse(s * 0.05, -s * 0.05, s * 0.3, s * 0.22);
            p.shade(rgb(0x6a6f78));
            for (int i = 0; i < 5; ++i) {
                // Spikes stand at 18, 54, 90, 126 and 162 degrees over the top of the shell; the
                // minus sign is there because y points down. Each base is 0.25 radians wide.
                double a = -M_PI * (0.1 + 0.2 * i);
                cairo_new_path(cr);
                cairo_move_to(cr, s * 0.05 + std::cos(a) * s * 0.25, -s * 0.05 + std::sin(a) * s * 0.18);
                cairo_line_to(cr, s * 0.05 + std::cos(a) * s * 0.42, -s * 0.05 + std::sin(a) * s * 0.34);
                cairo_line_to(cr, s * 0.05 + std::cos(a + 0.25) * s * 0.25,
                              -s * 0.05 + std::sin(a + 0.25) * s * 0.18);
                cairo_close_path(cr);
                p.shade(rgb(0xb0b4ba));
            }
        }
        // The angle of the movable claw finger in radians: between 0 and 0.6 while driving, a
        // steady 0.1 otherwise.
        double snap = d.has("driving") ? 0.3 + 0.3 * wave(t) : 0.1;
        for (int side = -1; side <= 1; side += 2) { // claws
            cairo_save(cr);
            cairo_translate(cr, side * s * 0.32, -s * 0.08);
            // The palm is painted before the rotation below, so only the finger opens and shuts.
            p.ellipse(0, 0, s * 0.11, s * 0.08);
            p.shade(c);
            // side flips the angle as well as the x coordinates, so the two claws mirror each
            // other.
            cairo_rotate(cr, -snap * side);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, side * s * 0.12, -s * 0.1);
            cairo_line_to(cr, side * s * 0.04, -s * 0.02);
            cairo_close_path(cr);
            p.shade(c);
            cairo_restore(cr);
        }
        p.ellipse(0, 0.04 * s, s * 0.26, s * 0.14);
        p.shade(c);
        p.eye(-s * 0.08, -s * 0.15, s * 0.06, -0.4, -0.2);
        p.eye(s * 0.08, -s * 0.15, s * 0.06, -0.4, -0.2);
        smile(p, -s * 0.06, s * 0.06, s * 0.12, ink);
    } else if (d.has("clyde") || d.has("nimbus")) { // jellies
        bool cloud = d.has("nimbus");
        Colour c = cloud ? rgb(0xe8f0ff) : rgb(0xf08ac0);
        // The jelly bell widens by this factor and flattens by it, so it seems to keep its volume.
        // The cloud only widens.
        double pulse = 1 + 0.1 * wave(t);
        // Tentacles go first so that the bell hides their roots.
        tentacles(p, -s * 0.25, s * 0.25, s * 0.02, s * 0.4, cloud ? 3 : 5, c.darker(0.8).withAlpha(0.8), t);
        cairo_new_path(cr);
        if (cloud) {
            // The four puffs form one path and are shaded together, so the depth of the shadow
            // comes from the height of the whole cloud.
            for (int i = 0; i < 4; ++i)
                p.ellipse(-s * 0.24 + i * s * 0.16, -s * 0.05 - (i % 2) * s * 0.1, s * 0.16 * pulse,
                          s * 0.15);
        } else {
            cairo_move_to(cr, -s * 0.32 * pulse, s * 0.05);
            cairo_curve_to(cr, -s * 0.32 * pulse, -s * 0.42 / pulse, s * 0.32 * pulse, -s * 0.42 / pulse,
                           s * 0.32 * pulse, s * 0.05);
            cairo_close_path(cr);
        }
        p.shade(c.withAlpha(0.92));
        p.eye(-s * 0.1, -s * 0.08, s * 0.055, -0.5, 0);
        p.eye(s * 0.08, -s * 0.08, s * 0.055, -0.5, 0);
        smile(p, -s * 0.05, s * 0.0, s * 0.1, ink);
    } else if (d.has("walter") || d.has("vert")) { // seahorses
        // One fist can be present in two ways: the punch frames of either pet, and the gloves that
        // one of them wears all the time.
        bool fist = d.has("fire-fist");
        Colour c = d.has("vert") ? rgb(0x58c060) : rgb(0xf2b830);
        cairo_new_path(cr);
        cairo_move_to(cr, -s * 0.05, -s * 0.3);
        cairo_curve_to(cr, s * 0.2, -s * 0.25, s * 0.2, s * 0.1, s * 0.05, s * 0.2);
        cairo_curve_to(cr, -s * 0.05, s * 0.3, s * 0.05, s * 0.45, s * 0.15, s * 0.38);
        cairo_curve_to(cr, s * 0.05, s * 0.5, -s * 0.15, s * 0.4, -s * 0.1, s * 0.2);
        cairo_curve_to(cr, -s * 0.05, s * 0.05, -s * 0.12, -s * 0.1, -s * 0.05, -s * 0.3);
        cairo_close_path(cr);
        p.shade(c);
        cairo_new_path(cr); // head and snout
        p.ellipse(-s * 0.02, -s * 0.3, s * 0.13, s * 0.11);
        p.shade(c);
        p.roundedRect(-s * 0.3, -s * 0.32, s * 0.2, s * 0.08, s * 0.04);
        p.shade(c);
        cairo_save(cr); // dorsal fin flutters
        cairo_translate(cr, s * 0.14, -s * 0.05);
        // Two flutters per cycle, with the width between 0.4 and 1. It never gets to 0, so the
        // transform stays valid. The fin's origin is at the back, so it folds toward the body.
        cairo_scale(cr, 0.7 + 0.3 * std::sin(2 * M_PI * t * 2), 1);
        p.ellipse(s * 0.05, 0, s * 0.07, s * 0.12);
        // Restored first so that the outline is not squeezed along with the fin.
        cairo_restore(cr);
        p.shade(c.lighter(0.3));
        p.eye(-s * 0.04, -s * 0.33, s * 0.055, -0.7, 0);
        if (fist || d.has("walter")) {
            // Half a sine wave: the fist is at rest at u = 0 and 1 and furthest out, by 0.25 s, at
            // u = 0.5.
            double punch = fist ? std::sin(M_PI * u) * s * 0.25 : 0;
            p.ellipse(-s * 0.15 - punch, s * 0.0, s * 0.09, s * 0.08);
            p.shade(rgb(0xe03030));
        }
    } else if (d.has("brinkley")) { // a manta ray
        double flap = wave(t);
        cairo_new_path(cr);
        cairo_move_to(cr, -s * 0.3, 0);
        // The wing tip moves most, between 0.2 s and 0.6 s above the centre line, and the nose not
        // at all, so the wing bends as it beats.
        cairo_curve_to(cr, -s * 0.1, -s * (0.2 + 0.15 * flap), s * 0.1, -s * (0.45 + 0.15 * flap), s * 0.2,
                       -s * (0.4 + 0.2 * flap));
        cairo_curve_to(cr, s * 0.2, -s * 0.1, s * 0.3, 0, s * 0.2, s * 0.1);
        cairo_curve_to(cr, s * 0.1, s * 0.15, -s * 0.1, s * 0.12, -s * 0.3, 0);
        cairo_close_path(cr);
        p.shade(rgb(0x5a78a8));
        p.set(rgb(0x3a5078));
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, s * 0.2, s * 0.05);
        // The end of the tail follows the wing beat by 0.03 s; its root stays fixed.
        cairo_line_to(cr, s * 0.48, s * 0.08 + flap * s * 0.03);
        cairo_stroke(cr);
        p.eye(-s * 0.2, -s * 0.04, s * 0.05, -0.7, 0);
        smile(p, -s * 0.3, s * 0.03, s * 0.1, ink);
    } else if (d.has("meryl")) { // a mermaid who sings
        // Stays at 0 unless she sings, which leaves the mouth a thin line of 0.015 s half-height;
        // at 1 it is 0.035 s.
        double sing = d.has("singing") ? 0.5 + 0.5 * wave(t) : 0;
        cairo_new_path(cr);
        cairo_move_to(cr, -s * 0.08, 0);
        // Only the narrow part before the fluke sways; the fluke's two outer points are fixed.
        cairo_curve_to(cr, -s * 0.05, s * 0.25, s * 0.1, s * 0.3, s * 0.3, s * (0.25 + 0.05 * wave(t)));
        cairo_line_to(cr, s * 0.42, s * 0.15);
        cairo_line_to(cr, s * 0.4, s * 0.38);
        cairo_line_to(cr, s * 0.3, s * 0.3);
        cairo_curve_to(cr, s * 0.05, s * 0.4, -s * 0.15, s * 0.25, -s * 0.12, 0);
        cairo_close_path(cr);
        p.shade(rgb(0x2ab0a0));
        p.roundedRect(-s * 0.14, -s * 0.2, s * 0.16, s * 0.24, s * 0.06);
        p.shade(rgb(0xf6c8a8));
        p.ellipse(-s * 0.06, -s * 0.3, s * 0.12, s * 0.12);
        p.shade(rgb(0xf6c8a8));
        // Painted after the head so that the hair falls over it; the face comes after the hair and
        // stays free.
        cairo_new_path(cr); // hair
        cairo_move_to(cr, -s * 0.16, -s * 0.32);
        cairo_curve_to(cr, -s * 0.14, -s * 0.5, s * 0.12, -s * 0.48, s * 0.12, -s * 0.25);
        cairo_curve_to(cr, s * 0.15, -s * 0.05, s * 0.05, s * 0.0, s * 0.02, -s * 0.2);
        cairo_curve_to(cr, s * 0.0, -s * 0.35, -s * 0.08, -s * 0.38, -s * 0.16, -s * 0.32);
        cairo_close_path(cr);
        p.shade(rgb(0xe8503a));
        p.eye(-s * 0.1, -s * 0.31, s * 0.035, -0.7, 0);
        p.ellipse(-s * 0.14, -s * 0.24, s * 0.025, s * 0.015 + s * 0.02 * sing);
        p.set(rgb(0x902030));
        cairo_fill(cr);
    } else if (d.has("zorf")) { // a little alien
        // Rises to 1 at the middle of the action and falls back, so the mouth opens and shuts
        // once.
        double feed = d.has("feeding") ? std::sin(M_PI * u) : 0;
        for (int side = -1; side <= 1; side += 2) {
            p.set(rgb(0x3a8a2a));
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, side * s * 0.08, -s * 0.25);
            // The stalk's end and the knob below repeat the same sway expression; they must stay
            // equal or the knob comes off the stalk.
            cairo_line_to(cr, side * s * (0.15 + 0.03 * wave(t)), -s * 0.42);
            cairo_stroke(cr);
            p.ellipse(side * s * (0.15 + 0.03 * wave(t)), -s * 0.42, s * 0.04, s * 0.04);
            p.shade(rgb(0xff5ad0));
        }
        p.ellipse(0, 0, s * 0.26, s * 0.28);
        p.shade(rgb(0x7ad84a));
        p.eye(0, -s * 0.08, s * 0.12, -0.4, 0);
        p.ellipse(0, s * 0.14, s * 0.08, s * (0.02 + 0.06 * feed));
        p.set(rgb(0x2a4a1a));
        cairo_fill(cr);
        // The morsel appears once the mouth has begun to open, from about u = 0.03 to 0.97.
        if (feed > 0.1) {
            p.ellipse(-s * 0.05, s * (0.28 + 0.1 * feed), s * 0.04, s * 0.04);
            p.shade(rgb(0xc08040));
        }
    } else if (d.has("amp") || d.has("stanley")) { // eels
        // Chooses the attack colour. While the change to attack is under way, the mix below
        // replaces it with a blend that moves from green at u = 0 to red at u = 1.
        bool fire = d.has("stanley") && (d.has("attack") || d.has("normaltoattack"));
        Colour c = d.has("amp") ? rgb(0x3aa0e8) : fire ? rgb(0xe04a2a) : rgb(0x4aa860);
        if (d.has("normaltoattack"))
            c = rgb(0x4aa860).mix(rgb(0xe04a2a), u);
        cairo_new_path(cr);
        for (int i = 0; i <= 20; ++i) {
            // The swing grows with i / 20, from nothing at the head to 0.08 s at the tail, so the
            // head ellipse drawn later always meets the body. About 1.4 waves fit along the 0.84 s
            // of its length.
            double x = -s * 0.42 + i * s * 0.042, y = std::sin(2 * M_PI * (t + i / 14.0)) * s * 0.08 * i / 20;
            cairo_line_to(cr, x, y);
        }
        p.set(Painter::lineOf(c));
        // The same line is stroked twice, 4 pixels narrower the second time, which leaves a 2
        // pixel outline on either side. The inner width s * 0.2 - 2 needs s above 10.
        cairo_set_line_width(cr, s * 0.2 + 2);
        cairo_stroke_preserve(cr);
        p.set(c);
        cairo_set_line_width(cr, s * 0.2 - 2);
        cairo_stroke(cr);
        p.ellipse(-s * 0.38, 0, s * 0.14, s * 0.12);
        p.shade(c);
        p.eye(-s * 0.4, -s * 0.04, s * 0.05, -0.7, 0);
        if (d.has("amp")) {
            p.set(rgb(0xfff14a));
            cairo_set_line_width(cr, 2);
            for (int i = 0; i < 3; ++i) {
                // The sparks jitter three times per cycle, each a radian apart. They form one path
                // of three separate strokes.
                double x = -s * 0.2 + i * s * 0.2, y = -s * (0.2 + 0.05 * std::sin(2 * M_PI * t * 3 + i));
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + s * 0.04, y - s * 0.08);
                cairo_line_to(cr, x - s * 0.02, y - s * 0.1);
                cairo_line_to(cr, x + s * 0.03, y - s * 0.18);
            }
            cairo_stroke(cr);
        }
        if (d.has("fireball")) {
            // The ball swells from a radius of 0.05 s to 0.13 s over the action.
            p.ellipse(-s * (0.5 + 0.0 * u), 0, s * 0.05 + s * 0.08 * u, s * 0.05 + s * 0.08 * u);
            p.shade(rgb(0xffa020));
        }
    } else { // the fish-like pets, each its own body and marks
        // One row of the table below: the name to match, two 0xRRGGBB colours, and the depth that
        // fishBody takes.
        struct FishPet {
            const char* name;
            int body, fin;
            double depth;
        };
        const FishPet pets[] = {
            {"nostradamus", 0x8a7ad8, 0x5a4aa8, 0.42}, {"presdo", 0xc050d8, 0x8a30a8, 0.5},
            {"angie", 0xf8f4ff, 0xf0c040, 0.5},        {"gash", 0x8a98a8, 0x5a6878, 0.26},
            {"blip", 0x4ae0e8, 0x2aa0c0, 0.4},         {"gumbo", 0x9a6a4a, 0x6a4a30, 0.42},
            {"wadsworth", 0x4a70c0, 0x2a4a90, 0.4},    {"rufus", 0xf09a3a, 0xc06a2a, 0.48},
            {"prego", 0xf490b0, 0xd06a90, 0.5},        {"itchy", 0x3a70d8, 0x2a4aa0, 0.26}};
        // The first row is also the fallback. The loop does not stop at a match, so with two names
        // present the later row wins. The extras below test the name again, so a pet that merely
        // falls back gets this body without the beard and spectacles.
        FishPet look = pets[0];
        for (const FishPet& f : pets)
            if (d.has(f.name))
                look = f;
        double len = s * 0.85;
        // Swells to 1.35 times the height in the middle of the attack and returns to 1.
        double puff = d.has("rufus") && d.has("attacking") ? 1 + 0.35 * std::sin(M_PI * u) : 1;
        // The cast avoids integer division: frame 3 of 8 gives 0.375, not 0.
        double mouth = d.has("openmouth") ? double(d.frame) / d.count : 0;
        // Painted before the body, whose back hides the fin's base.
        if (d.has("gash")) { // a shark's dorsal fin
            cairo_new_path(cr);
            cairo_move_to(cr, -len * 0.1, -len * 0.18);
            cairo_line_to(cr, len * 0.05, -len * 0.45);
            cairo_line_to(cr, len * 0.15, -len * 0.16);
            cairo_close_path(cr);
            p.shade(rgb(look.fin));
        }
        if (d.has("angie")) { // halo and wings
            p.ellipse(-len * 0.1, -len * 0.42, len * 0.16, len * 0.05);
            p.set(rgb(0xffe04a));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            cairo_save(cr);
            cairo_translate(cr, len * 0.05, -len * 0.1);
            // The wing beats about its root between -0.9 and -0.3 radians, so it points up
            // throughout.
            cairo_rotate(cr, -0.6 + 0.3 * wave(t));
            p.ellipse(len * 0.12, 0, len * 0.16, len * 0.07);
            cairo_restore(cr);
            p.shade(rgb(0xffffff));
        }
        cairo_save(cr);
        // The stretch covers the body and tail only. Eye and mouth are drawn after the restore and
        // keep their shape.
        cairo_scale(cr, 1, puff);
        // Two of the pets have a rounded tail in place of the fork.
        fishBody(p, len, look.depth, rgb(look.body), rgb(look.fin), t, !d.has("prego") && !d.has("rufus"));
        cairo_restore(cr);
        if (d.has("rufus"))
            for (int i = 0; i < 8; ++i) {
                // Eight quills, 27 degrees apart, start at 18 degrees above the tail side and run
                // over the back to just below the nose side. Their roots follow the stretched
                // height, and the tips also move outward with puff.
                double a = -M_PI * 0.1 - i * M_PI * 0.15;
                cairo_move_to(cr, std::cos(a) * len * 0.3, std::sin(a) * len * 0.22 * puff);
                cairo_line_to(cr, std::cos(a) * len * 0.4 * puff, std::sin(a) * len * 0.32 * puff);
                p.set(rgb(0x8a4a1a));
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
        // The base lies at -0.45 len, inside the nose at -0.5 len, so the bill overlaps the body
        // it is painted on.
        if (d.has("itchy")) { // a swordfish's bill
            cairo_new_path(cr);
            cairo_move_to(cr, -len * 0.45, -len * 0.04);
            cairo_line_to(cr, -len * 0.78, 0);
            cairo_line_to(cr, -len * 0.45, len * 0.04);
            cairo_close_path(cr);
            p.shade(rgb(0xd0d8e8));
        }
        if (d.has("gumbo")) { // the angler's lamp, bright while it lights
            bool light = d.has("lighting");
            p.set(rgb(look.fin));
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, -len * 0.2, -len * 0.3);
            cairo_curve_to(cr, -len * 0.3, -len * 0.55, -len * 0.55, -len * 0.5, -len * 0.55, -len * 0.3);
            cairo_stroke(cr);
            if (light) {
                // The glow swings between 0.2 and 1 of its full radius. It is painted before the
                // lamp, which stays sharp on top.
                double g = 0.6 + 0.4 * wave(t);
                p.ellipse(-len * 0.55, -len * 0.28, len * 0.14 * g, len * 0.14 * g);
                p.set(rgb(0xfff6a0).withAlpha(0.45));
                cairo_fill(cr);
            }
            p.ellipse(-len * 0.55, -len * 0.28, len * 0.05, len * 0.05);
            p.shade(light ? rgb(0xfff14a) : rgb(0xc0b070));
        }
        if (d.has("presdo")) { // a magician's hat
            p.roundedRect(-len * 0.3, -len * 0.5, len * 0.2, len * 0.22, 2);
            p.shade(rgb(0x2a2a3a));
            // The brim reaches up to -0.3 len and the crown down to -0.28 len, so they overlap and
            // show no gap.
            p.roundedRect(-len * 0.36, -len * 0.3, len * 0.32, len * 0.05, 2);
            p.shade(rgb(0x2a2a3a));
        }
        if (d.has("nostradamus")) { // a wizard's beard and spectacles
            cairo_new_path(cr);
            cairo_move_to(cr, -len * 0.42, len * 0.08);
            cairo_curve_to(cr, -len * 0.4, len * 0.35, -len * 0.3, len * 0.4, -len * 0.22, len * 0.42);
            cairo_curve_to(cr, -len * 0.22, len * 0.25, -len * 0.2, len * 0.15, -len * 0.2, len * 0.1);
            cairo_close_path(cr);
            p.shade(rgb(0xf4f4f4));
        }
        double eyeR = d.has("blip") ? len * 0.1 : len * 0.07;
        p.eye(-len * 0.3, -len * 0.08, eyeR, -0.7, 0.1, d.has("nostradamus") ? 0.3 : 0);
        if (d.has("nostradamus")) {
            // Must follow the eye, since the rim is a ring around it, 1.3 times its radius.
            p.ellipse(-len * 0.3, -len * 0.08, eyeR * 1.3, eyeR * 1.3);
            p.set(rgb(0x6a5020));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
        // Frame 0 of the opening gives a mouth of 0, so that frame still smiles; the open mouth
        // starts with frame 1.
        if (mouth > 0) {
            p.ellipse(-len * 0.44, len * 0.08, len * 0.08, len * 0.02 + len * 0.12 * mouth);
            p.fillOutlined(rgb(0x3a0a18), Painter::lineOf(rgb(look.body)));
        } else {
            smile(p, -len * 0.48, len * 0.06, len * 0.12, Painter::lineOf(rgb(look.body)));
        }
        if (d.has("prego") && d.has("baby")) { // babies appear beside her
            // The scale of the babies: it grows with u as they appear and runs backwards when they
            // go. Below 0.05 nothing is drawn, which also keeps a scale of 0 out of the transform.
            double show = d.has("babyed") ? 1 - u : u;
            for (int i = 0; i < 2 && show > 0.05; ++i) {
                cairo_save(cr);
                cairo_translate(cr, len * (0.1 + 0.2 * i), len * 0.35);
                cairo_scale(cr, show, show);
                // Reuses the adult's body at 0.3 of her length. The surrounding scale applies to
                // the outline as well, so it thins with the baby.
                fishBody(p, len * 0.3, 0.35, rgb(0xf8b8cc), rgb(0xd06a90), t);
                cairo_restore(cr);
            }
        }
    }
    return p.finish();
}

} // namespace datapack
