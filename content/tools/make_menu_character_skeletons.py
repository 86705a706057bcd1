#!/usr/bin/env python3
# Writes the main menu's copies of the lion's and the rabbit's skeletons (LionMainScreen.json, RabbitMainScreen.json
# beside their model sheets): the same parts and animations, plus what the menu's intros need: the lion's waving
# hello "Front_W_S_Hi" with his voice ("Lion_Lipsing") and laugh ("Lion_Smiling") events, and the same two events
# ("Rabbit_Lipsing", "Rabbit_Smiling") on the rabbit's "Intro"; and MenuFriends/MenuFriends.json, one skeleton for
# the menu's other characters, the cat (Mirri's parts, skin "Cat") and the bear (Wombo's parts, skin "Bear"), with
# their "<Name>_Entry" wave and "<Name>_Intro_Updated_Final" hello carrying "<Name>_Lipsing" and "<Name>_Smiling".
# Run by hand after make_characters.py and make_startup_art.py.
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


def skin_of(rig, folder):
    skin = copy.deepcopy(rig["skins"]["default"])
    for attachments in skin.values():
        for name, a in attachments.items():
            a["image"] = folder + "/" + a.get("image", name)
    return skin


def friend_animations(name):
    wave = keys((0, 0), (0.25, 130), (0.45, 105), (0.65, 135), (0.85, 110), (1.1, 0))
    entry = {"duration": 1.1, "bones": {"arm_r": {"rotate": wave},
                                        "head": {"rotate": keys((0, 0), (0.4, 8), (0.8, -4), (1.1, 0))}},
             "slots": {"mouth": {"attachment": [{"time": 0, "name": "mouth_smile"}]}}}
    flaps = [{"time": round(0.15 + i * 0.16, 2), "name": "mouth_open" if i % 2 == 0 else "mouth_smile"}
             for i in range(9)]
    intro = {"duration": 2.4,
             "bones": {"head": {"rotate": keys((0, 0), (0.5, 6), (1.0, -5), (1.5, 4), (2.4, 0))},
                       "body": {"scale": [{"time": t, "x": 1, "y": v, "curve": EASE}
                                          for t, v in ((0, 1), (0.6, 1.03), (1.2, 1), (1.8, 1.03), (2.4, 1))]},
                       "arm_l": {"rotate": keys((0, 0), (0.4, -40), (1.2, -25), (1.6, 0))}},
             "slots": {"mouth": {"attachment": [{"time": 0, "name": "mouth_smile"}] + flaps +
                                 [{"time": 1.7, "name": "mouth_open"}, {"time": 2.2, "name": "mouth_smile"}]},
                       "eyes": {"attachment": [{"time": 0, "name": "eyes"}, {"time": 1.7, "name": "eyes_happy"},
                                               {"time": 2.3, "name": "eyes"}]}},
             "events": [{"time": 0.15, "name": name + "_Lipsing"}, {"time": 1.7, "name": name + "_Smiling"}]}
    return {name + "_Entry": entry, name + "_Intro_Updated_Final": intro}


def others():
    cat = json.load(open(os.path.join(CHARACTERS, "Mirri", "Mirri.json"), encoding="utf-8"))
    bear = json.load(open(os.path.join(CHARACTERS, "Wombo", "Wombo.json"), encoding="utf-8"))
    rig = {"skeleton": {"name": "menufriends", "width": cat["skeleton"]["width"],
                        "height": cat["skeleton"]["height"], "images": ".."},
           "bones": cat["bones"], "slots": copy.deepcopy(cat["slots"]),
           "skins": {"default": skin_of(cat, "Mirri"), "Cat": skin_of(cat, "Mirri"), "Bear": skin_of(bear, "Wombo")},
           "events": {}, "animations": {"Idle": cat["animations"]["Idle"]}}
    for slot in rig["slots"]:
        if slot["name"] == "ground":
            slot.pop("attachment", None)  # they peek in over the edge: no ground under them
    for name in ("Cat", "Bear"):
        rig["animations"].update(friend_animations(name))
        rig["events"].update({name + "_Lipsing": {}, name + "_Smiling": {}})
    folder = os.path.join(CHARACTERS, "MenuFriends")
    os.makedirs(folder, exist_ok=True)
    json.dump(rig, open(os.path.join(folder, "MenuFriends.json"), "w", encoding="utf-8"), separators=(",", ":"))


if __name__ == "__main__":
    lion()
    rabbit()
    others()
