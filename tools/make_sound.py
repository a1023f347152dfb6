#!/usr/bin/env python3
"""Synthesizes the game's music and sound effects and encodes them to OGG.

Two gentle looping tunes (rendered on a circular buffer, so every note tail that runs
past the end comes back in at the start and the loop has no seam), a soft button pop
and a short award jingle. Mono, 22050 Hz. Needs `oggenc` (vorbis-tools).

Usage: python3 -m tools.make_sound   (or tools.make_content for art and sound)
"""

import math
import random
import shutil
import struct
import subprocess
import tempfile
import wave
from pathlib import Path

from .paths import RESOURCES

RATE = 22050


def freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12.0)


def add_note(buf, start, midi, dur, amp, timbre, loop=True):
    """Adds one note at sample `start`; `timbre` is (harmonic amplitudes, attack s, decay s)."""
    harmonics, attack, decay = timbre
    f = freq(midi)
    n = int((dur + decay * 3) * RATE)
    release_at = dur * RATE
    size = len(buf)
    w = 2 * math.pi * f / RATE
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-t / decay)
        if i > release_at:  # let go of the key: a quick but soft release
            env *= math.exp(-(i - release_at) / (0.08 * RATE))
        if env < 1e-4 and i > attack * RATE:
            break
        s = 0.0
        for k, h in enumerate(harmonics, 1):
            s += h * math.sin(w * k * i)
        j = start + i
        if loop:
            buf[j % size] += amp * env * s
        elif j < size:
            buf[j] += amp * env * s


BELL = ([1.0, 0.25, 0.08], 0.006, 0.45)      # music-box like melody voice
FLUTE = ([1.0, 0.12, 0.05], 0.035, 0.6)      # rounder melody voice
BASS = ([1.0, 0.3], 0.02, 0.7)
PAD = ([1.0, 0.05], 0.05, 0.35)


def render_tune(bpm, bar_eighths, bars, melody, chords, voice, seconds_check=None):
    """melody: list of bars, each a list of (midi or None, eighths); chords: list of (root midi, triad midis)."""
    eighth = 60.0 / bpm / 2
    total = int(round(bars * bar_eighths * eighth * RATE))
    buf = [0.0] * total
    for b in range(bars):
        t = b * bar_eighths
        for midi, length in melody[b]:
            if midi is not None:
                add_note(buf, int(t * eighth * RATE), midi, length * eighth * 0.9, 0.30, voice)
            t += length
        root, triad = chords[b]
        add_note(buf, int(b * bar_eighths * eighth * RATE), root, bar_eighths * eighth * 0.45, 0.26, BASS)
        if bar_eighths == 8:
            add_note(buf, int((b * 8 + 4) * eighth * RATE), root + 7, 4 * eighth * 0.45, 0.20, BASS)
            offs = (2, 6)
        else:
            offs = (2, 4)
        for o in offs:
            for m in triad:
                add_note(buf, int((b * bar_eighths + o) * eighth * RATE), m, eighth * 1.2, 0.06, PAD)
    return buf


def tune_hub():
    """C major pentatonic, 4/4, a sunny walk."""
    C, Am, F, G = (48, (60, 64, 67)), (45, (57, 60, 64)), (41, (57, 60, 65)), (43, (59, 62, 67))
    mel = [
        [(76, 2), (79, 2), (81, 2), (79, 2)],
        [(76, 2), (72, 2), (74, 4)],
        [(72, 2), (74, 2), (76, 2), (79, 2)],
        [(74, 3), (76, 1), (74, 4)],
        [(76, 2), (79, 2), (84, 2), (81, 2)],
        [(79, 2), (76, 2), (81, 4)],
        [(79, 2), (76, 2), (74, 2), (72, 2)],
        [(72, 6), (None, 2)],
    ]
    return render_tune(128, 8, 8, mel, [C, Am, F, G, C, Am, F, C], BELL)


