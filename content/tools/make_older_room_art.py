#!/usr/bin/env python3
# Writes the older room's built-in art (data/Art/OlderRoom/): the room, its cupboard, window, button panel icons,
# dino toy and pumpkin, the family and friends views' backgrounds and spotlight, and the skeletons of the room's
# figure Zumpo_CC, the five family members (Grandpa and Granny recoloured anew) and the three friends with the
# greetings the spotlight views play.
#   python3 content/tools/make_older_room_art.py
import copy
import json
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, circle, ellipse, poly, rrect, shade, tint  # noqa: E402
import make_friends_room_art as friends  # noqa: E402
import make_room_art as rooms  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "Art", "OlderRoom")
CHARACTERS = os.path.join(ROOT, "data", "Art", "Characters")


def save(d, name):
    d.save(os.path.join(OUT, name + ".svg"))


def art(name, w, h, draw):
    d = Drawing(w, h)
    draw(d, w, h)
    save(d, name)


def room_background(wall, stripe, floor):
    def draw(d, w, h):
        d.fill(f"M0,0 H{w} V{h} H0 Z", wall)
        for x in range(0, w, 120):
            d.fill(rrect(x + 40, 0, 40, h * 0.72, 0), stripe, 0.5)
        d.fill(rrect(0, h * 0.71, w, 22, 0), shade(wall, 0.25))
        d.fill(f"M0,{h * 0.73} H{w} V{h} H0 Z", floor)
        for x in range(-60, w, 180):
            d.line(f"M{x},{h * 0.73} L{x + 60},{h}", 4, shade(floor, 0.2))
    return draw


def cupboard(d, w, h):
    friends.cupboard(d, w, h)
    for i, c in enumerate(("berry", "sea", "sun")):
        d.shape(rrect(30 + i * 40, h * 0.24, 30, h * 0.1, 6), c, outline=3)
    d.shape(circle(w * 0.5, h * 0.55, 20), "grass", outline=3)


def spotlight(d, w, h):
    d.fill(f"M{w * 0.38},0 H{w * 0.62} L{w},{h * 0.92} H0 Z", "#FFFBE0", 0.55)
    d.fill(f"M{w * 0.45},0 H{w * 0.55} L{w * 0.8},{h * 0.92} H{w * 0.2} Z", "cloud", 0.35)
    d.fill(ellipse(w / 2, h * 0.92, w / 2, h * 0.08), "#FFFBE0", 0.8)


def icon_button(c, icon):
    def draw(d, w, h):
        d.drop_shadow(circle(w / 2, h / 2, w / 2 - 6))
        d.shape(circle(w / 2, h / 2, w / 2 - 6), c, highlight=(w * 0.35, h * 0.3, w * 0.12, h * 0.07), outline=5)
        icon(d, w, h)
    return draw


def note_icon(d, w, h):
    d.fill(ellipse(w * 0.42, h * 0.66, 14, 10), "paper")
    d.line(f"M{w * 0.5},{h * 0.66} V{h * 0.28} L{w * 0.66},{h * 0.36}", 7, "paper")


def horn_icon(d, w, h):
    d.shape(poly([(w * 0.25, h * 0.45), (w * 0.6, h * 0.4), (w * 0.78, h * 0.26), (w * 0.78, h * 0.74),
                  (w * 0.6, h * 0.6), (w * 0.25, h * 0.55)]), "paper", outline=3)


def people_icon(count):
    def draw(d, w, h):
        for i in range(count):
            x = w * (0.5 + (i - (count - 1) / 2) * 0.22)
            d.fill(circle(x, h * 0.4, 9), "paper")
            d.fill(f"M{x - 13},{h * 0.72} Q{x},{h * 0.44} {x + 13},{h * 0.72} Z", "paper")
    return draw


def flower_icon(d, w, h):
    for i in range(5):
        import math
        a = math.radians(i * 72)
        d.fill(circle(w / 2 + 12 * math.cos(a), h * 0.45 + 12 * math.sin(a), 9), "paper")
    d.fill(circle(w / 2, h * 0.45, 7), "sun")
    d.line(f"M{w / 2},{h * 0.55} V{h * 0.76}", 5, "paper")


