#!/usr/bin/env python3
# Writes the friends room of the room hub bundle (content/zumporoomrewamp/): Tiko, Mirri and Wombo's skeletons
# (built from the character sheets in data/Art/Characters/ with every line, dance and greeting the rooms play, and
# their sound events), the lead's friends-room lines added to his skeleton, and the room's toys under FriendsRoom/.
# The hub template places them: make_room_art.py calls furnish() while it writes the template.
#   python3 content/tools/make_friends_room_art.py      (then python3 content/tools/make_room_art.py)
import json
import math
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, circle, ellipse, poly, rrect, shade, tint  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "zumporoomrewamp")
CHARACTERS = os.path.join(ROOT, "data", "Art", "Characters")
EASE = [0.25, 0, 0.75, 1]


# --- motions: small keyframed movements of the shared bone set (hips, body, head, arms, legs) --------------------

def keys(times_values, kind):
    out = []
    for t, v in times_values:
        k = {"time": round(t, 3), "curve": EASE}
        if kind == "rotate":
            k["angle"] = round(v, 2)
        else:
            k["x"], k["y"] = round(v[0], 2), round(v[1], 2)
        out.append(k)
    return out


def wave(duration, beats, amplitude, phase=0.0, base=0.0):
    steps = beats * 4
    return [(duration * i / steps, base + amplitude * math.sin(2 * math.pi * (i / 4 + phase)))
            for i in range(steps + 1)]


def mouth_flaps(duration, every=0.16, talk_until=None):
    end = duration if talk_until is None else talk_until
    out, t, open_ = [], 0.0, False
    while t < end - 0.05:
        out.append({"time": round(t, 3), "name": "mouth_open" if open_ else "mouth_smile"})
        open_ = not open_
        t += every
    out.append({"time": round(min(end, duration), 3), "name": "mouth_smile"})
    return out


def blink(at):
    return [{"time": 0, "name": None}, {"time": round(at, 3), "name": "eyelids"},
            {"time": round(at + 0.12, 3), "name": None}]


def motion(duration, *, talk=False, happy=False, hips=None, head=None, arm_l=None, arm_r=None, leg_l=None,
           leg_r=None, hop=None, body_scale=None, events=(), blink_at=None):
    bones = {}

    def put(bone, kind, frames):
        if frames:
            bones.setdefault(bone, {})[kind] = keys(frames, kind)

    put("hips", "rotate", hips)
    put("head", "rotate", head or wave(duration, max(1, round(duration / 0.8)), 4))
    put("arm_l", "rotate", arm_l)
    put("arm_r", "rotate", arm_r)
    put("leg_l", "rotate", leg_l)
    put("leg_r", "rotate", leg_r)
    if hop:
        put("root", "translate", hop)
    put("body", "scale", body_scale or [(0, (1, 1)), (duration / 2, (1.025, 1.03)), (duration, (1, 1))])
    anim = {"duration": round(duration, 3), "bones": bones}
    slots = {}
    if talk:
        slots["mouth"] = {"attachment": mouth_flaps(duration)}
    elif happy:
        slots["mouth"] = {"attachment": [{"time": 0, "name": "mouth_open"},
                                         {"time": round(duration * 0.8, 3), "name": "mouth_smile"}]}
    if happy and talk is False:
        slots["eyes"] = {"attachment": [{"time": 0, "name": "eyes_happy"},
                                        {"time": round(duration * 0.85, 3), "name": "eyes"}]}
    if blink_at is not None:
        slots["eyelids"] = {"attachment": blink(blink_at)}
    if slots:
        anim["slots"] = slots
    if events:
        anim["events"] = [{"time": round(t, 3), "name": n} for t, n in sorted(events)]
    return anim


def talk(duration, gesture=0, events=()):
    # Speaking with a hand gesture: 0 none, 1 right hand out, 2 both hands open, 3 pointing left.
    arm_r = arm_l = None
    if gesture == 1:
        arm_r = [(0, 0), (0.3, 70), (duration - 0.3, 70), (duration, 0)]
    elif gesture == 2:
        arm_r = [(0, 0), (0.3, 45), (duration - 0.3, 45), (duration, 0)]
        arm_l = [(0, 0), (0.3, -45), (duration - 0.3, -45), (duration, 0)]
    elif gesture == 3:
        arm_l = [(0, 0), (0.3, -95), (duration - 0.3, -95), (duration, 0)]
    return motion(duration, talk=True, arm_l=arm_l, arm_r=arm_r, events=events, blink_at=duration * 0.5)


def hello(duration, events=()):
    waves = [(0, 0), (0.25, 150)]
    t = 0.25
    while t < duration - 0.5:
        waves += [(t + 0.15, 130), (t + 0.3, 160)]
        t += 0.3
    waves += [(duration, 0)]
    return motion(duration, happy=True, arm_r=waves, events=events)


