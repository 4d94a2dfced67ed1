#!/usr/bin/env python3
"""Writes the input scripts of the time trial's, the challenge's and the help pages' end-to-end tests by playing the
game through the program.

The program is deterministic (fixed frame step, seeded chance), so a run with the script written so far
reaches the same state every time. Each step seeds a fresh data folder (seed_progress), runs the program
up to the current frame, reads the scene dump and adds the taps a player would make next.

Time trial: the time-trial button, tank 1's card, three of the four pets and continue on the pet picker,
then in the tank: taps on every monster (looking every few frames while one is on its way or in the
tank, none while the money is low, since a miss drops a pellet), food over hungry guppies, the coins,
one step of the time-trial egg, then up to two more pellets at a time, and a guppy while there
are fewer than three (two more for each upgrade); at time up it waits 20 s
under the dialog, taps its button, waits for the result screen to count and taps continue. The script
ends once the tank picker is back.

Help: the help button, next, next, previous and the menu button.

Challenge: the challenge button, tank 1's card, a pet, continue and yes on the pet picker; then tank 1
played by feeding and collecting only, up to 20 s after the first medium guppy shows the guppy on the
bar. The resumed challenge: from a saved challenge tank 1 (seed "challengetank"), the challenge
button, continue on its dialog, the guppies fed, an egg piece 8 s after that and 8 s after each piece, four in all; 5 s on the result
screen and its continue. The script ends once the tank picker is back.

    modes_input_gen.py PROGRAM SEEDER OUTPUT_DIR [--seed N] [--only-time-trial | --only-challenge]
"""
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scene_play  # noqa: E402
from scene_play import TOP_BAND, find_text, in_tank, nodes, screen_class, shown_buttons  # noqa: E402

STEP = 120  # frames between two looks at the screen
GUPPY_TAG = 100
EGG_TAG = 107
FOOD_COUNT_TAG = 102
# One pellet falls at a time, so a few guppies are all one look every two seconds keeps fed.
GUPPY_LIMIT = 3
MONSTERS = {"SmallSylv", "Sylvester", "Balrog", "Gus", "Destructor", "PsychoSquid", "Ulysses"}
FIGHT_STEP = 4  # frames between two looks while a monster is in the tank
WARNING = "Alien coming!"
COIN = re.compile(r"(coin|diamond|pearl|beetle|star|treasure)", re.I)


def run(program, seeder, kind, lines, frames, workdir, seed):
    return scene_play.run(program, lines, frames, workdir, seed, [seeder, kind])


def tap(lines, frame, n):
    lines.append(f"{frame} tap {n['x']:.1f} {n['y']:.1f}")


def button_framed(all_nodes, part):
    """The first shown button whose frame's name holds `part`; None when none does."""
    return next((n for n in shown_buttons(all_nodes) if part in (n.get("frame") or "")), None)


def first_card_button(all_nodes):
    """The button of the tank picker's first card."""
    card = next(n for n in all_nodes if n.get("class") == "TTTankPickerSprite")
    return next(n for n in nodes(card) if n["type"].startswith("MenuItem"))


def result_screen(all_nodes, frame, lines, marks, state):
    """The result screen, first looked at, is given 5 s (True: the caller looks again by then); then its
    continue is tapped once."""
    if "result" not in marks:
        marks["result"] = frame
        return True
    if "done" not in state:
        tap(lines, frame + 1, button_framed(all_nodes, "CotinueBtn"))
        state["done"] = frame
    return False


def money_of(all_nodes):
    # The bar's rightmost number: the food count's number stands left of it.
    bar = next((n for n in all_nodes if n.get("class") == "TopMenuPanel"), None)
    numbers = [n for n in (nodes(bar) if bar else []) if n["_shown"] and re.fullmatch(r"\d+", n.get("text") or "")]
    return int(max(numbers, key=lambda n: n["x"])["text"]) if numbers else 0


