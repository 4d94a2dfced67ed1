#!/usr/bin/env python3
"""Writes the input scripts of the shell-paying ends' end-to-end test by playing them through the program.

Each run starts from a data folder that seed_progress fills (the saved progress of ProgressSeeds.h) and
is deterministic (fixed frame step, seed 1), so a run with the script written so far reaches the same
state every time. Each step runs the program up to the current frame, reads the scene dump and adds the
taps a player would make next, at the positions the dump reports.

  bonus_round_input.txt  the main menu's Adventure button resumes the bonus round of tank 1; every shell
                         on screen is tapped; on the result screen, once the count-ups have finished, the
                         buy button, the dialog's yes, then continue.
  boss_tank_input.txt    the Adventure button opens the final boss tank; the boss and every monster are
                         tapped until none is left; then the egg.

Each script's header names the frames the test reads its checks at.

    shell_ends_input_gen.py PROGRAM SEED_PROGRAM OUTDIR
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scene_play as play  # noqa: E402
from scene_play import TOP_BAND  # noqa: E402

SEED = 1
BOSS_EGG_TAG = 108
MONSTERS = {"MonsterBoss", "SmallSylv", "Sylvester", "Balrog", "Gus", "Destructor", "PsychoSquid", "Ulysses"}


class Player:
    def __init__(self, program, seeder, progress, workdir):
        self.program, self.seeder, self.progress, self.workdir = program, seeder, progress, workdir

    def run(self, lines, frames):
        root = play.run(self.program, lines, frames, self.workdir, SEED, [self.seeder, self.progress])
        return root, play.nodes(root)


def tap(frame, x, y):
    return f"{frame} tap {x:.1f} {y:.1f}"


def shown_of_class(all_nodes, classes):
    return [n for n in all_nodes if n["_shown"] and n.get("class") in classes]


def button_with_frame(all_nodes, frame):
    for n in all_nodes:
        if n["_shown"] and n["type"].startswith("MenuItem") and n.get("frame") == frame:
            return n
    return None


def adventure_button(player):
    _, all_nodes = player.run([], 3)
    label = play.find_text(all_nodes, "Adventure")
    return tap(5, label["x"], label["y"])


def bonus_round(player):
    lines = [adventure_button(player)]
    marks = {}
    frame = 30
    while frame < 60 * 60:
        root, all_nodes = player.run(lines, frame)
        cls = play.screen_class(root)
        if cls == "BonusRoundGameLayer":
            marks["round"] = frame
            t = frame + 1
            for shell in shown_of_class(all_nodes, {"Shell"}):
                # Falling ones only, above the bottom edge; each tapped where it will be one frame on.
                if 20 < shell["y"] < 450 - TOP_BAND and shell.get("opacity", 255) > 0:
                    lines.append(tap(t, shell["x"], shell["y"] - 2))
            frame += 6
            continue
        if cls == "BonusResultLayer":
            marks.setdefault("result", frame)
            if "bought" not in marks:
                yes = button_with_frame(all_nodes, "images/btn-yes-en-normal.png")
                buy = button_with_frame(all_nodes, "images/btn-buybonuspet-normal.png")
                if yes is not None:
                    lines.append(tap(frame + 1, yes["x"], yes["y"]))
                    marks["bought"] = frame + 1
                elif buy is not None and frame - marks["result"] >= 240 and "buy" not in marks:
                    # The count-ups have finished by then.
                    marks["counted"] = frame
                    lines.append(tap(frame + 1, buy["x"], buy["y"]))
                    marks["buy"] = frame + 1
            elif "continue" not in marks and frame - marks["bought"] >= 120:
                marks["shown bought"] = frame
                label = play.find_text(all_nodes, "Tap to continue")
                lines.append(tap(frame + 1, label["x"], label["y"]))
                marks["continue"] = frame + 1
            frame += 30
            continue
        if cls == "AdventurePetPickerLayer" and "continue" in marks:
            marks["picker"] = frame
            break
        frame += 10
    else:
        sys.exit(f"the bonus round's result and the pet picker were not reached: {marks}")
    header = [
        "# Taps of the bonus round's end-to-end run, written by shell_ends_input_gen.py.",
        f"# The round's barrel holds all its money at frame {marks['round']}.",
        f"# The result screen shows its count-ups finished at frame {marks['counted']}.",
        f"# Bought at frame {marks['bought']}; the bought pet shows at frame {marks['shown bought']}.",
        f"# The pet picker runs from frame {marks['picker']}.",
    ]
    print(f"bonus round: {marks}, {len(lines)} taps", file=sys.stderr)
    return header + lines


def boss_tank(player):
    lines = [adventure_button(player)]
    marks = {}
    frame = 30
    while frame < 60 * 120:
        root, all_nodes = player.run(lines, frame)
        cls = play.screen_class(root)
        if cls == "FinalBossGameLayer":
            monsters = [m for m in shown_of_class(all_nodes, MONSTERS)
                        if m.get("opacity", 255) == 255 and 0 < m["y"] < 450 - TOP_BAND]
            if any(m["class"] == "MonsterBoss" for m in monsters):
                marks.setdefault("boss", frame)
            for m in monsters:
                for k in range(1, 4 if m["class"] == "MonsterBoss" else 3):
                    lines.append(tap(frame + k, m["x"], m["y"]))
            egg = next((n for n in all_nodes if n["_shown"] and n.get("tag") == BOSS_EGG_TAG and
                        n["type"].startswith("MenuItem")), None)
            if egg is not None and not monsters and "egg" not in marks:
                marks["before egg"] = frame
                lines.append(tap(frame + 1, egg["x"], egg["y"]))
                marks["egg"] = frame + 1
            frame += 4
            continue
        if cls == "HatchPetLayer" and "egg" in marks:
            marks["hatch"] = frame
            break
        frame += 10
    else:
        sys.exit(f"the boss tank's egg was not reached: {marks}")
    header = [
        "# Taps of the boss tank's end-to-end run, written by shell_ends_input_gen.py.",
        f"# The boss is in the tank at frame {marks['boss']}.",
        f"# No monster is left and the egg shows at frame {marks['before egg']}.",
        f"# The hatch screen runs from frame {marks['hatch']}.",
    ]
    print(f"boss tank: {marks}, {len(lines)} taps", file=sys.stderr)
    return header + lines


def main():
    program, seeder, outdir = sys.argv[1], sys.argv[2], sys.argv[3]
    with tempfile.TemporaryDirectory() as workdir:
        for name, progress, play in (("bonus_round_input.txt", "bonus", bonus_round),
                                     ("boss_tank_input.txt", "boss", boss_tank)):
            if len(sys.argv) > 4 and progress not in sys.argv[4:]:
                continue
            lines = play(Player(program, seeder, progress, workdir))
            with open(os.path.join(outdir, name), "w") as f:
                f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
