"""Reading the player's `--stats` files, for bench/run and bench/motion-frames."""
from pathlib import Path

# A frame is steady when nothing was tapped and no scene switched for this many frames.
STEADY_AFTER = 30


def read_stats(path):
    """The frames of a --stats file."""
    frames = []
    for line in Path(path).read_text().splitlines():
        if line.startswith("#"):
            continue
        f = line.split(" ", 13)
        frames.append({
            "frame": int(f[0]), "start": int(f[1]), "end": int(f[2]), "draw": int(f[3]), "painted": f[4] == "1",
            "items": int(f[5]), "pixels": float(f[6]), "allocs": int(f[9]), "tapped": f[10] == "1",
            "prepare": int(f[11]), "paint": int(f[12]), "scene": f[13],
        })
    return frames


def read_stages(path):
    """When each stage of the start ended, from a --stats file's "# stage NAME NS" lines."""
    return {f[2]: int(f[3]) for f in (l.split() for l in Path(path).read_text().splitlines()) if f[:2] == ["#", "stage"]}


def steady(frames):
    """Frames with no tap and no scene switch in the STEADY_AFTER frames before them."""
    out, quiet = [], 0
    for i, f in enumerate(frames):
        switched = i > 0 and f["scene"] != frames[i - 1]["scene"]
        quiet = 0 if (f["tapped"] or switched) else quiet + 1
        if quiet > STEADY_AFTER:
            out.append(f)
    return out