def laugh(duration, events=()):
    shake = [(duration * i / 12, (1 + 0.05 * (i % 2), 1 - 0.04 * (i % 2))) for i in range(13)]
    return motion(duration, happy=True, body_scale=shake, head=[(0, 0), (0.2, 10), (duration - 0.2, 8), (duration, 0)],
                  arm_l=[(0, 0), (0.2, -35), (duration - 0.2, -35), (duration, 0)],
                  arm_r=[(0, 0), (0.2, 35), (duration - 0.2, 35), (duration, 0)], events=events)


def cheer(duration, events=()):
    return motion(duration, happy=True, arm_l=[(0, 0), (0.3, -160), (duration - 0.3, -150), (duration, 0)],
                  arm_r=[(0, 0), (0.3, 160), (duration - 0.3, 150), (duration, 0)],
                  hop=[(0, (0, 0)), (duration * 0.3, (0, 30)), (duration * 0.6, (0, 0)), (duration, (0, 0))],
                  events=events)


def wonder(duration, events=()):
    # Looking about for someone who is missing: a hand at the brow, the head turning.
    return motion(duration, talk=True, head=[(0, 0), (duration * 0.3, 12), (duration * 0.7, -12), (duration, 0)],
                  arm_r=[(0, 0), (0.3, 135), (duration - 0.3, 135), (duration, 0)], events=events,
                  blink_at=duration * 0.4)


def run_in(duration):
    legs = wave(duration, round(duration / 0.3), 30)
    return motion(duration, happy=True, leg_l=legs, leg_r=[(t, -v) for t, v in legs],
                  arm_l=wave(duration, round(duration / 0.3), 40), arm_r=wave(duration, round(duration / 0.3), 40, 0.5),
                  hop=[(t, (0, abs(v) * 0.4)) for t, v in wave(duration, round(duration / 0.3), 20)])


def tease(duration, events=()):
    # Hands by the ears, waggling, tongue-out face.
    return motion(duration, happy=True, arm_l=[(0, -150), (duration / 2, -165), (duration, -150)],
                  arm_r=[(0, 150), (duration / 2, 165), (duration, 150)],
                  head=wave(duration, 2, 8), events=events)


def pose(duration, frm, to):
    # Into or out of a pose: the arms from one angle to another.
    return motion(duration, arm_l=[(0, -frm), (duration, -to)], arm_r=[(0, frm), (duration, to)])


def hip_move(duration, start=None, end=None):
    sway = wave(duration, 2, 12)
    return motion(duration, happy=True, hips=sway, arm_l=[(t, -40 - v * 2) for t, v in sway],
                  arm_r=[(t, 40 - v * 2) for t, v in sway], head=[(t, -v) for t, v in sway])


def penguin(duration):
    up = [(0, 0), (duration * 0.25, 45), (duration * 0.5, 0), (duration * 0.75, 0), (duration, 0)]
    up_r = [(0, 0), (duration * 0.25, 0), (duration * 0.5, 0), (duration * 0.75, -45), (duration, 0)]
    return motion(duration, happy=True, leg_l=[(t, -v) for t, v in up], leg_r=[(t, -v) for t, v in up_r],
                  arm_l=[(0, -70), (duration / 2, -80), (duration, -70)], arm_r=[(0, 70), (duration / 2, 80), (duration, 70)],
                  hips=wave(duration, 1, 8))


def jump_dance(duration):
    hop = [(0, (0, 0)), (duration * 0.2, (0, 55)), (duration * 0.45, (0, 0)), (duration * 0.7, (0, 55)),
           (duration * 0.95, (0, 0)), (duration, (0, 0))]
    arms = [(0, 20), (duration * 0.2, 165), (duration * 0.45, 20), (duration * 0.7, 165), (duration, 20)]
    return motion(duration, happy=True, hop=hop, arm_r=arms, arm_l=[(t, -v) for t, v in arms])


def dances():
    out = {}
    for stem, loop, eb in (("Room_Game/Dance/Dance_HipMove", hip_move(1.2), hip_move(1.2)),
                           ("Room_Game/Dance/Dance_Legs_Up_Penguin", penguin(1.4), penguin(1.4)),
                           ("Room_Game/Dance/Jump_Dance", jump_dance(1.1), jump_dance(1.1))):
        out[stem + "_P"] = pose(0.5, 0, 40)
        out[stem] = loop
        eb = json.loads(json.dumps(eb))
        eb["slots"] = dict(eb.get("slots", {}), eyelids={"attachment": blink(0.5)})
        out[stem + "_EB"] = eb
        out[stem + "_R"] = pose(0.5, 40, 0)
    return out


