#!/usr/bin/env python3
"""Synthesises the menu music (assets/Music) from music.source.json and stores it as Ogg Vorbis.

    make_music.py [ROOT]            writes every track that is missing or no longer matches
    make_music.py --check [ROOT]    exits 1 when a committed track is not what this tool makes,
                                    or is one it does not make

Each track is drums, bass, an arpeggio, a pad and a lead line computed from fixed formulas and
one seeded noise source. Every note starts and ends at silence inside the loop, so the track
joins its own start without a click and starts from silence without one either.

Vorbis encoders do not promise the same bytes from one version to the next, so the check does
not compare bytes: it decodes the committed file (oggdec) and compares it with the track made
now: same rate, channels and length to the sample, loudness within half a decibel, and a
waveform that follows the made one closely (correlation). The encoder's quality is part of the
source.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import wave

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import generated_files  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDER = "Music"
PEAK = 0.8
# Below this the check calls the committed track another piece of music.
MIN_CORRELATION = 0.9
MAX_LOUDNESS_DIFF_DB = 0.5
# Ends quieter than this (full scale 1) start and loop without an audible step.
MAX_EDGE = 0.02
EDGE_SAMPLES = 8
# The first beat sounds this late, so the encoder's smear before it stays out of the first samples.
LEAD_IN = 0.03

MAJOR = [0, 4, 7, 12]
MINOR = [0, 3, 7, 12]


def frequency(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


class Track:
    def __init__(self, spec, rate):
        self.spec = spec
        self.rate = rate
        self.step = 60.0 / spec["bpm"] / 4.0
        self.steps = spec["bars"] * 16
        self.frames = int(round(self.steps * self.step * rate))
        self.out = np.zeros(self.frames)
        self.noise = np.random.RandomState(spec["seed"])

    def add(self, start, samples, gain):
        """Mixes a note in; a note running past the loop's end is cut there with a short fade."""
        begin = int(round((start + LEAD_IN) * self.rate))
        end = min(self.frames, begin + len(samples))
        if end <= begin:
            return
        note = samples[:end - begin] * gain
        fade = min(len(note), int(0.005 * self.rate))
        note[len(note) - fade:] *= np.linspace(1.0, 0.0, fade)
        self.out[begin:end] += note

    def time(self, seconds):
        return np.arange(int(seconds * self.rate)) / self.rate

    @staticmethod
    def envelope(t, attack, decay):
        """Rises from 0 over `attack` seconds, then decays; ends at 0."""
        env = np.minimum(1.0, t / attack) * np.exp(-t / decay)
        env[-1] = 0.0
        return env

    def tone(self, midi, seconds, harmonics, attack, decay):
        t = self.time(seconds)
        f = frequency(midi)
        wave_ = sum(a * np.sin(2 * np.pi * f * n * t) for n, a in harmonics if f * n < self.rate / 2)
        return wave_ * self.envelope(t, attack, decay)

    def kick(self):
        t = self.time(0.35)
        phase = 2 * np.pi * np.cumsum(45.0 + 110.0 * np.exp(-t / 0.04)) / self.rate
        return np.sin(phase) * self.envelope(t, 0.002, 0.12)

    def snare(self):
        t = self.time(0.25)
        noise = self.noise.uniform(-1.0, 1.0, len(t))
        body = np.sin(2 * np.pi * 185.0 * t) * 0.5
        return (noise * 0.7 + body) * self.envelope(t, 0.001, 0.06)

    def hat(self):
        t = self.time(0.06)
        noise = self.noise.uniform(-1.0, 1.0, len(t))
        # First difference: a crude high-pass that leaves the hiss.
        noise = np.diff(noise, prepend=0.0)
        return noise * self.envelope(t, 0.0005, 0.015)

    def chord_at(self, step):
        chords = self.spec["chords"]
        degree, quality = chords[(step // 32) % len(chords)]
        return self.spec["key"] + degree, MINOR if quality == "m" else MAJOR

    def render(self):
        s, mix = self.spec, self.spec["mix"]
        for step in range(self.steps):
            start = step * self.step
            beat = step % 16
            root, shape = self.chord_at(step)
            if s["kick"][beat] == "x":
                self.add(start, self.kick(), mix["kick"])
            if s["snare"][beat] == "x":
                self.add(start, self.snare(), mix["snare"])
            if s["hat"][beat] == "x":
                self.add(start, self.hat(), mix["hat"] * (1.0 if beat % 4 == 0 else 0.6))
            if s["bass"][beat] == "x":
                saw = [(n, 1.0 / n) for n in range(1, 8)]
                self.add(start, self.tone(root - 24, self.step * 2.5, saw, 0.004, 0.18), mix["bass"])
            arp = s["arp"]
            note = root + 12 + shape[arp[step % len(arp)]]
            square = [(n, 1.0 / n) for n in (1, 3, 5, 7)]
            self.add(start, self.tone(note, self.step * 1.5, square, 0.003, 0.09), mix["arp"])
            if step % 32 == 0:
                self.pad(start, root, shape, mix["pad"])
        self.lead(mix["lead"])
        peak = np.max(np.abs(self.out))
        return self.out * (PEAK / peak if peak > 0 else 1.0)

    def pad(self, start, root, shape, gain):
        """A soft chord over the two bars, fading in and out so chords cross without a step."""
        seconds = 32 * self.step + 0.4
        t = self.time(seconds)
        env = np.minimum(1.0, t / 0.35) * np.minimum(1.0, (seconds - t) / 0.6)
        env[-1] = 0.0
        tones = sum(np.sin(2 * np.pi * frequency(root + i) * t) + 0.3 * np.sin(2 * np.pi * frequency(root + i) * 2.003 * t)
                    for i in shape[:3])
        self.add(start, tones * env, gain)

    def lead(self, gain):
        """A tune of chord and passing notes, a phrase every few bars, the same phrase each
        time a chord comes back."""
        spec = self.spec["lead"]
        phrases = {}
        for bar in range(0, self.spec["bars"], spec["every"]):
            step = bar * 16
            root, shape = self.chord_at(step)
            if root not in phrases:
                walk, notes = 0, []
                for _ in range(spec["notes"]):
                    walk = int(np.clip(walk + self.noise.randint(-2, 3), 0, 3))
                    notes.append(walk)
                phrases[root] = notes
            for i, tone_index in enumerate(phrases[root]):
                t = step + i * 2 + (1 if i % 3 == 2 else 0)
                midi = root + spec["octave"] + shape[tone_index]
                harmonics = [(1, 1.0), (2, 0.35), (3, 0.2), (4, 0.08)]
                self.add(t * self.step, self.tone(midi, self.step * 3, harmonics, 0.01, 0.3), gain)


def pcm16(samples):
    return (np.clip(np.round(samples * 32767.0), -32767, 32767)).astype("<i2")


def write_wav(path, samples, rate):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm16(samples).tobytes())


def read_wav(path):
    with wave.open(path, "rb") as w:
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(float) / 32767.0
        return w.getnchannels(), w.getframerate(), data


def encode(samples, rate, quality, workdir):
    raw, out = os.path.join(workdir, "in.wav"), os.path.join(workdir, "out.ogg")
    write_wav(raw, samples, rate)
    # A fixed stream serial, so one encoder version gives the same bytes every run.
    subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", "1", "-o", out, raw], check=True)
    with open(out, "rb") as f:
        return f.read()


def decode(path, workdir):
    out = os.path.join(workdir, "decoded.wav")
    subprocess.run(["oggdec", "-Q", "-o", out, path], check=True)
    return read_wav(out)


def loudness_db(samples):
    rms = np.sqrt(np.mean(samples ** 2))
    return 20 * np.log10(max(rms, 1e-9))


def differences(made, rate, committed, workdir):
    """What keeps the committed file from being this track; nothing when it is."""
    if not os.path.exists(committed):
        return ["missing"]
    channels, got_rate, got = decode(committed, workdir)
    found = []
    if channels != 1 or got_rate != rate:
        found.append(f"{channels} channels at {got_rate} Hz, not mono at {rate} Hz")
    if len(got) != len(made):
        found.append(f"{len(got)} samples, not {len(made)}")
        return found
    diff = abs(loudness_db(got) - loudness_db(made))
    if diff > MAX_LOUDNESS_DIFF_DB:
        found.append(f"loudness differs by {diff:.2f} dB")
    correlation = float(np.corrcoef(got, made)[0, 1])
    if correlation < MIN_CORRELATION:
        found.append(f"waveform correlation {correlation:.3f} is below {MIN_CORRELATION}")
    edge = EDGE_SAMPLES
    loudest_edge = max(np.max(np.abs(got[:edge])), np.max(np.abs(got[-edge:])))
    if loudest_edge > MAX_EDGE:
        found.append(f"its ends reach {loudest_edge:.3f}, so it would click where it loops")
    return found


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    root = os.path.abspath(args[0] if args else os.path.join(HERE, "..", ".."))
    with open(os.path.join(HERE, "music.source.json"), encoding="utf-8") as f:
        source = json.load(f)
    rate, quality = source["rate"], source["quality"]
    folder = os.path.join(root, "assets", FOLDER)
    for tool in ("oggenc", "oggdec"):
        if shutil.which(tool) is None:
            print(f"make_music: {tool} is missing (Debian package vorbis-tools)")
            return 1
    files = {}
    stale = []
    with tempfile.TemporaryDirectory() as workdir:
        for spec in source["tracks"]:
            path = os.path.join(folder, spec["name"] + ".ogg")
            made = Track(spec, rate).render()
            found = differences(made, rate, path, workdir)
            if not found:
                with open(path, "rb") as f:
                    files[path] = f.read()
            elif check:
                stale.append(f"{os.path.relpath(path, root)}: " + "; ".join(found))
                if os.path.exists(path):
                    with open(path, "rb") as f:
                        files[path] = f.read()
            else:
                files[path] = encode(made, rate, quality, workdir)
    result = generated_files.sync(files, root, [folder], check, "tools/music/make_music.py")
    if stale:
        print("Out of date (run tools/music/make_music.py):\n  " + "\n  ".join(stale))
        return 1
    return result


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