def plan_tank(all_nodes, frame, lines, state):
    height = 450
    guppies = [n for n in all_nodes if n["_shown"] and "gubiFish" in (n.get("frame") or "")
               and "dead" not in n["frame"]]
    coins = [n for n in all_nodes if n["_shown"] and COIN.search(n.get("frame") or "") and n["type"] == "Sprite"
             and in_tank(n, height)]
    bar = next((n for n in all_nodes if n.get("class") == "TopMenuPanel"), None)
    money = money_of(all_nodes)
    prices = []
    if bar:
        for n in nodes(bar):
            t = n.get("text") or ""
            if n["_shown"] and re.fullmatch(r"\$\d+", t):
                prices.append((int(t[1:]), n))
    t = frame + 1
    for c in coins:
        lines.append(f"{t} tap {c['x']:.1f} {c['y'] - 1:.1f}")
        t += 1
    fed = 0
    for g in guppies:
        if "hungry" in g["frame"] and money >= 5 and fed < 2 + state.get("food count", 0):
            lines.append(f"{t} tap {g['x']:.1f} {min(g['y'] + 20, height - TOP_BAND - 10):.1f}")
            t += 1
            fed += 1
            money -= 5
    # One step of the time-trial egg, then guppies while there are few.
    buttons = {n.get("tag"): n for n in shown_buttons(all_nodes)}
    # With money to spare: more pellets at a time, and more guppies to feed with them.
    upgrades = state.get("food count", 0)
    limit_now = GUPPY_LIMIT + 2 * upgrades
    for tag, limit in ((EGG_TAG, None), (FOOD_COUNT_TAG, None), (GUPPY_TAG, limit_now)):
        if tag == FOOD_COUNT_TAG and (upgrades >= 2 or not state.get("egg")):
            continue
        button = buttons.get(tag)
        if button is None or (tag == EGG_TAG and state.get("egg")):
            continue
        label = min(prices, key=lambda p: abs(p[1]["x"] - button["x"]), default=None)
        if label is None or abs(label[1]["x"] - button["x"]) > 40:
            continue
        price = label[0]
        if limit is not None and (len(guppies) >= limit or state.get("no guppies")):
            continue
        if money >= price + 60:
            tap(lines, t, button)
            t += 1
            money -= price
            if tag == EGG_TAG:
                state["egg"] = frame
            if tag == FOOD_COUNT_TAG:
                state["food count"] = upgrades + 1
    return money, len(guppies), len(coins)


