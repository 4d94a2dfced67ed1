/*
 * Paints one frame of a monster and returns it as a canvas. drawMonster turns the drawing's phase
 * and progress into a Frame, puts the origin at the canvas centre, squeezes the x axis for turns,
 * and hands over to one routine picked by name. Those routines work in multiples of s, a length in
 * pixels, with the front toward negative x and y pointing down. Parts are painted back to front,
 * so the order of the blocks decides what covers what.
 */
#include "MonsterArt.h"

#include "Painter.h"

#include <cmath>

namespace datapack {

namespace {

// What a drawing routine knows of the moment besides the size. Motion takes t through a sine of
// whole turns, so the last frame of a cycle runs into the first without a jump.
struct Frame {
    double t;      // cycle phase
    double attack; // 0..1: mouth or weapon action
};

// Splits x0..x1 into n equal triangles, so n must not be 0. The whole row is gathered in one path
// and painted once. With y growing downward, a tooth that points down has its tip at y + size. Any
// path still open when this is called is dropped.
void teethRow(const Painter& p, double x0, double x1, double y, double size, int n, bool down) {
    cairo_t* cr = p.cr();
    cairo_new_path(cr);
    double step = (x1 - x0) / n;
    for (int i = 0; i < n; ++i) {
        double x = x0 + step * i;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + step / 2, y + (down ? size : -size));
        cairo_line_to(cr, x + step, y);
        cairo_close_path(cr);
    }
    p.fillOutlined({1, 1, 0.94}, rgb(0x55505a));
}

// A big-jawed beast: a round body, a jaw full of teeth, dangling tentacles that wave.
void drawBeast(const Painter& p, double s, const Colour& body, const Colour& belly, Frame f, bool spikes) {
    // Tentacles and spikes come first so that the body ellipse, painted later, hides their roots.
    cairo_t* cr = p.cr();
    for (int i = 0; i < 4; ++i) { // tentacles
        // The 1.3 radians per tentacle keep neighbours out of step. The local named wave hides the
        // function wave() inside this loop; the function is visible again below, where squash uses
        // it.
        double x = -s * 0.35 + i * s * 0.22, wave = std::sin(2 * M_PI * f.t + i * 1.3) * s * 0.08;
        cairo_new_path(cr);
        cairo_move_to(cr, x - s * 0.07, s * 0.2);
        cairo_curve_to(cr, x - s * 0.05 + wave, s * 0.45, x + wave * 1.5, s * 0.55, x + wave, s * 0.68);
        cairo_curve_to(cr, x + s * 0.06 + wave, s * 0.55, x + s * 0.05, s * 0.4, x + s * 0.07, s * 0.2);
        cairo_close_path(cr);
        p.shade(body.darker(0.85));
    }
    if (spikes)
        for (int i = 0; i < 5; ++i) {
            double x = -s * 0.3 + i * s * 0.16;
            cairo_new_path(cr);
            cairo_move_to(cr, x - s * 0.07, -s * 0.3);
            // Odd spikes stand 0.06 s taller than even ones: 0.56 s for i = 0, 0.62 s for i = 1.
            cairo_line_to(cr, x + s * 0.02, -s * 0.56 - (i % 2) * s * 0.06);
            cairo_line_to(cr, x + s * 0.08, -s * 0.28);
            cairo_close_path(cr);
            p.shade(belly.darker(0.8));
        }
    // One radius is multiplied and the other divided by the same factor, so the body breathes
    // without changing its area. At 1.04 the radii are 0.52 s and about 0.385 s, whose product is
    // still 0.2 s squared.
    double squash = 1 + 0.04 * wave(f.t);
    p.ellipse(0, 0, s * 0.5 * squash, s * 0.4 / squash);
    p.shade(body);
    // Jaw: dark mouth with teeth top and bottom.
    double open = 0.25 + 0.55 * f.attack;
    cairo_new_path(cr);
    cairo_move_to(cr, -s * 0.48, s * 0.02);
    // The lower lip is pulled down through its control points, since open only enters there. It
    // runs from 0.25 at rest to 0.8 at full attack, while the mouth corners stay put.
    cairo_curve_to(cr, -s * 0.3, s * (0.05 + open * 0.3), s * 0.1, s * (0.08 + open * 0.35), s * 0.25,
                   s * 0.05);
    cairo_curve_to(cr, s * 0.05, s * 0.1, -s * 0.3, s * 0.02, -s * 0.48, s * 0.02);
    cairo_close_path(cr);
    p.fillOutlined(rgb(0x4a0f1e), Painter::lineOf(body));
    teethRow(p, -s * 0.44, s * 0.2, s * 0.03, s * 0.07, 7, true);
    // The lower teeth use the same open * 0.3 as the lip, so they drop with it: y goes from 0.135
    // s at rest to 0.3 s at full attack. The upper row stays fixed.
    teethRow(p, -s * 0.3, s * 0.12, s * (0.06 + open * 0.3), s * 0.06, 5, false);
    p.eye(-s * 0.2, -s * 0.17, s * 0.1, -0.7, 0.3);
    p.eye(s * 0.05, -s * 0.2, s * 0.085, -0.7, 0.3);
    // Angry brows.
    p.set(Painter::lineOf(body));
    cairo_set_line_width(cr, s * 0.035);
    cairo_move_to(cr, -s * 0.32, -s * 0.33);
    cairo_line_to(cr, -s * 0.12, -s * 0.26);
    cairo_move_to(cr, -s * 0.04, -s * 0.3);
    cairo_line_to(cr, s * 0.14, -s * 0.34);
    cairo_stroke(cr);
}

void drawBalrog(const Painter& p, double s, Frame f) {
    cairo_t* cr = p.cr();
    Colour red = rgb(0xc8322a), dark = rgb(0x6a1620);
    // A value from -1 to 1 that lifts and lowers the wing curves; the outer control points get a
    // larger share (0.2) than the inner one (0.15), so the wing bends as it beats.
    double flap = wave(f.t);
    for (int side = -1; side <= 1; side += 2) { // wings
        cairo_new_path(cr);
        cairo_move_to(cr, s * 0.05, -s * 0.15);
        cairo_curve_to(cr, s * 0.3, -s * (0.5 + 0.15 * flap), s * 0.55, -s * (0.55 + 0.2 * flap), s * 0.62,
                       -s * (0.35 + 0.2 * flap) * side * side);
        cairo_curve_to(cr, s * 0.5, -s * 0.2, s * 0.45, -s * 0.1, s * 0.3, s * 0.05);
        cairo_close_path(cr);
        p.shade(side < 0 ? dark : dark.lighter(0.15));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -s * 0.55, 0);
    cairo_curve_to(cr, -s * 0.5, -s * 0.35, s * 0.1, -s * 0.38, s * 0.35, -s * 0.1);
    cairo_curve_to(cr, s * 0.5, 0, s * 0.45, s * 0.35, s * 0.1, s * 0.35);
    cairo_curve_to(cr, -s * 0.3, s * 0.35, -s * 0.55, s * 0.25, -s * 0.55, 0);
    cairo_close_path(cr);
    p.shade(red);
    // Painted after the body, so the horns stand on the head with their bases visible at x = -0.32
    // s and -0.1 s.
    for (int i = 0; i < 2; ++i) { // horns
        double x = -s * 0.32 + i * s * 0.22;
        cairo_new_path(cr);
        cairo_move_to(cr, x, -s * 0.28);
        cairo_curve_to(cr, x - s * 0.05, -s * 0.45, x - s * 0.12, -s * 0.5, x - s * 0.16, -s * 0.58);
        cairo_curve_to(cr, x - s * 0.02, -s * 0.5, x + s * 0.08, -s * 0.42, x + s * 0.09, -s * 0.3);
        cairo_close_path(cr);
        p.shade(rgb(0xf0e2c0));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -s * 0.55, s * 0.05);
    // The upper mouth corner is fixed; the other two points sink with attack by 0.15 s and 0.1 s,
    // which opens the wedge.
    cairo_line_to(cr, -s * 0.1, s * (0.1 + 0.15 * f.attack));
    cairo_line_to(cr, -s * 0.5, s * (0.2 + 0.1 * f.attack));
    cairo_close_path(cr);
    p.fillOutlined(rgb(0x2a0508), Painter::lineOf(red));
    teethRow(p, -s * 0.5, -s * 0.15, s * 0.07, s * 0.06, 4, true);
    p.eye(-s * 0.3, -s * 0.12, s * 0.08, -0.7, 0);
    // A glow laid over the finished eye. At half opacity the pupil still shows through, and its
    // radius of 0.1 s reaches past the eye's 0.08 s to form a halo.
    p.set(rgb(0xffd21f).withAlpha(0.5));
    p.ellipse(-s * 0.3, -s * 0.12, s * 0.1, s * 0.1);
    cairo_fill(cr);
}

void drawGus(const Painter& p, double s, Frame f) {
    cairo_t* cr = p.cr();
    Colour body = rgb(0x6f8fb8);
    // Ranges from 0.15 to 1, so the mouth keeps a slit even with attack at 0. Lips, tongue and
    // teeth below all derive from it and must be changed together.
    double open = 0.15 + 0.85 * f.attack;
    for (int i = 0; i < 2; ++i) { // stubby fins
        cairo_new_path(cr);
        p.ellipse(s * (0.3 + i * 0.05), s * (-0.25 + i * 0.5), s * 0.14, s * 0.07);
        p.shade(body.darker(0.8));
    }
    p.ellipse(0, 0, s * 0.5, s * 0.45);
    p.shade(body);
    p.ellipse(-s * 0.1, s * 0.15, s * 0.32, s * 0.2);
    p.set(rgb(0xd7e2ee).withAlpha(0.7));
    cairo_fill(cr);
    // A mouth as wide as the body.
    cairo_new_path(cr);
    // The half-height grows from about 0.08 s to 0.3 s around a fixed centre.
    p.ellipse(-s * 0.2, s * 0.08, s * 0.28, s * (0.04 + 0.26 * open));
    p.fillOutlined(rgb(0x3a0a18), Painter::lineOf(body));
    // The tongue sinks and thickens as the mouth opens. At open = 1 it ends at 0.3 s, inside the
    // mouth's lower edge at 0.38 s.
    p.ellipse(-s * 0.2, s * (0.08 + 0.16 * open), s * 0.14, s * 0.06 * open);
    p.set(rgb(0xd0506a));
    cairo_fill(cr);
    // The row rises with the upper lip and stays a little below it: at open = 1 the teeth start at
    // -0.16 s and the lip is at -0.22 s.
    teethRow(p, -s * 0.42, s * 0.02, s * (0.08 - 0.24 * open), s * 0.06, 6, true);
    p.eye(-s * 0.15, -s * 0.25, s * 0.11, -0.5, 0.4);
    p.eye(s * 0.12, -s * 0.27, s * 0.1, -0.5, 0.4);
}

void drawDestructor(const Painter& p, double s, Frame f) {
    cairo_t* cr = p.cr();
    Colour steel = rgb(0x8a93a0);
    p.roundedRect(-s * 0.5, s * 0.12, s * 1.0, s * 0.26, s * 0.12); // treads
    p.shade(rgb(0x3b3f46));
    for (int i = 0; i < 6; ++i) {
        double x = -s * 0.4 + i * s * 0.16 + std::fmod(f.t, 1.0) * s * 0.16 * 0;
        p.ellipse(x, s * 0.25, s * 0.07, s * 0.07);
        // One full turn per cycle, so the spoke loops cleanly. The minus sign turns it
        // anticlockwise on screen, as wheels rolling to the left do.
        double a = -2 * M_PI * f.t;
        p.fillOutlined(rgb(0x6b7078), rgb(0x2a2d33));
        p.set(rgb(0x2a2d33));
        cairo_set_line_width(cr, s * 0.02);
        cairo_move_to(cr, x, s * 0.25);
        cairo_line_to(cr, x + std::cos(a) * s * 0.06, s * 0.25 + std::sin(a) * s * 0.06);
        cairo_stroke(cr);
    }
    p.roundedRect(-s * 0.42, -s * 0.2, s * 0.84, s * 0.34, s * 0.08); // hull
    p.shade(steel);
    p.roundedRect(-s * 0.2, -s * 0.42, s * 0.4, s * 0.26, s * 0.1); // turret
    p.shade(steel.lighter(0.1));
    // Attack pushes the cannon back toward the hull, by 0.05 s at most. It is painted after the
    // turret, so the overlap shows the barrel in front.
    double recoil = f.attack * s * 0.05;
    p.roundedRect(-s * 0.62 + recoil, -s * 0.36, s * 0.45, s * 0.12, s * 0.04); // cannon
    p.shade(rgb(0x5c636e));
    for (int i = 0; i < 4; ++i) {
        p.ellipse(-s * 0.32 + i * s * 0.21, -s * 0.03, s * 0.025, s * 0.025);
        p.set(rgb(0x3b3f46));
        cairo_fill(cr);
    }
    p.roundedRect(-s * 0.12, -s * 0.36, s * 0.2, s * 0.09, s * 0.04); // visor
    p.fillOutlined(rgb(0xff3b30), rgb(0x6a1010));
    p.ellipse(-s * 0.08 + 0.08 * s * wave(f.t), -s * 0.315, s * 0.03, s * 0.03);
    p.set(rgb(0xfff1a0));
    cairo_fill(cr);
}

void drawOctopus(const Painter& p, double s, Frame f) {
    cairo_t* cr = p.cr();
    Colour body = rgb(0xf07a2a);
    for (int i = 0; i < 6; ++i) {
        // Each arm lags its neighbour by one radian. The control points below take wave with
        // opposite signs, which bends the arm into an S instead of swinging it stiffly.
        double x = -s * 0.3 + i * s * 0.12, wave = std::sin(2 * M_PI * f.t + i) * s * 0.1;
        cairo_new_path(cr);
        cairo_move_to(cr, x - s * 0.05, s * 0.05);
        cairo_curve_to(cr, x + wave, s * 0.3, x - wave, s * 0.45, x + wave * 0.5 + s * 0.04, s * 0.6);
        cairo_curve_to(cr, x + s * 0.04 - wave, s * 0.4, x + s * 0.06 + wave, s * 0.25, x + s * 0.06,
                       s * 0.05);
        cairo_close_path(cr);
        p.shade(body.darker(0.9));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -s * 0.4, s * 0.1);
    // The body is painted over the arm roots, which start at y = 0.05 s.
    cairo_curve_to(cr, -s * 0.5, -s * 0.5, s * 0.4, -s * 0.65, s * 0.38, -s * 0.05);
    cairo_curve_to(cr, s * 0.3, s * 0.15, -s * 0.3, s * 0.2, -s * 0.4, s * 0.1);
    cairo_close_path(cr);
    p.shade(body);
    for (int i = 0; i < 4; ++i) {
        p.ellipse(s * (0.05 + 0.1 * i), -s * (0.35 - 0.05 * i), s * 0.04, s * 0.04);
        p.set(body.darker(0.75));
        cairo_fill(cr);
    }
    p.eye(-s * 0.25, -s * 0.12, s * 0.09, -0.8, 0.1);
    p.eye(-s * 0.05, -s * 0.14, s * 0.08, -0.8, 0.1);
    // Siphon, glowing when firing.
    p.roundedRect(-s * 0.58, -s * 0.02, s * 0.24, s * 0.1, s * 0.05);
    p.shade(body.darker(0.85));
    // The swimming value of attack moves between 0 and 0.3, so a faint glow also comes and goes
    // while it swims. Size and opacity both grow with attack: the radius is 0.08 s at 0.5 and 0.12
    // s at 1.
    if (f.attack > 0.05) {
        p.ellipse(-s * 0.6, s * 0.03, s * 0.08 * (0.5 + f.attack), s * 0.08 * (0.5 + f.attack));
        p.set(rgb(0x9ef0ff).withAlpha(0.5 + 0.5 * f.attack));
        cairo_fill(cr);
    }
}

void drawSquid(const Painter& p, double s, Frame f, bool resting) {
    cairo_t* cr = p.cr();
    Colour body = resting ? rgb(0xe889b8) : rgb(0x3f6fd8);
    // Taken once, before the loop, because the loop's own variable wave hides the function there.
    // Arms and mantle share this pulse and so move together.
    double pulse = wave(f.t);
    for (int i = 0; i < 5; ++i) { // arms trail to the right
        // Even and odd arms get opposite signs, so neighbours part and close.
        double y = -s * 0.16 + i * s * 0.08, wave = pulse * s * 0.06 * (i % 2 ? 1 : -1);
        cairo_new_path(cr);
        cairo_move_to(cr, s * 0.15, y - s * 0.03);
        cairo_curve_to(cr, s * 0.35, y + wave, s * 0.45, y - wave, s * (0.62 + 0.05 * pulse), y + wave);
        cairo_curve_to(cr, s * 0.45, y + s * 0.03 - wave, s * 0.35, y + s * 0.03 + wave, s * 0.15,
                       y + s * 0.03);
        cairo_close_path(cr);
        p.shade(body.darker(0.85));
    }
    cairo_new_path(cr); // mantle pointing forward
    cairo_move_to(cr, -s * 0.62, 0);
    // The upper edge here and the lower edge two curves on must use the same 0.28 + 0.03 * pulse,
    // or the mantle loses its symmetry about y = 0.
    cairo_curve_to(cr, -s * 0.45, -s * 0.12, -s * 0.1, -s * (0.28 + 0.03 * pulse), s * 0.2, -s * 0.22);
    cairo_curve_to(cr, s * 0.25, -s * 0.1, s * 0.25, s * 0.1, s * 0.2, s * 0.22);
    cairo_curve_to(cr, -s * 0.1, s * (0.28 + 0.03 * pulse), -s * 0.45, s * 0.12, -s * 0.62, 0);
    cairo_close_path(cr);
    p.shade(body);
    // Multiplying y by side mirrors the fin across the body's axis.
    for (int side = -1; side <= 1; side += 2) { // fins at the tip
        cairo_new_path(cr);
        cairo_move_to(cr, -s * 0.5, side * s * 0.05);
        cairo_line_to(cr, -s * 0.62, side * s * 0.22);
        cairo_line_to(cr, -s * 0.3, side * s * 0.14);
        cairo_close_path(cr);
        p.shade(body.lighter(0.1));
    }
    p.eye(s * 0.08, -s * 0.08, s * 0.09, -0.6, 0.2, resting ? 0.55 : 0);
    p.eye(s * 0.08, s * 0.1, s * 0.07, -0.6, 0.2, resting ? 0.55 : 0);
}

void drawBoss(const Painter& p, double s, Frame f) {
    cairo_t* cr = p.cr();
    Colour body = rgb(0x7a1d3a);
    for (int i = 0; i < 7; ++i) { // a crest of spikes
        double x = -s * 0.35 + i * s * 0.12;
        cairo_new_path(cr);
        cairo_move_to(cr, x - s * 0.06, -s * 0.25);
        cairo_line_to(cr, x + s * 0.02, -s * (0.52 + 0.04 * std::sin(2 * M_PI * f.t + i)));
        cairo_line_to(cr, x + s * 0.07, -s * 0.25);
        cairo_close_path(cr);
        p.shade(rgb(0xe0b040));
    }
    // The crest is already painted, so the body covers its lower ends. The beast's own spikes are
    // turned off, as the crest takes their place.
    drawBeast(p, s, body, rgb(0xe0b040), f, false);
    cairo_new_path(cr); // crown
    cairo_move_to(cr, -s * 0.2, -s * 0.36);
    // Each step adds a peak and the valley after it, 0.1 s further right: i = 0 gives a peak at x
    // = -0.15 s and a valley at -0.1 s. Even peaks are the taller ones. The last valley lands on x
    // = 0.3 s, where the closing side begins.
    for (int i = 0; i < 5; ++i) {
        cairo_line_to(cr, -s * 0.2 + s * 0.1 * (i + 0.5), -s * (i % 2 ? 0.5 : 0.56));
        cairo_line_to(cr, -s * 0.2 + s * 0.1 * (i + 1), -s * 0.42);
    }
    cairo_line_to(cr, s * 0.3, -s * 0.36);
    cairo_close_path(cr);
    p.shade(rgb(0xffd21f));
}

} // namespace

