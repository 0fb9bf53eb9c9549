#!/usr/bin/env python3
"""The layout lint passes on a copy of the development track's layouts and catches each break.

Each case copies the development track (scene, ground meshes, layouts, its debug map and
stand-in pickup templates) to a scratch folder, breaks one thing and expects the lint to name it.
"""
import json
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
TOOLS = os.path.join(ROOT, "tools", "tracks")
ASSETS = os.path.join(ROOT, "assets")
sys.path.insert(0, TOOLS)
import lint_layouts  # noqa: E402

SCENE = "TrackTest"
BONUS = "TrackLayouts/BonusSets/TrackTest_bonus.json"
CHECKPOINTS = "TrackLayouts/Checkpoints/TrackTest_checkpoints.json"
START = "TrackLayouts/StartPositions/TrackTest_start.json"
TRAFFIC = "TrackLayouts/MovingObjects/TrackTest_traffic.json"
MAP = "Prefabs/DebugMapData.json"


def edit_json(root, path, change):
    full = os.path.join(root, path)
    with open(full) as f:
        data = json.load(f)
    change(data)
    with open(full, "w") as f:
        json.dump(data, f, indent=2)


def child(node, name):
    return next(c for c in node["children"] if c["name"] == name)


def fields(node, type_name):
    return next(c for c in node["components"] if c["type"] == type_name)["fields"]


def map_fields(data):
    return data["components"][0]["fields"]


def move(name, dx=0.0, dy=0.0, dz=0.0):
    def change(data):
        node = child(data, name)
        x, y, z = node["position"]
        node["position"] = [x + dx, y + dy, z + dz]
    return change


def set_yaw(name, delta):
    def change(data):
        node = child(data, name)
        rx, ry, rz = node.get("rotation", [0, 0, 0])
        node["rotation"] = [rx, ry + delta, rz]
    return change


def swap_gates(data):
    refs = fields(data, "CheckpointSet")["checkpoints"]
    refs[2], refs[3] = refs[3], refs[2]


def one_gate(data):
    fields(data, "CheckpointSet")["checkpoints"] = ["Gate0#Checkpoint"]


def rename_ring(data):
    child(child(data, "Gate3"), "Ring")["name"] = "Hoop"


def ring_without_renderer(data):
    fields(child(data, "Gate1"), "Checkpoint")["rings"][0] = "Gate1/Ring#MeshRenderer"


def trigger_to_nowhere(data):
    fields(child(child(data, "Gate4"), "Perfect"), "CheckpointTrigger")["checkpoint"] = "Gate99#Checkpoint"


def no_repairs(data):
    fields(data, "TrackBonusSet")["repairPlacements"] = []


def gold_in_exp_list(data):
    fields(data, "TrackBonusSet")["expPlacements"][0] = "Gold0#TrackBonusPlacement"


def pickup_on_start_line(data):
    child(data, "Gold0")["position"] = [2.0, 1.0, 0.0]


def traffic_on_grid(data):
    child(data, "Car0")["position"] = [-20.0, 1.0, 0.0]


def start_elsewhere(data):
    child(data, "StartPoint")["position"] = [106.5304, 1.0, 4.3005]


CASES = [
    # (what breaks, file, change, message the lint must print: one text, or texts of one line)
    ("a map names a start set that does not exist", MAP,
     lambda d: map_fields(d).update(startSetTemplateName="TrackTest_nowhere"), "TrackTest_nowhere does not exist"),
    ("a map names a traffic set that does not exist", MAP,
     lambda d: map_fields(d).update(movingObjectSetTemplateName="TrackTest_jam"), "TrackTest_jam does not exist"),
    ("a reverse map names the forward sets", MAP,
     lambda d: map_fields(d).update(isReverse=True), "the map drives variant 0 reversed"),
    ("a map names another track's set", MAP,
     lambda d: map_fields(d).update(track="Track1"), "the map races on city_velmo"),
    ("a checkpoint run names no checkpoint set", MAP,
     lambda d: map_fields(d).update(raceType="Checkpoints", checkpointsTemplateName=""), "names no checkpoint set"),
    ("a ring group is renamed", CHECKPOINTS, rename_ring, "\"Gate3/Ring\" does not resolve inside the template"),
    ("a ring reference points at an object without a renderer", CHECKPOINTS, ring_without_renderer,
     "\"Gate1/Ring#MeshRenderer\" has no MeshRenderer"),
    ("a trigger names a gate that is not there", CHECKPOINTS, trigger_to_nowhere, "\"Gate99#Checkpoint\" does not resolve"),
    ("two gates swapped in the list", CHECKPOINTS, swap_gates, "Gate2#Checkpoint is not in driving order"),
    ("a run of one gate", CHECKPOINTS, one_gate, "1 gate(s); a checkpoint run needs at least 2"),
    ("a gate sunk into the road", CHECKPOINTS, move("Gate5", dy=-2.0), "Gate5#Checkpoint does not stand on the road"),
    ("a gate off the road", CHECKPOINTS, move("Gate6", dx=15.0, dz=15.0), ("Gate6#Checkpoint is", "m off the driving chain")),
    ("a gate facing backwards", CHECKPOINTS, set_yaw("Gate7", 180.0), "Gate7#Checkpoint does not face the driving direction"),
    ("a pickup under the road", BONUS, move("Gold1", dy=-3.0), "Gold1#TrackBonusPlacement is not 0.5..2.0 m above the road"),
    ("a pickup floating high", BONUS, move("Exp0", dy=4.0), "Exp0#TrackBonusPlacement is not 0.5..2.0 m above the road"),
    ("a pickup beside the road", BONUS, move("Nitro1", dx=30.0, dz=30.0),
     ("Nitro1#TrackBonusPlacement is", "m off the driving chain")),
    ("a pickup on the start grid", BONUS, pickup_on_start_line, "Gold0#TrackBonusPlacement is on the start grid"),
    ("a set without repair pickups", BONUS, no_repairs, "no RepairBonus pickup"),
    ("a gold pickup listed as experience", BONUS, gold_in_exp_list, "in expPlacements is not a ExpBonus"),
    ("traffic on the start grid", TRAFFIC, traffic_on_grid, "Car0#TrackMovingObjectPlacement is on the start grid"),
    ("the start line away from the chain's start", START, start_elsewhere, "the start point is nearest to point 9"),
    ("a committed layout edited by hand", TRAFFIC, lambda d: fields(child(d, "Car2"), "TrackMovingObjectPlacement").update(forward=False),
     "TrackTest_traffic.json differs from what make_layouts.py makes"),
]