def dino(d, w, h):
    c = "grass"
    d.ground_shadow(w / 2, h - 6, w * 0.4, 7)
    d.shape(f"M{w * 0.15},{h * 0.7} Q{w * 0.2},{h * 0.35} {w * 0.55},{h * 0.42} Q{w * 0.7},{h * 0.15} {w * 0.85},{h * 0.18} "
            f"Q{w * 0.98},{h * 0.25} {w * 0.88},{h * 0.38} Q{w * 0.75},{h * 0.45} {w * 0.78},{h * 0.7} Z", c,
            highlight=(w * 0.5, h * 0.48, 12, 6), outline=4)
    d.line(f"M{w * 0.15},{h * 0.66} Q{w * 0.02},{h * 0.6} {w * 0.04},{h * 0.5}", 9, c)
    for x in (0.3, 0.62):
        d.shape(rrect(w * x, h * 0.66, w * 0.12, h * 0.26, 5), shade(c, 0.1), outline=3)
    for i in range(4):
        x = w * (0.3 + i * 0.1)
        d.shape(poly([(x, h * 0.4), (x + 8, h * 0.28), (x + 16, h * 0.4)]), "sun", outline=2)
    d.fill(circle(w * 0.84, h * 0.24, 3.5), "ink")


def pumpkin(d, w, h):
    d.ground_shadow(w / 2, h - 6, w * 0.42, 7)
    for dx in (-0.2, 0.2, 0):
        d.shape(ellipse(w * (0.5 + dx), h * 0.62, w * 0.26, h * 0.32), "tangerine", outline=4)
    d.line(f"M{w * 0.3},{h * 0.6} Q{w * 0.5},{h * 0.72} {w * 0.7},{h * 0.6}", 4)


def pumpkin_lid(d, w, h):
    d.shape(f"M{w * 0.1},{h * 0.9} Q{w * 0.5},{h * 0.3} {w * 0.9},{h * 0.9} Z", shade("tangerine", 0.1), outline=4)
    d.shape(rrect(w * 0.45, h * 0.1, w * 0.1, h * 0.45, 4), "leaf", outline=3)


def balloon(d, w, h):
    d.line(f"M{w / 2},{h * 0.64} Q{w * 0.38},{h * 0.82} {w / 2},{h - 3}", 3)
    d.shape(ellipse(w / 2, h * 0.34, w * 0.4, h * 0.3), "berry", highlight=(w * 0.36, h * 0.2, w * 0.09, h * 0.07))
    d.shape(poly([(w / 2 - 9, h * 0.68), (w / 2 + 9, h * 0.68), (w / 2, h * 0.62)]), "berry", outline=3)


def hand(d, w, h):
    d.shape(f"M{w * 0.35},{h * 0.95} L{w * 0.3},{h * 0.45} Q{w * 0.3},{h * 0.08} {w * 0.42},{h * 0.08} "
            f"Q{w * 0.54},{h * 0.08} {w * 0.52},{h * 0.4} L{w * 0.8},{h * 0.5} Q{w * 0.92},{h * 0.6} {w * 0.85},{h * 0.95} Z",
            "#FFE0C2", outline=4)


def stage(c):
    def draw(d, w, h):
        room_background(tint(c, 0.55), tint(c, 0.45), "#C9A27A")(d, w, h)
        d.fill(rrect(0, 0, w, h * 0.1, 0), shade(c, 0.2))
        for x in range(0, w, 90):
            d.fill(f"M{x},0 Q{x + 45},{h * 0.22} {x + 90},0 Z", c)
    return draw


# --- skeletons ----------------------------------------------------------------------------------------------------