def idles():
    # The idle breathing of the sheets, with its blink variant; and the older room's look-right loop.
    return {
        "Idle": motion(2.4, blink_at=None),
        "Idle_EB": motion(2.4, blink_at=1.2),
        "Right_Loop/Right_Loop_P": motion(0.4, head=[(0, 0), (0.4, -14)]),
        "Right_Loop/Right_Loop": motion(1.6, head=[(0, -14), (0.8, -10), (1.6, -14)]),
        "Right_Loop/Right_Loop_EB": motion(1.6, head=[(0, -14), (0.8, -10), (1.6, -14)], blink_at=0.8),
    }


TIKO_EVENTS = {
    "Room_Game/N/TK_N_My name is Zumpo and we are": [(0.3, "Tiko_Yaaaa"), (1.8, "Tiko_Blink")],
    "Room_Game/N/TK_N_This is Tiko the Rabbit": [(0.4, "Tiko_hi"), (1.6, "Tiko_Blink")],
    "TK_N_Laugh_To_Wombo": [(0.3, "Tiko_Laugh")],
    "Room_Game/TK_N_This is.. wait where did Wombo go": [(0.3, "Tiko_Ummmmm"), (1.2, "Tiko_Blink"), (2.0, "Tiko_Ohh_1")],
    "Room_Game/TK_N_This is Wombo Hes always": [(0.3, "Tiko_Laugh_1")],
    "Room_Game/TK_N_This is my Friend Tiko She": [(0.4, "Tiko_Laugh_1"), (1.8, "Tiko_Blink")],
    "N2/TK_N_Tease01_Loop": [(0.2, "N2/TK_N_Tease01")],
    "N2/TK_N_Expression_02": [(0.2, "N2/TK_N_Expression_02")],
}
MIRRI_EVENTS = {
    "Front_Hi": [(0.3, "Hey")],
    "Mi_Yeahh": [(0.2, "Mirri_Yeahhh")],
    "Room_Game/N/Mi_This is Mirri the Cat": [(0.4, "Hi_Mirri")],
    "Mi_laugh_Look_Wombo": [(0.3, "Mirri_laugh")],
    "Room_Game/Mi_This is.. wait where did Wombo go": [(0.3, "Mirri_Ohh"), (1.2, "Mirri_Blink"), (2.0, "Mirri_laugh1")],
    "Room_Game/Mi_This is Wombo Hes always": [(1.0, "Mirri_Blink")],
    "N2/Mi_Tease01_Loop": [(0.2, "N2/Mi_Tease01")],
}
WOMBO_EVENTS = {
    "W1_Yeahh": [(0.2, "Wombo_Yehhh")],
    "Front_Hi": [(0.3, "Wombo_Hello")],
    "Look_Left": [(0.6, "Wombo_Blink")],
    "Room_Game/N/W1_N_My name is Zumpo and we are": [(0.3, "Wombo_Whoohhh"), (1.8, "Wombo_Blink")],
    "Room_Game/N/W1_N_This is Wombo the Bear": [(0.4, "Wombo_Hello")],
    "W1_N_Laugh": [(0.2, "Wombo_Laugh")],
    "Room_Game/W1_N_This is Wombo Hes always": [(0.3, "Wombo_Laugh_1"), (1.6, "Wombo_Blink")],
    "Room_Game/W1_N_This is.. wait where did Wombo go": [(0.4, "Wombo_Laugh_2")],
    "N2/W1_Tease_01": [(0.2, "N2/W1_Tease_01")],
    "N2/W1_Tease": [(0.2, "N2/W1_Tease")],
}


def tiko():
    return {
        "Room_Game/N/TK_N_This is Tiko the Rabbit": hello(2.4),
        "Room_Game/N/TK_N_My name is Zumpo and we are": cheer(2.6),
        "Room_Game/TK_N_This is.. wait where did Wombo go": wonder(2.8),
        "Room_Game/TK_N_This is Wombo Hes always": laugh(2.2),
        "Room_Game/TK_N_This is my Friend Tiko She": talk(2.6, 2),
        "Room_Game/TK_N_Im Tiko Dancing makes": hip_move(2.4),
        "TK_N_Laugh_To_Wombo": laugh(1.6),
        "N2/TK_N_Tease01_Loop": tease(1.2),
        "N2/TK_N_Expression_02": laugh(1.2),
        "Front_Hi": hello(1.6),
    }


def mirri():
    return {
        "Room_Game/N/Mi_This is Mirri the Cat": hello(2.4),
        "Room_Game/N/Mi_My name is Zumpo and we are": cheer(2.6),
        "Room_Game/Mi_This is.. wait where did Wombo go": wonder(2.8),
        "Room_Game/Mi_This is Wombo Hes always": laugh(2.2),
        "Room_Game/Mi_Heres Miri She always": talk(2.6, 2),
        "Room_Game/Mi_Im Miri I love dressing up and": talk(2.8, 1),
        "Mi_Yeahh": cheer(1.2),
        "Mi_laugh_Look_Wombo": laugh(1.6),
        "N2/Mi_Tease01_Loop": tease(1.2),
        "Front_Hi": hello(1.6),
    }