def tune_egg():
    """F major pentatonic, a slow waltz."""
    F, Dm, Bb, C = (41, (57, 60, 65)), (38, (57, 62, 65)), (46, (58, 62, 65)), (36, (55, 60, 64))
    mel = [
        [(69, 2), (72, 2), (74, 2)],
        [(74, 4), (72, 2)],
        [(74, 2), (77, 2), (74, 2)],
        [(72, 4), (67, 2)],
        [(69, 2), (72, 2), (77, 2)],
        [(74, 3), (72, 1), (69, 2)],
        [(67, 2), (69, 2), (72, 2)],
        [(65, 6)],
    ]
    return render_tune(108, 6, 8, mel, [F, Dm, Bb, C, F, Dm, C, F], FLUTE)


def button_pop():
    """A soft bubble pop: a short falling sine with a quick decay."""
    n = int(0.12 * RATE)
    rnd = random.Random(5)
    buf = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 520 + 700 * math.exp(-t / 0.025)
        phase += 2 * math.pi * f / RATE
        env = min(1.0, t / 0.002) * math.exp(-t / 0.03)
        buf[i] = 0.55 * env * math.sin(phase) + 0.03 * env * (rnd.random() * 2 - 1) * math.exp(-t / 0.004)
    return buf


def award_jingle():
    """Rising arpeggio into a bright chord with a little sparkle."""
    n = int(1.7 * RATE)
    buf = [0.0] * n
    bell = ([1.0, 0.3, 0.1], 0.004, 0.35)
    for k, m in enumerate((72, 76, 79, 84)):
        add_note(buf, int(k * 0.11 * RATE), m, 0.1, 0.28, bell, loop=False)
    chord_at = int(0.48 * RATE)
    for m in (72, 76, 79, 84):
        add_note(buf, chord_at, m, 0.8, 0.14, ([1.0, 0.2, 0.05], 0.01, 0.5), loop=False)
    add_note(buf, chord_at, 48, 0.8, 0.2, BASS, loop=False)
    for k, m in enumerate((88, 91, 96, 91, 96)):
        add_note(buf, chord_at + int((0.06 + k * 0.09) * RATE), m, 0.05, 0.07, ([1.0], 0.002, 0.12), loop=False)
    # fade the very end to silence
    fade = int(0.15 * RATE)
    for i in range(fade):
        buf[n - fade + i] *= 1 - i / fade
    return buf


def normalise(buf, peak):
    top = max(abs(x) for x in buf) or 1.0
    return [x * peak / top for x in buf]


def write_ogg(res_path, buf, serial, resources):
    out = resources / f"{res_path}.ogg"
    out.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = Path(tmp) / "clip.wav"
        with wave.open(str(wav), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, x)) * 32767)) for x in buf))
        subprocess.run(["oggenc", "-Q", "-q", "1", "-s", str(serial), "-o", str(out), str(wav)], check=True)
    return out


CLIPS = [
    ("Pastelle/AudioClips/Falling In Love", lambda: normalise(tune_hub(), 0.5),
     "hub music: C major pentatonic tune, bell voice, soft bass, loops seamlessly (15 s)"),
    ("Pastelle/AudioClips/Button", lambda: normalise(button_pop(), 0.45), "click: soft bubble pop (0.12 s)"),
    ("ORI-Tovarin/Audio/Falling In Love", lambda: normalise(tune_egg(), 0.5),
     "egg game music: F major pentatonic waltz, flute-like voice, loops seamlessly (13.3 s)"),
    ("ORI-Tovarin/Audio/颁奖音效", lambda: normalise(award_jingle(), 0.55), "award jingle: arpeggio and sparkling chord (1.7 s)"),
]


def make(resources=RESOURCES):
    """Writes every clip under `resources`; returns their (resource path, description)."""
    if shutil.which("oggenc") is None:
        raise SystemExit("oggenc is missing: apt-get install vorbis-tools")
    made = []
    for serial, (res, fn, desc) in enumerate(CLIPS, 1):
        write_ogg(res, fn(), serial, resources)
        made.append((res, desc))
    return made


if __name__ == "__main__":
    for res, _ in make():
        print(res)