def write_skeleton(source, name, recolour, animations, events=None):
    src = os.path.join(CHARACTERS, source)
    dst = os.path.join(OUT, name)
    os.makedirs(dst, exist_ok=True)
    for part in os.listdir(src):
        if part.endswith(".svg"):
            text = open(os.path.join(src, part), encoding="utf-8").read()
            for old, new in recolour.items():
                text = text.replace(old, new).replace(old.lower(), new)
            open(os.path.join(dst, part), "w", encoding="utf-8").write(text)
    data = json.load(open(os.path.join(src, source + ".json"), encoding="utf-8"))
    base = data["animations"]
    out = {}
    for new, old in animations.items():
        out[new] = copy.deepcopy(base[old]) if isinstance(old, str) else old
    friends.drop_missing_attachments(data, out)
    if events:
        out = friends.with_events(out, events)
        declared = dict(data.get("events") or {})
        for marks in events.values():
            for _t, n in marks:
                declared.setdefault(n, {})
        data["events"] = declared
    data["animations"] = out
    data["skeleton"]["name"] = name.lower()
    with open(os.path.join(dst, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(data, f, separators=(",", ":"))


def zumpo_cc():
    m = friends
    anims = {
        "Intro/Idle": "Idle", "Intro/Idle_EB": "Idle_EB",
        "Intro/Zumpo_Room_Touch/Zu_Hi_I'm_Zumpo": "Entry_Smile", "Intro/Zumpo_Room_Touch/Zu_Wondering": "Showing_Alphabets",
        "Intro/Zumpo_Room_Touch/Zu_Hi": "Entry_Pointing",
        "Intro/Dance/Zu_Dance_HipMove": m.hip_move(3.6), "Intro/Dance/Zu_Dance_Kick": "Dance_Step",
        "Intro/Dance/Zu_Dance_Legs_Up_Penguin": m.penguin(3.2), "Intro/Dance/Zu_Dance_Roll_Over": "Happy_Jumping",
        "Intro/Dance/Zu_Jump_Dance": m.jump_dance(3.0),
        "Intro/Blowing_Whistle": "Blowing_Whistle", "Music_Game/Zu_Flute": "Blowing_Whistle",
        "Music_Game/Zu_Front_Bugal": "Blowing_Whistle",
        "Music_Game/Zu_Sexophone_P": "Entry", "Music_Game/Zu_Sexophone": "Blowing_Whistle",
        "Music_Game/Zu_Sexophone_R": "Exit_FS",
        "Music_Game/Zu_Trumpet_P": "Entry", "Music_Game/Zu_Trumpet": "Blowing_Whistle", "Music_Game/Zu_Trumpet_R": "Exit_FS",
        "Music_Game/Zu_Trumpet_2_P": "Entry", "Music_Game/Zu_Trumpet_2": "Blowing_Whistle",
        "Music_Game/Zu_Trumpet_2_R": "Exit_FS",
        "Intro/Zu_Say_Hello_Family": m.talk(3.0, 2), "Intro/Zu_Lets_Meet_My_Friends": m.talk(3.0, 3),
    }
    # The four routines: the kangaroo jump, the tooth brushing, the peekaboo and the balloon release.
    hop = [(0, (0, 0))]
    for i in range(3):
        hop += [(0.25 + i * 0.95, (0, 70)), (0.7 + i * 0.95, (0, 0))]
    hop += [(2.9, (0, 0))]
    arms = [(t, 150 if y[1] > 0 else 30) for t, y in hop]
    anims.update({
        "Intro/How about we both jump together": m.talk(2.2, 1), "Intro/Zu_Lets_Jump": m.talk(1.2, 2),
        "Intro/Zu_Jump_Jump_Jump_Kangaroo_P": m.motion(0.5, happy=True, body_scale=[(0, (1, 1)), (0.5, (1.08, 0.9))],
                                                      arm_l=[(0, 0), (0.5, -30)], arm_r=[(0, 0), (0.5, 30)]),
        "Intro/Zu_Jump_Jump_Jump_Kangaroo_Loop": m.motion(2.9, happy=True, hop=hop, arm_r=arms,
                                                         arm_l=[(t, -v) for t, v in arms]),
        "Intro/Zu_Jump_Jump_Jump_Kangaroo_R": m.motion(0.5, body_scale=[(0, (1.08, 0.9)), (0.5, (1, 1))],
                                                      arm_l=[(0, -30), (0.5, 0)], arm_r=[(0, 30), (0.5, 0)]),
        "Intro/Hey friend check out my teeth I brush": m.motion(
            2.4, talk=True, arm_r=[(0, 0), (0.3, 110)] + [(0.45 + 0.3 * i, 95 if i % 2 else 125) for i in range(6)]
            + [(2.4, 0)], blink_at=1.2),
        "Intro/Zu_EEE": m.motion(1.2, happy=True, head=[(0, 0), (0.3, 6), (0.9, -6), (1.2, 0)]),
        "Intro/Zu_Peekaboo": m.motion(1.6, happy=True, arm_l=[(0, -150), (0.6, -150), (0.9, -40), (1.6, -40)],
                                      arm_r=[(0, 150), (0.6, 150), (0.9, 40), (1.6, 40)]),
        "Intro/Zumpo_Room_Touch/Touch_Tummy1": m.laugh(1.0),
        "Intro/Zu_Release_Balloon": m.talk(7.0, 1), "Intro/Zu_Release_Balloon_Laugh": m.laugh(5.0),
        "Intro/Zu_Woow_Pop_Bubble": m.cheer(1.5), "Intro/Zu_Look_Bubble": m.wonder(2.0),
    })
    events = {"Intro/Zu_Jump_Jump_Jump_Kangaroo_Loop": [(0.05, "Hop"), (0.7, "Play_Audio"), (1.65, "Play_Audio"),
                                                        (2.6, "Play_Audio")],
              "Intro/Zu_Release_Balloon": [(0.2, "Intro/Lets have some fun"),
                                           (1.5, "Intro/Release this balloon on the count of three"),
                                           (3.0, "Intro/15 One two three"), (6.2, "Intro/Hahaha2")],
              "Intro/Zu_Release_Balloon_Laugh": [(0.5, "Intro/15 One two three"), (4.0, "Intro/Hahaha2")],
              "Intro/Zu_Look_Bubble": [(1.2, "Intro/Hahaha")],
              "Music_Game/Zu_Flute": [(0.3, "Flute")], "Music_Game/Zu_Front_Bugal": [(0.3, "Bugle_1")],
              "Music_Game/Zu_Sexophone": [(0.2, "Sax")], "Music_Game/Zu_Trumpet": [(0.2, "Trumpet")],
              "Music_Game/Zu_Trumpet_2": [(0.2, "Trumpet_2")]}
    write_skeleton("Lion", "ZumpoCC", {}, anims, events)


FAMILY = dict(rooms.FAMILY)
FAMILY["Grandpa"] = ({"#FF8A3D": "#9A8F86", "#D97534": "#7C726A", "#BF682E": "#5F5751"}, 0.95, {})
FAMILY["Granny"] = ({"#FF8A3D": "#D9CFE8", "#D97534": "#B8AECB", "#BF682E": "#9A90AE"}, 0.9, {})


def family():
    for name, (recolour, _scale, _lines) in FAMILY.items():
        write_skeleton("Lion", name, recolour, rooms.MEMBER_COMMON)


def friend_views():
    m = friends
    for source, name, idle, prefix, recolour in (("Rabbit", "Tiko", "Idle", "T_Idle_Hi", {}),
                                                ("Mirri", "Mirri", "Idle", "Mirri_Hi", {}),
                                                ("Wombo", "Wombo", "Wombo_Idle", "Wombo_Hi", {})):
        anims = {idle: m.motion(2.4), idle + "_EB": m.motion(2.4, blink_at=1.2)} if idle == "Wombo_Idle" else \
            {"Idle": m.motion(2.4), "Idle_EB": m.motion(2.4, blink_at=1.2)}
        anims[prefix + "_Pose"] = m.pose(0.3, 0, 150)
        anims[prefix + "_Loop"] = m.hello(0.9)
        anims[prefix + "_Loop"]["bones"]["arm_r"]["rotate"] = m.keys(
            [(0, 150), (0.225, 130), (0.45, 160), (0.675, 130), (0.9, 150)], "rotate")
        anims[prefix + "_Loop_EB"] = copy.deepcopy(anims[prefix + "_Loop"])
        anims[prefix + "_Loop_EB"]["slots"] = {"eyelids": {"attachment": m.blink(0.4)}}
        anims[prefix + "_Reve"] = m.pose(0.3, 150, 0)
        write_skeleton(source, name, recolour, anims)


def main():
    shutil.rmtree(OUT, ignore_errors=True)
    art("Room", 1500, 640, room_background("#FFE9B8", "#FFDFA0", "#E8B27A"))
    art("Cupboard", 200, 300, cupboard)
    art("Window", 300, 230, lambda d, w, h: rooms.window(d, w / 2, h / 2, w - 10, h - 10))
    for name, c, icon in (("Dance", "berry", note_icon), ("Instrument", "sun", horn_icon),
                          ("Family", "tangerine", people_icon(3)), ("Friends", "sea", people_icon(2)),
                          ("Garden", "grass", flower_icon)):
        art("Btn" + name, 110, 110, icon_button(c, icon))
    art("Dino", 170, 130, dino)
    art("Pumpkin", 130, 110, pumpkin)
    art("PumpkinLid", 90, 50, pumpkin_lid)
    art("Spotlight", 300, 640, spotlight)
    art("HandHelp", 70, 90, hand)
    art("Balloon", 90, 150, balloon)
    art("FamilyStage", 1500, 640, stage("grape"))
    art("FriendsStage", 1500, 640, stage("sea"))
    zumpo_cc()
    family()
    friend_views()


if __name__ == "__main__":
    main()
