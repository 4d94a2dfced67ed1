"""What the input-script generators share: one headless run of the program to a frame with the script
written so far, and readers of the scene dump it leaves.
"""
import json
import os
import subprocess

TOP_BAND = 85  # the purchase bar's height over the tank


def run(program, lines, frames, workdir, seed, seeder=None):
    """Runs the program headless for `frames` frames on the script `lines` from a fresh data folder, which
    the command `seeder` (its arguments before the folder) fills first when given, and returns the scene
    dump."""
    data = os.path.join(workdir, "data")
    if os.path.exists(data):
        subprocess.run(["rm", "-rf", data], check=True)
    if seeder:
        subprocess.run(seeder + [data], check=True, stderr=subprocess.DEVNULL)
    script = os.path.join(workdir, "in.txt")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    dump = os.path.join(workdir, "d.json")
    subprocess.run([program, "--headless", "--frames", str(frames), "--seed", str(seed), "--data-dir", data,
                    "--input", script, "--dump-scene", dump], check=True, stderr=subprocess.DEVNULL)
    with open(dump) as f:
        return json.load(f)


def nodes(root):
    """Every node under `root`, each marked `_shown` when it and all its parents are visible."""
    out = []

    def walk(n, shown):
        shown = shown and n.get("visible", True)
        n["_shown"] = shown
        out.append(n)
        for c in n.get("children", []):
            walk(c, shown)

    walk(root, True)
    return out


def screen_class(root):
    for c in root.get("children", []):
        if c.get("class"):
            return c["class"]
    return None


def find_text(all_nodes, text):
    for n in all_nodes:
        if n.get("text") == text and n["_shown"]:
            return n
    return None


def shown_buttons(all_nodes):
    return [n for n in all_nodes if n["type"].startswith("MenuItem") and n["_shown"]]


def in_tank(n, height):
    return 5 < n["y"] < height - TOP_BAND - 5 and 5 < n["x"] < 795
