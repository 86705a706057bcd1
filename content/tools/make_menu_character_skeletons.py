#!/usr/bin/env python3
# Writes the main menu's copies of the lion's and the rabbit's skeletons (LionMainScreen.json, RabbitMainScreen.json
# beside their model sheets): the same parts and animations, plus what the menu's intros need: the lion's waving
# hello "Front_W_S_Hi" with his voice ("Lion_Lipsing") and laugh ("Lion_Smiling") events, and the same two events
# ("Rabbit_Lipsing", "Rabbit_Smiling") on the rabbit's "Intro". Run by hand after make_characters.py.
import copy
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CHARACTERS = os.path.join(ROOT, "data", "Art", "Characters")
EASE = [0.25, 0, 0.75, 1]


def keys(*pairs, field="angle"):
    return [{"time": t, field: v, "curve": EASE} for t, v in pairs]


def lion():
    path = os.path.join(CHARACTERS, "Lion", "Lion.json")
    rig = json.load(open(path, encoding="utf-8"))
    talk = rig["animations"]["Talk"]
    hello = copy.deepcopy(rig["animations"]["Entry_Smile"])
    hello["duration"] = 2.4
    # He raises his right paw and waves while he talks.
    hello["bones"]["arm_r"] = {"rotate": keys((0, 0), (0.3, 120), (0.55, 95), (0.8, 125), (1.05, 95), (1.3, 125),
                                              (1.9, 110), (2.4, 0))}
    hello["bones"]["head"] = copy.deepcopy(talk["bones"]["head"])
    mouth = [{"time": round(0.2 + i * 0.16, 2), "name": "mouth_open" if i % 2 == 0 else "mouth_smile"}
             for i in range(10)]
    hello.setdefault("slots", {})["mouth"] = {"attachment": [{"time": 0, "name": "mouth_smile"}] + mouth +
                                              [{"time": 2.0, "name": "mouth_open"}, {"time": 2.3, "name": "mouth_smile"}]}
    hello["events"] = [{"time": 0.2, "name": "Lion_Lipsing"}, {"time": 1.95, "name": "Lion_Smiling"}]
    rig["animations"]["Front_W_S_Hi"] = hello
    rig["events"].update({"Lion_Lipsing": {}, "Lion_Smiling": {}})
    out = os.path.join(CHARACTERS, "Lion", "LionMainScreen.json")
    json.dump(rig, open(out, "w", encoding="utf-8"), separators=(",", ":"))


def rabbit():
    path = os.path.join(CHARACTERS, "Rabbit", "Rabbit.json")
    rig = json.load(open(path, encoding="utf-8"))
    intro = rig["animations"]["Intro"]
    intro["events"] = [{"time": 0.15, "name": "Rabbit_Lipsing"}, {"time": 1.5, "name": "Rabbit_Smiling"}]
    rig.setdefault("events", {}).update({"Rabbit_Lipsing": {}, "Rabbit_Smiling": {}})
    out = os.path.join(CHARACTERS, "Rabbit", "RabbitMainScreen.json")
    json.dump(rig, open(out, "w", encoding="utf-8"), separators=(",", ":"))


if __name__ == "__main__":
    lion()
    rabbit()