def wombo():
    return {
        "Room_Game/N/W1_N_This is Wombo the Bear": hello(2.4),
        "Room_Game/N/W1_N_My name is Zumpo and we are": cheer(2.6),
        "Room_Game/W1_N_This is.. wait where did Wombo go": laugh(2.4),
        "Room_Game/W1_N_This is Wombo Hes always": laugh(2.2),
        "Room_Game/W1_N_Im Wombo Ready to laugh and": laugh(2.8),
        "Room_Game/W1_N_Entry_Left": run_in(0.6),
        "N2/W1_Tease_P": pose(0.3, 0, 150),
        "N2/W1_Tease": tease(0.8),
        "N2/W1_Tease_01": tease(0.8),
        "N2/W1_Tease_R": pose(0.3, 150, 0),
        "W1_Yeahh": cheer(1.2),
        "W1_N_Laugh": laugh(1.6),
        "Look_Left": motion(1.6, head=[(0, 0), (0.4, 14), (1.2, 14), (1.6, 0)]),
        "Front_Hi": hello(1.6),
    }


def with_events(animations, events):
    for name, marks in events.items():
        if name in animations:
            animations[name] = dict(animations[name], events=[{"time": t, "name": n} for t, n in sorted(marks)])
    return animations


def friend_skeleton(source, name, animations, events, recolour=None):
    src = os.path.join(CHARACTERS, source)
    dst = os.path.join(OUT, "Skeletons", name)
    shutil.rmtree(dst, ignore_errors=True)
    os.makedirs(dst)
    for part in os.listdir(src):
        if part.endswith(".svg"):
            text = open(os.path.join(src, part), encoding="utf-8").read()
            for old, new in (recolour or {}).items():
                text = text.replace(old, new)
            open(os.path.join(dst, part), "w", encoding="utf-8").write(text)
    data = json.load(open(os.path.join(src, source + ".json"), encoding="utf-8"))
    out = dict(idles())
    out.update(dances())
    out.update(animations)
    out = with_events(out, events)
    drop_missing_attachments(data, out)
    data["animations"] = out
    declared = dict(data.get("events") or {})
    for marks in events.values():
        for _t, n in marks:
            declared.setdefault(n, {})
    data["events"] = declared
    data["skeleton"]["name"] = name.lower()
    with open(os.path.join(dst, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(data, f, separators=(",", ":"))


def drop_missing_attachments(data, animations):
    # A sheet without a happy face or an eyelid keeps its own picture: keys naming what its skin lacks go.
    skins = data["skins"]
    default = skins["default"] if isinstance(skins, dict) else skins[0]["attachments"]
    for anim in animations.values():
        for slot, timelines in list(anim.get("slots", {}).items()):
            have = set(default.get(slot, {}).keys())
            keys_ = [k for k in timelines.get("attachment", []) if k["name"] is None or k["name"] in have]
            if not have or not keys_:
                del anim["slots"][slot]
            else:
                timelines["attachment"] = keys_


# The lead's lines in the friends room, added to his skeleton from the hub.
def zumpo_lines():
    out = {
        "Room_Game/N/Zu_N_This is Tiko the Rabbit": talk(2.4, 3),
        "Room_Game/N/Zu_N_This is Mirri the Cat": talk(2.4, 3),
        "Room_Game/N/Zu_N_This is Wombo the Bear": talk(2.4, 3),
        "Room_Game/N/Zu_N_My name is Zumpo and we are": cheer(2.6),
        "Room_Game/Friends/Zu_N_Lets meet my amazing friends": talk(2.6, 2),
        "Room_Game/Friends/Zu_N_Heres Miri She always": talk(2.8, 3),
        "Room_Game/Friends/Zu_N_This is my Friend Tiko She": talk(2.8, 3),
        "Room_Game/Friends/Zu_N_This is.. wait where did Wombo go": wonder(3.0),
        "Room_Game/Friends/Zu_N_This is Wombo Hes always": talk(2.6, 3),
        "Room_Game/Friends/Zu_N_They are my best friends, just_L": talk(2.6, 2),
        "Room_Game/Friends/Zu_N_Hey Friends Lets dance": cheer(1.8),
        "Room_Game/Friends/Zu_N_That was a fun day at the beach": talk(2.6, 1),
        "Room_Game/Friends/Zu_N_Im Zumpo": hello(2.2),
    }
    out.update(dances())
    return out


def extend_zumpo():
    path = os.path.join(OUT, "Skeletons", "Zumpo", "Zumpo.json")
    data = json.load(open(path, encoding="utf-8"))
    data["animations"].update(zumpo_lines())
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, separators=(",", ":"))


# --- the room's toys ----------------------------------------------------------------------------------------------

def save(d, name):
    d.save(os.path.join(OUT, "FriendsRoom", name + ".svg"))


def art(name, w, h, draw):
    d = Drawing(w, h)
    draw(d, w, h)
    save(d, name)


def cupboard(d, w, h):
    d.drop_shadow(rrect(6, 6, w - 12, h - 12, 16))
    d.shape(rrect(6, 6, w - 12, h - 12, 16), "#C98B4F", highlight=(w * 0.3, 26, w * 0.2, 8), outline=5)
    for y in (h * 0.36, h * 0.68):
        d.fill(rrect(18, y - 4, w - 36, 12, 5), shade("#C98B4F", 0.3))
    d.fill(rrect(20, 20, w - 40, h * 0.36 - 24, 10), shade("#C98B4F", 0.45))
    d.fill(rrect(20, h * 0.36 + 10, w - 40, h * 0.32 - 16, 10), shade("#C98B4F", 0.45))
    d.fill(rrect(20, h * 0.68 + 10, w - 40, h * 0.32 - 30, 10), shade("#C98B4F", 0.45))


def small_car(c):
    def draw(d, w, h):
        d.ground_shadow(w / 2, h - 6, w * 0.42, 5)
        d.shape(f"M8,{h * 0.72} L{w * 0.18},{h * 0.4} Q{w * 0.3},{h * 0.12} {w * 0.55},{h * 0.14} L{w * 0.75},{h * 0.4} "
                f"L{w - 8},{h * 0.48} L{w - 8},{h * 0.72} Z", c, highlight=(w * 0.35, h * 0.3, w * 0.1, 4), outline=4)
        d.fill(rrect(w * 0.32, h * 0.22, w * 0.2, h * 0.18, 4), "sky")
        for x in (w * 0.26, w * 0.74):
            d.shape(circle(x, h * 0.76, h * 0.17), "ink", outline=0)
            d.fill(circle(x, h * 0.76, h * 0.07), "paper")
    return draw


def blocks_jar(d, w, h):
    d.ground_shadow(w / 2, h - 6, w * 0.4, 5)
    for i, (x, y, c) in enumerate(((0.1, 0.55, "berry"), (0.5, 0.55, "sea"), (0.3, 0.15, "sun"))):
        d.shape(rrect(w * x, h * y, w * 0.4, h * 0.38, 6), c, highlight=(w * (x + 0.12), h * (y + 0.1), 5, 4), outline=4)
        d.fill(circle(w * (x + 0.2), h * (y + 0.19), 6), "cloud", 0.8)


def snow_globe(d, w, h):
    d.ground_shadow(w / 2, h - 6, w * 0.4, 5)
    d.shape(rrect(w * 0.14, h * 0.72, w * 0.72, h * 0.22, 8), "#C98B4F", outline=4)
    d.shape(circle(w / 2, h * 0.42, w * 0.38), "sky", highlight=(w * 0.36, h * 0.26, 8, 6), outline=4)
    d.fill(ellipse(w / 2, h * 0.62, w * 0.3, h * 0.08), "cloud")
    d.shape(poly([(w * 0.5, h * 0.28), (w * 0.62, h * 0.55), (w * 0.38, h * 0.55)]), "leaf", outline=3)
    for x, y in ((0.35, 0.35), (0.62, 0.3), (0.45, 0.22), (0.7, 0.45), (0.3, 0.5)):
        d.fill(circle(w * x, h * y, 3), "cloud")


def photo_frame(d, w, h):
    d.drop_shadow(rrect(4, 4, w - 8, h - 8, 10))
    d.shape(rrect(4, 4, w - 8, h - 8, 10), "tangerine", outline=4)
    d.fill(rrect(16, 16, w - 32, h - 32, 6), "paper")


def photo(kind):
    def draw(d, w, h):
        sky, ground = {"beach": ("sky", "#F5D98B"), "park": ("sky", "grass"), "snow": ("#CFE8FF", "cloud")}[kind]
        d.fill(rrect(0, 0, w, h, 4), sky)
        d.fill(f"M0,{h * 0.62} Q{w / 2},{h * 0.5} {w},{h * 0.62} V{h} H0 Z", ground)
        if kind == "beach":
            d.fill(f"M0,{h * 0.55} Q{w / 2},{h * 0.48} {w},{h * 0.55} V{h * 0.64} Q{w / 2},{h * 0.58} 0,{h * 0.64} Z", "sea")
            d.fill(circle(w * 0.8, h * 0.22, h * 0.12), "sun")
        elif kind == "park":
            d.shape(circle(w * 0.25, h * 0.38, h * 0.18), "leaf", outline=2)
            d.fill(rrect(w * 0.23, h * 0.5, w * 0.04, h * 0.16, 1), "#A0673A")
        else:
            d.shape(poly([(w * 0.6, h * 0.2), (w * 0.75, h * 0.6), (w * 0.45, h * 0.6)]), "leaf", outline=2)
        for i, c in enumerate(("tangerine", "berry", "#A0673A", "sun")):
            d.fill(circle(w * (0.2 + i * 0.2), h * 0.72, h * 0.08), c)
    return draw


def train(d, w, h):
    d.ground_shadow(w / 2, h - 5, w * 0.46, 5)
    for i, c in enumerate(("berry", "sea", "sun")):
        x = 8 + i * (w - 16) / 3
        cw = (w - 16) / 3 - 6
        if i == 0:
            d.shape(rrect(x, h * 0.2, cw * 0.45, h * 0.4, 4), shade(c, 0.2), outline=3)
        d.shape(rrect(x, h * 0.4, cw, h * 0.38, 6), c, highlight=(x + cw * 0.3, h * 0.48, 6, 3), outline=3)
        for wx in (x + cw * 0.25, x + cw * 0.75):
            d.shape(circle(wx, h * 0.8, h * 0.12), "ink", outline=0)
    d.fill(rrect(8, h * 0.1, 12, h * 0.14, 3), "ink")


def shelf(d, w, h):
    d.drop_shadow(rrect(4, h / 2 - 8, w - 8, 18, 8))
    d.shape(rrect(4, h / 2 - 8, w - 8, 18, 8), "#C98B4F", outline=4)
    for x in (30, w - 30):
        d.shape(poly([(x - 8, h / 2 + 10), (x + 8, h / 2 + 10), (x, h - 4)]), shade("#C98B4F", 0.2), outline=3)


def bird(d, w, h):
    d.shape(ellipse(w * 0.48, h * 0.58, w * 0.32, h * 0.3), "sun", highlight=(w * 0.4, h * 0.45, 8, 5), outline=4)
    d.shape(circle(w * 0.7, h * 0.32, h * 0.2), "sun", outline=4)
    d.shape(poly([(w * 0.86, h * 0.3), (w * 0.98, h * 0.36), (w * 0.86, h * 0.42)]), "tangerine", outline=3)
    d.fill(circle(w * 0.74, h * 0.28, 3.5), "ink")
    d.shape(f"M{w * 0.3},{h * 0.55} Q{w * 0.45},{h * 0.3} {w * 0.6},{h * 0.55} Z", shade("sun", 0.15), outline=3)
    d.line(f"M{w * 0.42},{h * 0.86} V{h - 2} M{w * 0.56},{h * 0.86} V{h - 2}", 3, "tangerine")


def aquarium(d, w, h):
    d.ground_shadow(w / 2, h - 5, w * 0.46, 6)
    d.shape(rrect(6, 10, w - 12, h - 22, 14), "sky", highlight=(w * 0.25, 26, w * 0.12, 5), outline=5)
    d.fill(f"M10,{h * 0.38} Q{w / 2},{h * 0.3} {w - 10},{h * 0.38} V{h - 16} H10 Z", "sea", 0.55)
    for x in (0.2, 0.75):
        d.line(f"M{w * x},{h - 16} Q{w * (x + 0.06)},{h * 0.6} {w * x},{h * 0.45}", 5, "leaf")
    d.shape(rrect(2, h - 18, w - 4, 14, 6), "#C98B4F", outline=4)


def fish(d, w, h):
    d.shape(ellipse(w * 0.42, h / 2, w * 0.32, h * 0.34), "tangerine", highlight=(w * 0.35, h * 0.36, 5, 3), outline=3)
    d.shape(poly([(w * 0.7, h / 2), (w - 2, h * 0.18), (w - 2, h * 0.82)]), "tangerine", outline=3)
    d.fill(circle(w * 0.26, h * 0.42, 3), "ink")


def table(d, w, h):
    d.ground_shadow(w / 2, h - 4, w * 0.45, 6)
    d.shape(rrect(4, 4, w - 8, 20, 8), "#C98B4F", outline=4)
    for x in (18, w - 30):
        d.shape(rrect(x, 22, 12, h - 28, 4), shade("#C98B4F", 0.2), outline=3)


def toy_chair(d, w, h):
    d.ground_shadow(w / 2, h - 6, w * 0.45, 7)
    d.shape(rrect(w * 0.1, h * 0.12, w * 0.8, h * 0.5, 16), "grape", highlight=(w * 0.3, h * 0.22, 10, 6), outline=4)
    d.shape(rrect(w * 0.04, h * 0.55, w * 0.92, h * 0.22, 10), tint("grape", 0.2), outline=4)
    for x in (w * 0.12, w * 0.8):
        d.shape(rrect(x, h * 0.74, w * 0.08, h * 0.2, 3), shade("grape", 0.3), outline=3)
    # the teddy sitting in it
    cx = w / 2
    d.shape(ellipse(cx, h * 0.5, w * 0.2, h * 0.17), "#C98B4F", outline=4)
    for sx in (-1, 1):
        d.shape(circle(cx + sx * w * 0.13, h * 0.14, w * 0.07), "#C98B4F", outline=4)
    d.shape(circle(cx, h * 0.26, w * 0.17), "#C98B4F", highlight=(cx - 8, h * 0.2, 6, 4), outline=4)
    d.fill(ellipse(cx, h * 0.31, w * 0.07, h * 0.05), "#F0C9A0")
    for sx in (-1, 1):
        d.fill(circle(cx + sx * w * 0.06, h * 0.23, 3.5), "ink")


def elephant(d, w, h):
    d.ground_shadow(w / 2, h - 6, w * 0.4, 6)
    c = "#A0A4B8"
    d.shape(ellipse(w * 0.55, h * 0.62, w * 0.3, h * 0.26), c, outline=4)
    for x in (0.38, 0.66):
        d.shape(rrect(w * x, h * 0.72, w * 0.12, h * 0.22, 5), c, outline=3)
    d.shape(ellipse(w * 0.42, h * 0.36, w * 0.16, h * 0.22), shade(c, 0.1), outline=4)
    d.shape(circle(w * 0.28, h * 0.38, h * 0.22), c, highlight=(w * 0.22, h * 0.28, 5, 4), outline=4)
    d.line(f"M{w * 0.16},{h * 0.46} Q{w * 0.04},{h * 0.62} {w * 0.12},{h * 0.78}", 9, c)
    d.fill(circle(w * 0.27, h * 0.33, 3.5), "ink")


def shoes(d, w, h):
    for i, x in enumerate((0.05, 0.5)):
        d.ground_shadow(w * (x + 0.22), h - 5, w * 0.22, 5)
        d.shape(f"M{w * x},{h * 0.85} L{w * x},{h * 0.35} Q{w * (x + 0.12)},{h * 0.25} {w * (x + 0.22)},{h * 0.4} "
                f"Q{w * (x + 0.44)},{h * 0.5} {w * (x + 0.44)},{h * 0.85} Z", "berry" if i else "sea", outline=4)
        d.fill(rrect(w * x, h * 0.78, w * 0.44, h * 0.1, 3), "paper")
        d.line(f"M{w * (x + 0.08)},{h * 0.48} L{w * (x + 0.2)},{h * 0.52}", 3, "paper")


def panel(d, w, h):
    d.drop_shadow(rrect(0, 20, w, h - 20, 22), dy=-4)
    d.shape(rrect(0, 20, w, h - 20, 22), "#E8B27A", highlight=(w * 0.2, 34, w * 0.12, 5), outline=5)
    d.fill(rrect(14, 48, w - 28, 10, 5), shade("#E8B27A", 0.2))


def furnish(friends, Node):
    """Fills the friends room node of the hub template: toys, the friends, the bottom panel."""
    def pic(name, art_name, x, y, w, h, handler=None, active=True):
        node = Node(name, active, anchoredPosition=f"{x} {y}", sizeDelta=f"{w} {h}")
        node.comp("Image", art="FriendsRoom/" + art_name, preserveAspect="true")
        if handler:
            node.comp("Button", handler)
        return node

    def toy(name, art_name, x, y, w, h, handler, controller, moving=True):
        # The button holds the state machine; a moving toy's picture is its child "Body", which the clip moves.
        node = Node(name, anchoredPosition=f"{x} {y}", sizeDelta=f"{w} {h}")
        if moving:
            node.comp("Image", art="Rooms/clear", color="#FFFFFF00")
        else:
            node.comp("Image", art="FriendsRoom/" + art_name, preserveAspect="true")
        node.comp("Button", handler)
        node.comp("Animator", controller=controller)
        if moving:
            node.child(pic("Body", art_name, 0, 0, w, h))
        return node

    friends.comp("FreindsRoomAnimations", bottomPanel="FrinedsRoomBottompanel", toyChair="ToyChair",
                 teddySounds="Teddy_1,Teddy_2", elephentSounds="Elephant_1,Elephant_2",
                 zumpoLines="Room_Game/Friends/Zu_N_Im Zumpo", zumpoClips="MyNameisZumpo")
    friends.child(pic("Cupboard", "cupboard", -470, -10, 180, 280))
    friends.child(toy("Cupboard_car", "small_car_sun", -470, 60, 96, 52, "OnCupBOardCarButtonClick", "Cupboard_car"))
    friends.child(toy("Cupboard_Common", "blocks", -470, -45, 90, 80, "OnCupBOardCommonButtonClick",
                      "Cupboard_Common", moving=False))
    friends.child(pic("SnowGlobe", "snow_globe", -470, 170, 74, 84, "OnSnowGlobeClick"))
    frame = friends.child(pic("PhotoFrame", "photo_frame", -250, 185, 150, 122, "OnClickonPhotoFrame"))
    frame.comp("Animator", controller="ChangeSprite")
    holder = frame.child(Node("Photo_Frame", anchoredPosition="0 0", sizeDelta="118 90"))
    photos = holder.child(Node("Photo1", anchoredPosition="0 0", sizeDelta="118 90"))
    for i, (name, kind) in enumerate((("Frame 1-1", "park"), ("Frame 2-1", "beach"), ("Frame 3-1", "snow"))):
        photos.child(pic(name, "photo_" + kind, 0, 0, 118, 90, active=i == 0))
    friends.child(pic("TrainShelf", "shelf", 330, 140, 260, 60))
    friends.child(toy("Train", "train", 330, 175, 210, 64, "OnTrainButtonClick", "Train"))
    friends.child(toy("Bird", "bird", 130, 30, 70, 60, "OnBirdButtonClick", "Bird"))
    friends.child(pic("FishTable", "table", 520, -110, 170, 90))
    tank = friends.child(Node("Aquarium", anchoredPosition="520 -20", sizeDelta="160 120"))
    tank.comp("Image", art="FriendsRoom/aquarium", preserveAspect="true")
    tank.comp("Button", "OnAuqariumButtonClick")
    tank.comp("Animator", controller="Fish_jump")
    tank.child(pic("Body", "fish", -10, -5, 46, 30))
    chair = friends.child(Node("ToyChair", anchoredPosition="-610 -205", sizeDelta="130 150"))
    chair.comp("Image", art="FriendsRoom/toy_chair", preserveAspect="true")
    chair.comp("Button", "OnToyChairButonClick")
    chair.comp("Animator", controller="Toy chair")

    crew = friends.child(Node("Friends", anchoredPosition="-330 0", sizeDelta="10 10"))
    lines = {"Tiko": "Room_Game/TK_N_Im Tiko Dancing makes", "Mirri": "Room_Game/Mi_Im Miri I love dressing up and",
             "Wombo": "Room_Game/W1_N_Im Wombo Ready to laugh and"}
    clips = {"Tiko": "Tiko_SelfIntro", "Mirri": "Mirri_SelfIntro", "Wombo": "Wombo_SelfIntro"}
    for name, x, scale, w, h in (("Tiko", -40, 0.7, 182, 266), ("Mirri", 160, 0.72, 200, 274),
                                 ("Wombo", 350, 0.78, 218, 296)):
        node = crew.child(Node(name, pivot="0.5 0", anchoredPosition=f"{x} -260", sizeDelta=f"{w} {h}"))
        node.comp("SkeletonGraphic", skeleton=f"Skeletons/{name}/{name}.json", scale=scale, animation="Idle",
                  loop="true")
        node.comp("CharacterLines", lines=lines[name], clips=clips[name])
        node.comp("Button", "OnChacterButtonClick")

    bottom = friends.child(Node("FrinedsRoomBottompanel", anchorMin="0.5 0", anchorMax="0.5 0", pivot="0.5 0",
                                anchoredPosition=f"0 {-150}", sizeDelta="1200 92"))
    bottom.comp("Image", art="FriendsRoom/panel")
    bottom.child(toy("Car", "small_car_berry", -250, 60, 110, 60, "OnSmallCarButtonClick", "Car"))
    bottom.child(toy("CarBig", "big_car", 90, 66, 150, 82, "OnBigCarButtonClick", "CarBig"))
    bottom.child(toy("Elephant_teddy", "elephant", -480, 66, 110, 90, "OnTeddyElePhentButonClick", "Elephant_teddy",
                     moving=False))
    shoe = bottom.child(Node("Shoes", anchoredPosition="470 58", sizeDelta="110 64"))
    shoe.comp("Image", art="FriendsRoom/shoes", preserveAspect="true")
    shoe.comp("Button", "OnShoesButtonClick")
    shoe.comp("Animator", controller="BirdHouse")


def main():
    shutil.rmtree(os.path.join(OUT, "FriendsRoom"), ignore_errors=True)
    art("cupboard", 180, 280, cupboard)
    art("small_car_sun", 96, 52, small_car("sun"))
    art("small_car_berry", 110, 60, small_car("berry"))
    art("big_car", 150, 82, small_car("sea"))
    art("blocks", 90, 80, blocks_jar)
    art("snow_globe", 74, 84, snow_globe)
    art("photo_frame", 150, 122, photo_frame)
    for kind in ("park", "beach", "snow"):
        art("photo_" + kind, 118, 90, photo(kind))
    art("shelf", 260, 60, shelf)
    art("train", 210, 64, train)
    art("bird", 70, 60, bird)
    art("aquarium", 160, 120, aquarium)
    art("fish", 46, 30, fish)
    art("table", 170, 90, table)
    art("toy_chair", 130, 150, toy_chair)
    art("elephant", 110, 90, elephant)
    art("shoes", 110, 64, shoes)
    art("panel", 1200, 92, panel)
    friend_skeleton("Rabbit", "Tiko", tiko(), TIKO_EVENTS)
    friend_skeleton("Mirri", "Mirri", mirri(), MIRRI_EVENTS)
    friend_skeleton("Wombo", "Wombo", wombo(), WOMBO_EVENTS)
    extend_zumpo()


if __name__ == "__main__":
    main()
