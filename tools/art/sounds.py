#!/usr/bin/python3
"""Synthesises the sound effects and the music loop, and prints their measured levels.

A sound is a list of samples. Pitches are MIDI note numbers and times are seconds.
"""

import math
import random
import struct
import wave
from itertools import accumulate
from pathlib import Path

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
RATE = 32000

# Loudness is the RMS of a sound's loudest tenth of a second, in dB below full scale.
CUE = -18
HANDLING = -25  # Taps and cards are heard all the time, so they stay behind the cues.
BACKGROUND = -27
PEAK_LIMIT = -3

# Timbres: (frequency ratio, level, how much faster than the note it dies) per partial.
BELL = [(1, 1, 1), (2, 0.3, 1.6), (3, 0.1, 2.4), (4.2, 0.05, 4)]
MARIMBA = [(1, 1, 1), (4, 0.25, 4), (9.2, 0.04, 9)]
KEYS = [(1, 1, 1), (2, 0.4, 1.4), (3, 0.16, 2), (4, 0.07, 3)]
CLAY = [(1, 1, 1), (1.47, 0.6, 1.3), (2.09, 0.35, 1.8)]


def samples(seconds):
    return round(seconds * RATE)


def hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def faded(sound, attack=0.003, release=0.02):
    """Starts and ends at silence, since a step in the wave is heard as a pop."""
    rise, fall, last = samples(attack), samples(release), len(sound) - 1
    return [value * min(1, i / rise, (last - i) / fall) for i, value in enumerate(sound)]


def note(timbre, pitch, length, attack=0.004):
    """A struck note that dies away over its length."""
    sound = [0.0] * samples(length)
    for ratio, level, damping in timbre:
        step = math.tau * hertz(pitch) * ratio / RATE
        decay = -5 * damping / len(sound)
        if step < math.pi:  # Anything higher would alias.
            sound = [v + level * math.sin(step * i) * math.exp(decay * i) for i, v in enumerate(sound)]
    return faded(sound, attack, length / 5)


def glide(start, end, length):
    """A dying sine that slides between two pitches."""
    count = samples(length)
    steps = (math.tau * hertz(start + (end - start) * i / count) / RATE for i in range(count))
    return faded([math.sin(phase) * math.exp(-4 * i / count) for i, phase in enumerate(accumulate(steps))])


def swish(start, end, length, attack):
    """Noise through a band-pass filter whose centre slides between two pitches."""
    chance, count = random.Random(start), samples(length)
    sound, low, band = [], 0.0, 0.0
    for i in range(count):
        tuning = 2 * math.sin(math.pi * hertz(start + (end - start) * i / count) / RATE)
        low += tuning * band
        band += tuning * (chance.uniform(-1, 1) - low - 0.8 * band)
        sound.append(band * (1 - i / count) ** 2)
    return faded(sound, attack)


def mix(parts):
    """Adds up (start time, gain, sound) parts."""
    total = []
    for start, gain, sound in parts:
        offset = samples(start)
        total += [0.0] * (offset + len(sound) - len(total))
        for i, value in enumerate(sound, offset):
            total[i] += gain * value
    return total


def run(timbre, pitches, gap, length, start=0, gain=1):
    """The parts of notes struck one after another."""
    return [(start + i * gap, gain, note(timbre, pitch, length)) for i, pitch in enumerate(pitches)]


def room(parts):
    """Mixes the parts with a few faint echoes."""
    dry = mix(parts)
    return mix((delay, gain, dry) for delay, gain in [(0, 1), (0.061, 0.16), (0.113, 0.1), (0.187, 0.06)])


def chips():
    chance = random.Random(2)
    return mix(
        (i * 0.055 + chance.uniform(0, 0.02), chance.uniform(0.5, 1), note(CLAY, chance.uniform(94, 101), 0.09, 0.001))
        for i in range(12)
    )


def wheel():
    """A tick for each peg that passes while the wheel brakes evenly."""
    pegs, spin = 56, 6.3
    return mix(
        (spin * (1 - math.sqrt(1 - peg / pegs)), 1, note(CLAY, 83 - 4 * peg / pegs + peg % 2, 0.05, 0.001))
        for peg in range(pegs)
    )