def time_trial(program, seeder, workdir, seed):
    lines = []
    frame = 10
    state = {}
    marks = {}
    while frame < 60 * 60 * 8:
        root = run(program, seeder, "timetrial", lines, frame, workdir, seed)
        all_nodes = nodes(root)
        cls = screen_class(root)
        if cls != state.get("screen"):
            print(f"frame {frame}: {cls}", file=sys.stderr)
            state["screen"] = cls
        if cls == "MainMenuLayer" and "menu" not in state:
            tap(lines, frame + 1, find_text(all_nodes, "Time Trial"))
            state["menu"] = frame
        elif cls == "TimeTrialTankPickLayer" and "picker" not in state:
            tap(lines, frame + 1, first_card_button(all_nodes))
            state["picker"] = frame
        elif cls == "TimeTrialPetPickerLayer":
            cells = [n for n in all_nodes if n.get("class") == "PetPickerItemSprite"]
            if state.get("pets", 0) < 3:
                # Three of the four hatched pets: the egg brings the fourth.
                tap(lines, frame + 1, cells[state.get("pets", 0)])
                state["pets"] = state.get("pets", 0) + 1
            elif "continue" not in state:
                tap(lines, frame + 1, find_text(all_nodes, "Tap here to continue"))
                state["continue"] = frame
        elif cls == "TimeTrialTank1GameLayer":
            monsters = [m for m in all_nodes if m["_shown"] and m.get("class") in MONSTERS
                        and m.get("opacity", 255) == 255 and 0 < m["y"] < 450 - TOP_BAND]
            warning = next((n for n in all_nodes if n.get("text") == WARNING and n["_shown"]), None)
            if warning is not None and warning.get("opacity", 0) > 0:
                state["alert until"] = frame + 400
            if monsters:
                # Taps on every monster where it is now, looking again soon as it moves (a tap that
                # misses drops a pellet, so none while the money is low); the guppies are fed meanwhile.
                if money_of(all_nodes) >= 60:
                    for m in monsters:
                        for k in (1, 3):
                            lines.append(f"{frame + k} tap {m['x']:.1f} {m['y']:.1f}")
                if frame % 60 < FIGHT_STEP:
                    plan_tank(all_nodes, frame + 3, lines, {"egg": True, "no guppies": True})
                frame += FIGHT_STEP
                continue
            money, fish, coins = plan_tank(all_nodes, frame, lines, state)
            if frame < state.get("alert until", 0):
                # A monster is on its way: look often, to meet it as it comes in.
                frame += 20
                continue
            if frame % 1800 < STEP:
                print(f"frame {frame}: money {money} guppies {fish} coins {coins}", file=sys.stderr)
        elif cls == "TimeTrialGameTimeUpDialogLayer":
            if "dialog" not in marks:
                marks["dialog"] = frame
                frame += 20 * 60
                continue
            if "result" not in state:
                tap(lines, frame + 1, button_framed(all_nodes, "click-for-result"))
                state["result"] = frame
        elif cls == "BonusResultLayer":
            if result_screen(all_nodes, frame, lines, marks, state):
                frame += 5 * 60
                continue
        elif cls == "TimeTrialTankPickLayer" and "done" in state:
            marks["picker"] = frame
            break
        frame += STEP
    else:
        with open(os.path.join(workdir, "..", "time_trial_unfinished.txt"), "w") as f:
            f.write("\n".join(lines) + "\n")
        sys.exit("the tank picker was not reached again")
    header = [
        "# Taps of the time trial's end-to-end test, written by modes_input_gen.py.",
        f"# The egg is bought at frame {state.get('egg', 0)}.",
        f"# The time-up dialog shows from frame {marks['dialog']}.",
        f"# The result screen runs from frame {marks['result']}.",
        f"# The tank picker runs from frame {marks['picker']}.",
    ]
    return header, lines


def help_pages(program, seeder, workdir, seed):
    lines = []
    frame = 10
    marks = []
    taps = ["Help", "btn-next", "btn-next", "btn-previous", "menu-btn"]
    while taps:
        root = run(program, seeder, "timetrial", lines, frame, workdir, seed)
        all_nodes = nodes(root)
        marks.append((frame, screen_class(root)))
        what = taps.pop(0)
        if what == "Help":
            target = find_text(all_nodes, what)
        else:
            target = button_framed(all_nodes, what)
        tap(lines, frame + 1, target)
        frame += 60
    root = run(program, seeder, "timetrial", lines, frame, workdir, seed)
    marks.append((frame, screen_class(root)))
    header = ["# Taps of the help pages' end-to-end test, written by modes_input_gen.py.",
              "# Screens: " + " ".join(f"{f}:{c}" for f, c in marks) + "."]
    return header, lines


def challenge_from_picker(program, seeder, workdir, seed):
    lines = []
    frame = 10
    state = {}
    while frame < 60 * 60:
        root = run(program, seeder, "challenge", lines, frame, workdir, seed)
        all_nodes = nodes(root)
        cls = screen_class(root)
        if cls == "MainMenuLayer" and "menu" not in state:
            tap(lines, frame + 1, find_text(all_nodes, "Challenge"))
            state["menu"] = frame
        elif cls == "ChallengeModeTankPickerLayer" and "picker" not in state:
            tap(lines, frame + 1, first_card_button(all_nodes))
            state["picker"] = frame
        elif cls == "ChallengeModePetPickerLayer":
            yes = button_framed(all_nodes, "btn-yes")
            if "pet" not in state:
                tap(lines, frame + 1, next(n for n in all_nodes if n.get("class") == "PetPickerItemSprite"))
                state["pet"] = frame
            elif "continue" not in state:
                tap(lines, frame + 1, find_text(all_nodes, "Tap here to continue"))
                state["continue"] = frame
            elif yes is not None and "yes" not in state:
                # One pet of the three a tank takes: the picker asks, and the run starts anyway.
                tap(lines, frame + 1, yes)
                state["yes"] = frame
        elif cls == "ChallengeTank1GameLayer":
            state.setdefault("tank", frame)
            # Feeding and collecting only, nothing bought: the first medium guppy shows the guppy on
            # the bar, and its price is left to rise.
            plan_tank(all_nodes, frame, lines, {"egg": True, "no guppies": True, "food count": 2})
            bar = next((n for n in all_nodes if n.get("class") == "TopMenuPanel"), None)
            if "guppy" not in state and any(n["_shown"] and n.get("tag") == GUPPY_TAG for n in nodes(bar)):
                state["guppy"] = frame
            if "guppy" in state and frame >= state["guppy"] + 20 * 60:
                break
            frame += STEP
            continue
        frame += 30
    else:
        sys.exit("challenge tank 1 was not reached")
    header = [
        "# Taps of the challenge's end-to-end test, written by modes_input_gen.py.",
        f"# The first challenge tank runs from frame {state['tank']}.",
        f"# The guppy is on the bar at frame {state['guppy']}.",
    ]
    return header, lines