// Names are tested in order and the first match wins, so a drawing that carries two of them takes
// the earlier one. A name that matches none gets the green beast.
Canvas drawMonster(const Drawing& d) {
    Painter p(d.size.width, d.size.height);
    cairo_t* cr = p.cr();
    // The height caps the length so that a wide canvas does not make the monster too tall: 200 by
    // 100 gives min(200, 125) * 0.86 = 107.5.
    double s = std::min(d.size.width, int(d.size.height * 1.25)) * 0.86;
    p.setOutline(std::max(2.0, s / 60));
    Frame f{d.phase(), 0};
    bool attacking = d.has("eat") || d.has("firing");
    if (attacking)
        f.attack = std::sin(M_PI * std::pow(0.05 + 0.9 * d.progress(), 0.7)); // opens fast, closes slowly
    else if (d.count > 0)
        f.attack = 0.15 + 0.15 * wave(d.phase()); // a snapping jaw while it moves
    double facing = 1;
    if (d.has("turn") || d.has("turearound")) {
        // Goes from 1 through 0 to -1, which narrows the monster and then mirrors it. The width is
        // held at 0.14 or more because a scale of 0 cannot be inverted and would put the cairo
        // context into an error state.
        facing = std::cos(M_PI * d.progress());
        if (std::abs(facing) < 0.14)
            facing = facing < 0 ? -0.14 : 0.14;
    }
    // The origin must move before the scale, so that the squeeze happens about the centre of the
    // canvas.
    cairo_translate(cr, d.size.width / 2.0, d.size.height / 2.0);
    cairo_scale(cr, facing, 1);
    if (d.has("balrog"))
        drawBalrog(p, s, f);
    else if (d.has("gus"))
        drawGus(p, s, f);
    else if (d.has("destructor"))
        drawDestructor(p, s, f);
    else if (d.has("ulysses"))
        drawOctopus(p, s, f);
    else if (d.has("psychosquid"))
        drawSquid(p, s, f, d.has("rest") && !d.has("turningtorest"));
    else if (d.has("boss"))
        drawBoss(p, s, f);
    else if (d.has("smallsylv"))
        drawBeast(p, s * 0.75, rgb(0x8a4fd0), rgb(0xd0b0f0), f, true);
    else
        drawBeast(p, s, rgb(0x2f9e8a), rgb(0xb8e6a0), f, true);
    return p.finish();
}

} // namespace datapack
