#!/usr/bin/env python3
"""The layer check on small source trees: it refuses an include that reaches up or sideways in
the racing folders and accepts the ones that follow the declared dependencies."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "lint", "check_layers.py")

# The racing layers in miniature: the car at the bottom, the HUD above it, effects and audio side
# by side on the car, and the whole race for the front end.
LIBRARIES = {
    "platform/base": "velmo_library(platform_base)",
    "racing/vehicle": "velmo_library(racing_vehicle DEPS platform_base)",
    "racing/effects": "velmo_library(racing_effects DEPS racing_vehicle platform_base)",
    "racing/audio": "velmo_library(racing_audio DEPS racing_vehicle platform_base)",
    "racing/hud": "velmo_library(racing_hud DEPS racing_vehicle\n              platform_base)",
    "racing": "velmo_library(racing DEPS racing_hud racing_audio racing_effects racing_vehicle)",
    "frontend/menus": "velmo_library(frontend_menus DEPS racing platform_base)",
}

# (name, file, its include, the problem expected or None)
CASES = [
    ("the car includes the HUD above it", "racing/vehicle/car.cpp", "racing/hud/player_hud.h",
     "src/racing/vehicle/car.cpp includes \"racing/hud/player_hud.h\", but racing_vehicle does not "
     "depend on racing_hud"),
    ("the effects include the audio beside them", "racing/effects/sparks.cpp", "racing/audio/car_sounds.h",
     "src/racing/effects/sparks.cpp includes \"racing/audio/car_sounds.h\", but racing_effects does not "
     "depend on racing_audio"),
    ("a header of the car includes the HUD", "racing/vehicle/car.h", "racing/hud/player_hud.h",
     "src/racing/vehicle/car.h includes \"racing/hud/player_hud.h\""),
    ("the HUD includes the car below it", "racing/hud/player_hud.cpp", "racing/vehicle/car.h", None),
    ("the car includes the engine", "racing/vehicle/car.cpp", "platform/base/log.h", None),
    ("a menu reaches the car through the whole race", "frontend/menus/garage.cpp", "racing/vehicle/car.h", None),
    ("the engine includes the car", "platform/base/log.cpp", "racing/vehicle/car.h",
     "src/platform/base/log.cpp includes \"racing/vehicle/car.h\", but platform_base does not depend on "
     "racing_vehicle"),
]


def run(file, include):
    with tempfile.TemporaryDirectory() as root:
        for folder, text in LIBRARIES.items():
            os.makedirs(os.path.join(root, "src", folder), exist_ok=True)
            with open(os.path.join(root, "src", folder, "CMakeLists.txt"), "w") as out:
                out.write(text + "\n")
        for header in ("racing/hud/player_hud.h", "racing/vehicle/car.h", "racing/audio/car_sounds.h",
                       "platform/base/log.h"):
            with open(os.path.join(root, "src", header), "w") as out:
                out.write("#pragma once\n")
        with open(os.path.join(root, "src", file), "a") as out:
            out.write(f'#include "{include}"\n')
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stdout


failures = []
for name, file, include, problem in CASES:
    code, output = run(file, include)
    if problem is None and code != 0:
        failures.append(f"{name}: refused\n{output}")
    elif problem is not None and (code == 0 or problem not in output):
        failures.append(f"{name}: expected the problem\n  {problem}\ngot (exit {code})\n{output}")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"layers check: {len(CASES)} cases")