def challenge_resumed(program, seeder, workdir, seed):
    lines = []
    frame = 10
    state = {}
    pieces = []
    while frame < 60 * 60:
        root = run(program, seeder, "challengetank", lines, frame, workdir, seed)
        all_nodes = nodes(root)
        cls = screen_class(root)
        if cls == "MainMenuLayer" and "menu" not in state:
            tap(lines, frame + 1, find_text(all_nodes, "Challenge"))
            state["menu"] = frame
        elif cls == "ChallengeTank1GameLayer" and "tank" not in state:
            button = next((n for n in shown_buttons(all_nodes) if n.get("text") == "Continue"), None)
            if button is not None:
                # The saved tank asks first: continue where it was left.
                tap(lines, frame + 1, button)
                state["tank"] = frame + 1
        elif cls == "ChallengeTank1GameLayer":
            plan_tank(all_nodes, frame, lines, {"egg": True, "no guppies": True, "food count": 2})
            # An egg piece 8 s after entering and 8 s after each piece: the prices have risen once
            # since the 5 s hold ended.
            if frame >= state["tank"] + 480 * (len(pieces) + 1) and len(pieces) < 4:
                egg = next((n for n in shown_buttons(all_nodes) if n.get("tag") == EGG_TAG), None)
                if egg is not None:
                    tap(lines, frame + 1, egg)
                    pieces.append(frame + 1)
        elif cls == "BonusResultLayer":
            if result_screen(all_nodes, frame, lines, state, state):
                frame += 5 * 60
                continue
        elif cls == "ChallengeModeTankPickerLayer" and "done" in state:
            state["picker"] = frame
            break
        frame += 30
    else:
        sys.exit("the challenge's tank picker was not reached again")
    header = [
        "# Taps of the resumed challenge tank's end-to-end test, written by modes_input_gen.py.",
        f"# The saved tank is continued at frame {state['tank']}.",
        "# The egg pieces are bought at frames " + " ".join(str(p) for p in pieces) + ".",
        f"# The result screen runs from frame {state['result']}.",
        f"# The tank picker runs from frame {state['picker']}.",
    ]
    return header, lines


def main():
    program, seeder, outdir = sys.argv[1], sys.argv[2], sys.argv[3]
    seed = int(sys.argv[sys.argv.index("--seed") + 1]) if "--seed" in sys.argv else 1
    with tempfile.TemporaryDirectory() as workdir:
        plays = [("help_input.txt", help_pages), ("challenge_input.txt", challenge_from_picker),
                 ("challenge_resumed_input.txt", challenge_resumed), ("time_trial_input.txt", time_trial)]
        if "--only-challenge" in sys.argv:
            plays = plays[1:3]
        elif "--only-time-trial" in sys.argv:
            plays = plays[3:]
        for name, play in plays:
            header, lines = play(program, seeder, workdir, seed)
            with open(os.path.join(outdir, name), "w") as f:
                f.write("\n".join(header + lines) + "\n")
            print(f"{name}: {len(lines)} taps", file=sys.stderr)


if __name__ == "__main__":
    main()