class LayoutLintFixtures(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="layouts-")
        self.assets = os.path.join(self.scratch, "assets")
        self.sources = os.path.join(self.scratch, "sources")
        os.makedirs(os.path.join(self.assets, "Scenes"))
        os.makedirs(self.sources)
        shutil.copy(os.path.join(ASSETS, "Scenes", SCENE + ".json"), os.path.join(self.assets, "Scenes"))
        for folder in ("Models/" + SCENE, "TrackLayouts", "Models/Checkpoint", "Materials/Checkpoint"):
            shutil.copytree(os.path.join(ASSETS, folder), os.path.join(self.assets, folder))
        shutil.copy(os.path.join(TOOLS, SCENE + ".layouts.json"), self.sources)
        # Only the development track's layouts take part.
        for folder in ("StartPositions", "Checkpoints", "BonusSets", "MovingObjects"):
            path = os.path.join(self.assets, "TrackLayouts", folder)
            for name in os.listdir(path):
                if not name.startswith(SCENE + "_"):
                    os.remove(os.path.join(path, name))
        os.makedirs(os.path.join(self.assets, "Prefabs", "Bonus"))
        for name, kind in (("GoldBonus", "Gold"), ("ExpBonus", "Exp"), ("NitroBonus", "Nitro"), ("RepairBonus", "Repair")):
            with open(os.path.join(self.assets, "Prefabs", "Bonus", name + ".json"), "w") as f:
                json.dump({"name": name, "components": [{"type": "TrackBonusPlacement", "fields": {"type": kind}}],
                           "children": [{"name": "Model"}]}, f)
        shutil.copy(os.path.join(ASSETS, MAP), os.path.join(self.assets, "Prefabs"))

    def tearDown(self):
        shutil.rmtree(self.scratch)

    def run_lint(self):
        return lint_layouts.lint(self.assets, self.sources, [os.path.join(self.assets, MAP)])

    def test_the_unbroken_copy_passes(self):
        result = self.run_lint()
        self.assertEqual(result.faults, [])

    def test_each_break_is_named(self):
        for what, path, change, message in CASES:
            with self.subTest(what):
                self.tearDown()
                self.setUp()
                edit_json(self.assets, path, change)
                faults = self.run_lint().faults
                parts = (message,) if isinstance(message, str) else message
                self.assertTrue(any(all(p in fault for p in parts) for fault in faults),
                                f"{what}: expected \"{message}\" among {faults}")

    def test_a_missing_pickup_template_is_named(self):
        os.remove(os.path.join(self.assets, "Prefabs", "Bonus", "NitroBonus.json"))
        faults = self.run_lint().faults
        self.assertIn("TrackLayouts/BonusSets/TrackTest_bonus: Nitro0 uses the missing template Prefabs/Bonus/NitroBonus",
                      faults)

    def test_a_layout_no_source_makes_is_named(self):
        shutil.copy(os.path.join(self.assets, TRAFFIC),
                    os.path.join(self.assets, "TrackLayouts", "MovingObjects", "TrackTest_traffic_copy.json"))
        faults = self.run_lint().faults
        self.assertIn("TrackLayouts/MovingObjects/TrackTest_traffic_copy: no layout source makes it", faults)

    def test_a_removed_layout_is_named_by_the_map_and_the_tool_check(self):
        os.remove(os.path.join(self.assets, CHECKPOINTS))
        edit_json(self.assets, MAP, lambda d: map_fields(d).update(raceType="Checkpoints"))
        faults = self.run_lint().faults
        self.assertTrue(any("TrackLayouts/Checkpoints/TrackTest_checkpoints does not exist" in f for f in faults), faults)
        self.assertTrue(any("TrackTest_checkpoints.json differs from what make_layouts.py makes" in f for f in faults), faults)


if __name__ == "__main__":
    unittest.main()
