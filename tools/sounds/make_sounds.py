#!/usr/bin/env python3
"""Synthesises the race sounds (assets/Sounds/Car, Race and Loader) as 16-bit mono WAV files.

    make_sounds.py [ROOT]            writes every sound
    make_sounds.py --check [ROOT]    exits 1 when a committed sound differs from what it makes,
                                     or is one it does not make

Everything is computed from fixed formulas and one seeded noise generator, so the output is the
same on every run. Loops hold a whole number of cycles of every tone in them, and their noise is
filtered round the loop, so the end joins the start without a click.
"""
import io
import math
import os
import struct
import sys
import wave

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import generated_files  # noqa: E402

RATE = 22050
FOLDERS = ["Car", "Race", "Loader"]


class Noise:
    """A small linear congruential generator: the same numbers everywhere."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0

    def block(self, n):
        return [self.next() for _ in range(n)]


def frames(seconds):
    return int(round(seconds * RATE))


def lowpass_loop(samples, alpha):
    """One-pole low-pass run twice round the loop, so its state at the start is the end's."""
    out = [0.0] * len(samples)
    y = 0.0
    for _ in range(2):
        for i, x in enumerate(samples):
            y += alpha * (x - y)
            out[i] = y
    return out


def lowpass(samples, alpha):
    out = []
    y = 0.0
    for x in samples:
        y += alpha * (x - y)
        out.append(y)
    return out


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def tone(t, freq, harmonics):
    return sum(a * math.sin(2 * math.pi * freq * k * t) for k, a in harmonics)


def engine_loop(base, firing, seed, seconds=0.5):
    """An engine at a steady speed: a harmonic drone pulsed by the cylinders' firing, with a
    little filtered roughness. `base` and `firing` times `seconds` are whole numbers."""
    n = frames(seconds)
    rough = lowpass_loop(Noise(seed).block(n), 0.08)
    harmonics = [(1, 1.0), (2, 0.6), (3, 0.35), (4, 0.2), (6, 0.1)]
    out = []
    for i in range(n):
        t = i / RATE
        pulse = 0.65 + 0.35 * math.sin(2 * math.pi * firing * t)
        out.append(tone(t, base, harmonics) * pulse + rough[i] * 1.5)
    return normalise(out, 0.8)


def skid_loop(seconds=0.5):
    """Tyre squeal: a wavering tone over hiss."""
    n = frames(seconds)
    hiss = lowpass_loop(Noise(11).block(n), 0.35)
    out = []
    for i in range(n):
        t = i / RATE
        phase = 2 * math.pi * 880 * t + 3.0 * math.sin(2 * math.pi * 8 * t)
        out.append(0.6 * math.sin(phase) + 0.25 * math.sin(2 * phase) + hiss[i] * 1.2)
    return normalise(out, 0.7)


def brake_loop(seconds=0.5):
    """Pads on discs: a thin high squeal with a rub."""
    n = frames(seconds)
    rub = lowpass_loop(Noise(23).block(n), 0.2)
    out = []
    for i in range(n):
        t = i / RATE
        phase = 2 * math.pi * 1480 * t + 1.5 * math.sin(2 * math.pi * 6 * t)
        out.append(0.4 * math.sin(phase) + rub[i] * 1.5)
    return normalise(out, 0.6)


def crash(seconds, seed, alpha, thump, partials):
    """An impact: a noise burst through a low-pass of `alpha`, a falling thump and ringing
    metal partials, all decaying."""
    n = frames(seconds)
    burst = lowpass(Noise(seed).block(n), alpha)
    out = []
    for i in range(n):
        t = i / RATE
        decay = math.exp(-t * 9.0)
        body = math.sin(2 * math.pi * thump * t * (1.0 - 0.4 * t)) * math.exp(-t * 14.0)
        ring = sum(a * math.sin(2 * math.pi * f * t) for f, a in partials) * math.exp(-t * 6.0)
        attack = min(1.0, t / 0.004)
        out.append(attack * (burst[i] * 3.0 * decay + body + ring))
    return fade_out(normalise(out, 0.9), 0.05)


def fade_out(samples, seconds):
    n = min(len(samples), frames(seconds))
    for k in range(n):
        samples[len(samples) - n + k] *= 1.0 - (k + 1) / n
    return samples