def music():
    """Eight bars of keys, bass and marimba at 96 beats a minute."""
    beat = 60 / 96
    # (bass, chord, melody as {beat: pitch}) per bar.
    bars = [
        (48, (60, 64, 67, 71), {0: 76, 1.5: 79, 2.5: 76, 3: 74}),
        (45, (60, 64, 67, 69), {0: 72, 2.5: 69, 3: 72}),
        (50, (60, 62, 65, 69), {0: 74, 1.5: 77, 2.5: 76, 3: 74}),
        (43, (59, 62, 65, 69), {0: 71, 2: 67}),
        (52, (59, 62, 64, 67), {0: 76, 1.5: 79, 2.5: 83, 3: 79}),
        (45, (60, 64, 67, 69), {0: 81, 1.5: 76, 3: 72}),
        (41, (57, 60, 64, 65), {0: 77, 1.5: 76, 2.5: 72, 3: 69}),
        (43, (59, 62, 65, 67), {0: 74, 2.5: 71, 3: 74}),
    ]
    brush = swish(104, 100, 0.09, 0.01)
    parts = []
    for bar, (bass, chord, melody) in enumerate(bars):
        start = bar * 4 * beat
        parts += run(KEYS, (bass, bass + 7), 2 * beat, 2.2, start, 0.55)
        parts += run(KEYS, chord, 0.018, 3.2, start, 0.2)
        parts += run(KEYS, chord, 0.012, 2.2, start + 2.5 * beat, 0.13)
        parts += [(start + at * beat, 0.42, note(MARIMBA, pitch, 1.3)) for at, pitch in melody.items()]
        parts += [(start + (at + 0.5) * beat, 0.06, brush) for at in range(4)]
    # What still rings after the last bar is folded into the first, so the loop has no seam.
    sound, length = room(parts), samples(len(bars) * 4 * beat)
    return mix([(0, 1, sound[:length]), (0, 1, sound[length:])])


def compose():
    """Every sound by file name, with its loudness. All tunes are in C, like the music."""
    return {
        "click": (HANDLING, mix([(0, 1, glide(84, 74, 0.06)), (0, 0.25, note(CLAY, 96, 0.025, 0.001))])),
        "turn": (CUE, room(run(BELL, (79, 84), 0.12, 0.6))),
        "chips": (CUE - 3, chips()),  # The ear is keenest at this pitch.
        "win": (CUE, room(run(KEYS, (67, 72, 76, 79), 0.12, 0.5)
                          + run(KEYS, (60, 72, 76, 79, 84), 0.015, 1.6, start=0.56, gain=0.6)
                          + run(BELL, (88, 91, 96), 0.1, 0.9, start=0.8, gain=0.3))),
        "badge": (CUE, room(run(BELL, (76, 79, 84, 88), 0.06, 0.9))),
        "wheel": (CUE - 3, wheel()),
        "level-up": (CUE, room(run(MARIMBA, (60, 64, 67, 72, 76, 79, 84), 0.07, 0.4)
                               + run(BELL, (84, 88, 91), 0.02, 1.2, start=0.52, gain=0.6))),
        "play-again": (CUE, room(run(MARIMBA, (76, 76, 81), 0.08, 0.25))),
        "join": (CUE, room(run(MARIMBA, (67, 74), 0.11, 0.4))),
        "boot": (CUE - 3, mix(run(CLAY, (91, 95, 93), 0.07, 0.1) + [(0, 0.7, glide(57, 48, 0.14))])),
        "request": (CUE, room(run(BELL, (88, 84, 91), 0.13, 0.6))),
        "lose": (CUE, room(run(KEYS, (69, 67, 64), 0.24, 0.7)
                           + run(KEYS, (45, 57, 60), 0.02, 1.4, start=0.74, gain=0.6))),
        "deal": (HANDLING, swish(96, 106, 0.11, 0.015)),
        "throw": (HANDLING, mix([(0, 1, swish(88, 103, 0.2, 0.06)), (0.13, 0.3, glide(60, 48, 0.07))])),
        "burst": (CUE, room([(0, 1, glide(62, 38, 0.3)), (0, 1.2, swish(102, 76, 0.4, 0.004))]
                            + run(BELL, (91, 96, 88, 100), 0.05, 0.35, start=0.06, gain=0.14))),
        "music": (BACKGROUND, music()),
    }


def loudness(sound):
    window = samples(0.1)
    energy = [0, *accumulate(value * value for value in sound + [0.0] * window)]
    return 10 * math.log10(max(end - start for start, end in zip(energy, energy[window:])) / window)


def peak(sound):
    return 20 * math.log10(max(map(abs, sound)))


def levelled(sound, target):
    gain = 10 ** (min(target - loudness(sound), PEAK_LIMIT - peak(sound)) / 20)
    return [gain * value for value in sound]


def save(name, sound):
    with wave.open(str(SOUNDS / f"{name}.wav"), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(value * 32767) for value in sound)))


def main():
    SOUNDS.mkdir(parents=True, exist_ok=True)
    for name, (target, raw) in compose().items():
        sound = levelled(raw, target)
        save(name, sound)
        print(f"{name:<11}{len(sound) / RATE:6.2f} s  loudness {loudness(sound):5.1f} dB  peak {peak(sound):5.1f} dB")


if __name__ == "__main__":
    main()
