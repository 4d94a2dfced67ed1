#!/usr/bin/env python3
"""Takes the README's screenshots with the headless game: the main menu, a tank in play, a monster fight and
the hatch screen.

The adventure's end-to-end script (tests/e2e/adventure_road_input.txt) plays level 1-1 to the hatch screen
and level 1-2; for the fight this script plays on in level 1-2 the way that script's generator does (food
over hungry guppies, coins, guppies) until a monster is in the tank, taps it and takes the picture.

    screenshots.py PROGRAM OUTDIR
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
ROAD = os.path.join(ROOT, "tests", "e2e", "adventure_road_input.txt")
SEED = 1

sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
import adventure_input_gen as road  # noqa: E402


def shoot(program, lines, frames, png, workdir):
    script = os.path.join(workdir, "shot.txt")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    data = os.path.join(workdir, "shot-data")
    subprocess.run(["rm", "-rf", data], check=True)
    subprocess.run([program, "--headless", "--frames", str(frames), "--seed", str(SEED), "--data-dir", data,
                    "--input", script, "--screenshot", png], check=True, stderr=subprocess.DEVNULL)
    print(f"{png}: frame {frames}", file=sys.stderr)


def monster_fight(program, lines, start, workdir):
    """Plays level 1-2 on from `start` until a monster shows; returns the taps and the frame to shoot."""
    lines = list(lines)
    frame = start
    while frame < start + 60 * 60 * 4:
        root = road.run(program, lines, frame, workdir, SEED)
        all_nodes = road.nodes(root)
        monsters = [n for n in all_nodes if n["_shown"] and n["type"] == "Sprite" and
                    any(k in (n.get("frame") or "") for k in ("Sylvester", "monster", "balrog", "gus"))]
        if monsters and road.in_tank(monsters[0], 450):
            m = monsters[0]
            for k in range(6):
                lines.append(f"{frame + 1 + 4 * k} tap {m['x']:.1f} {m['y']:.1f}")
            return lines, frame + 18
        if road.screen_class(root) == "Tank12GameLayer":
            road.plan_tank(all_nodes, frame, lines, {})
        frame += road.STEP
    sys.exit("no monster came")


def main():
    program, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    with open(ROAD) as f:
        taps = [l.strip() for l in f if l.strip() and not l.startswith("#")]
    level2 = int(open(ROAD).read().split("Level 1-2 runs from frame ")[1].split(".")[0])
    with tempfile.TemporaryDirectory() as workdir:
        shoot(program, [], 40, os.path.join(out, "main-menu.png"), workdir)
        # A handful of pellets dropped just before the picture, so that food shows beside the coins.
        pellets = [f"{4418 + k} tap {x} {y}" for k, (x, y) in enumerate(((300, 300), (430, 320), (640, 290)))]
        shoot(program, sorted(taps + pellets, key=lambda l: int(l.split()[0])), 4440,
              os.path.join(out, "tank.png"), workdir)
        shoot(program, taps, 10000, os.path.join(out, "hatch.png"), workdir)
        fight, frame = monster_fight(program, taps, level2 + 60, workdir)
        shoot(program, fight, frame, os.path.join(out, "monster-fight.png"), workdir)


if __name__ == "__main__":
    main()