def fade_in(samples, seconds):
    n = min(len(samples), frames(seconds))
    for k in range(n):
        samples[k] *= k / n
    return samples


def whoosh(n, seed, alpha, tone_at):
    noise = lowpass(Noise(seed).block(n), alpha)
    return [noise[i] * 2.5 + 0.3 * math.sin(2 * math.pi * tone_at(i / RATE)) for i in range(n)]


def nitro_start(seconds=2.5):
    """The nitro lighting: a rising roar that settles into the loop's pitch."""
    n = frames(seconds)
    noise = lowpass(Noise(31).block(n), 0.18)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        freq = 90 + 130 * min(1.0, t / 0.6)
        phase += 2 * math.pi * freq / RATE
        swell = min(1.0, t / 0.15)
        out.append(swell * (noise[i] * 2.5 + 0.35 * math.sin(phase) + 0.15 * math.sin(2 * phase)))
    return fade_out(normalise(out, 0.85), 0.05)


def nitro_loop(seconds=0.5):
    n = frames(seconds)
    noise = lowpass_loop(Noise(37).block(n), 0.18)
    out = []
    for i in range(n):
        t = i / RATE
        out.append(noise[i] * 2.5 + 0.35 * math.sin(2 * math.pi * 220 * t) + 0.15 * math.sin(2 * math.pi * 440 * t))
    return normalise(out, 0.75)


def nitro_end(seconds=1.2):
    """The flame going out: the roar falls in pitch and dies away."""
    n = frames(seconds)
    noise = lowpass(Noise(41).block(n), 0.12)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        freq = 220 - 150 * min(1.0, t / seconds)
        phase += 2 * math.pi * freq / RATE
        out.append(math.exp(-t * 3.0) * (noise[i] * 2.5 + 0.35 * math.sin(phase)))
    return fade_out(fade_in(normalise(out, 0.8), 0.01), 0.1)


def beep(freq, seconds):
    n = frames(seconds)
    out = [tone(i / RATE, freq, [(1, 1.0), (2, 0.25), (3, 0.1)]) for i in range(n)]
    return fade_out(fade_in(normalise(out, 0.7), 0.005), 0.04)


def jingle(notes, step):
    """Notes (semitones above A4, None for a rest) each `step` seconds, ringing on."""
    length = frames(step * len(notes) + 0.4)
    out = [0.0] * length
    for k, note in enumerate(notes):
        if note is None:
            continue
        freq = 440.0 * 2 ** (note / 12.0)
        start = frames(step * k)
        for i in range(frames(step + 0.4)):
            if start + i >= length:
                break
            t = i / RATE
            env = min(1.0, t / 0.01) * math.exp(-t * 5.0)
            out[start + i] += env * tone(t, freq, [(1, 1.0), (2, 0.3), (3, 0.12)])
    return fade_out(normalise(out, 0.7), 0.05)


def sounds():
    return {
        "Car/EngineLoop": engine_loop(base=110, firing=40, seed=3),
        "Car/IdleLoop": engine_loop(base=56, firing=18, seed=5),
        "Car/SkidLoop": skid_loop(),
        "Car/Brake": brake_loop(),
        "Car/CrashLow": crash(0.8, 13, 0.06, 70, [(180, 0.2), (260, 0.1)]),
        "Car/CrashHigh": crash(0.6, 17, 0.5, 110, [(1230, 0.35), (1870, 0.25), (2650, 0.15)]),
        "Car/NitroStart": nitro_start(),
        "Car/NitroLoop": nitro_loop(),
        "Car/NitroEnd": nitro_end(),
        "Race/CountdownLow": beep(660, 0.25),
        "Race/CountdownHigh": beep(1320, 0.5),
        "Loader/Jingle1": jingle([3, 7, 10, 15], 0.16),
        "Loader/Jingle2": jingle([10, 7, 3, None, 15], 0.14),
        "Loader/Jingle3": jingle([0, 4, 7, 12, 7, 12], 0.12),
    }


def wav_bytes(samples):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)
    return buffer.getvalue()


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), "..", ".."))
    base = os.path.join(root, "assets", "Sounds")
    files = {os.path.join(base, *name.split("/")) + ".wav": wav_bytes(s) for name, s in sounds().items()}
    owned = [os.path.join(base, folder) for folder in FOLDERS]
    return generated_files.sync(files, root, owned, check, "tools/sounds/make_sounds.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
