#!/usr/bin/env python3
"""Writes the input script of the adventure's end-to-end test by playing the game through the program.

The program is deterministic (fixed frame step, seeded chance), so a run with the script written so far
reaches the same state every time. Each step runs the program up to the current frame, reads the scene
dump, and adds the taps a player would make next: the adventure button, food over hungry guppies, the
coins in the tank, a guppy or an egg piece when the money covers it, the hatch screen's continue. The
script ends once level 1-2 is running.

    adventure_input_gen.py PROGRAM OUTPUT [--seed N]
"""
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_play import TOP_BAND, find_text, in_tank, nodes, run, screen_class  # noqa: E402

STEP = 120  # frames between two looks at the screen
GUPPY_TAG = 100
EGG_TAG = 107
COIN = re.compile(r"(coin|diamond|pearl|beetle|star|treasure)", re.I)


def plan_tank(all_nodes, frame, lines, state):
    height = 450
    guppies = [n for n in all_nodes if n["_shown"] and "gubiFish" in (n.get("frame") or "")
               and "dead" not in n["frame"]]
    coins = [n for n in all_nodes if n["_shown"] and COIN.search(n.get("frame") or "") and n["type"] == "Sprite"
             and in_tank(n, height)]
    bar = next((n for n in all_nodes if n.get("class") == "TopMenuPanel"), None)
    money = 0
    prices = []
    if bar:
        for n in nodes(bar):
            t = n.get("text") or ""
            if n["_shown"] and re.fullmatch(r"\d+", t):
                money = int(t)
            elif n["_shown"] and re.fullmatch(r"\$\d+", t):
                prices.append((int(t[1:]), n))
    t = frame + 1
    for c in coins:
        lines.append(f"{t} tap {c['x']:.1f} {c['y'] - 1:.1f}")
        t += 1
    fed = 0
    for g in guppies:
        if "hungry" in g["frame"] and money >= 5 and fed < 4:
            lines.append(f"{t} tap {g['x']:.1f} {min(g['y'] + 20, height - TOP_BAND - 10):.1f}")
            t += 1
            fed += 1
            money -= 5
    # The egg first, then more guppies while there are few.
    buttons = {n.get("tag"): n for n in all_nodes if n["type"].startswith("MenuItem") and n["_shown"]}
    for tag, limit in ((EGG_TAG, None), (GUPPY_TAG, 6)):
        button = buttons.get(tag)
        if button is None:
            continue
        label = min(prices, key=lambda p: abs(p[1]["x"] - button["x"]), default=None)
        if label is None or abs(label[1]["x"] - button["x"]) > 40:
            continue
        price = label[0]
        reserve = 0 if tag == EGG_TAG else 60
        if limit is not None and (len(guppies) >= limit or EGG_TAG in buttons):
            continue
        if money >= price + reserve:
            lines.append(f"{t} tap {button['x']:.1f} {button['y']:.1f}")
            t += 1
            money -= price
    if frame % 1200 < STEP:
        print(f"  prices {[p for p, _ in prices]}", file=sys.stderr)
    return money, len(guppies), len(coins)


def main():
    program, output = sys.argv[1], sys.argv[2]
    seed = int(sys.argv[sys.argv.index("--seed") + 1]) if "--seed" in sys.argv else 1
    lines = []
    frame = 10
    state = {}
    with tempfile.TemporaryDirectory() as workdir:
        while frame < 60 * 60 * 20:
            root = run(program, lines, frame, workdir, seed)
            top = root
            all_nodes = nodes(top)
            cls = screen_class(top)
            if cls == "MainMenuLayer" and not lines:
                adventure = find_text(all_nodes, "Adventure")
                lines.append(f"{frame + 1} tap {adventure['x']:.1f} {adventure['y']:.1f}")
                frame += 60
                continue
            if cls == "Tank11GameLayer":
                money, fish, coins = plan_tank(all_nodes, frame, lines, state)
                if frame % 1200 < STEP:
                    print(f"frame {frame}: money {money} guppies {fish} coins {coins}", file=sys.stderr)
            elif cls == "HatchPetLayer":
                tap = find_text(all_nodes, "Tap to continue")
                if tap is not None and not state.get("continued"):
                    lines.append(f"{frame + 1} tap {tap['x']:.1f} {tap['y']:.1f}")
                    state["continued"] = True
            elif cls == "Tank12GameLayer":
                break
            elif cls is None and "covered" not in root:
                pass
            frame += STEP
        else:
            sys.exit("level 1-2 was not reached")
    with open(output, "w") as f:
        f.write("# Taps of the adventure's end-to-end test, written by adventure_input_gen.py.\n")
        f.write(f"# Level 1-2 runs from frame {frame}.\n")
        f.write("\n".join(lines) + "\n")
    print(f"level 1-2 at frame {frame}, {len(lines)} taps", file=sys.stderr)


if __name__ == "__main__":
    main()
