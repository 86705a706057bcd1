#!/usr/bin/env python3
# Writes the room hub bundle (content/zumporoomrewamp/): the three rooms' backgrounds and objects, the hub's
# buttons and badges, the skeletons of Zumpo, his family and the family's cat (built from the character sheets in
# data/Art/Characters/, recoloured and with every animation the rooms play), and the hub template itself.
# Run by hand when the rooms change; its output is committed.
#   python3 content/tools/make_room_art.py
import copy
import json
import math
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, circle, colour, ellipse, poly, rrect, shade, tint  # noqa: E402
import make_friends_room_art  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "zumporoomrewamp")
CHARACTERS = os.path.join(ROOT, "data", "Art", "Characters")
ROOM_W, ROOM_H = 1500, 640


def save(d, name):
    d.save(os.path.join(OUT, "Rooms", name + ".svg"))


# --- backgrounds --------------------------------------------------------------------------------------------------

def room(name, wall, stripe, floor, extra):
    d = Drawing(ROOM_W, ROOM_H)
    d.fill(f"M0,0 H{ROOM_W} V{ROOM_H} H0 Z", wall)
    for x in range(0, ROOM_W, 120):  # soft wallpaper stripes
        d.fill(rrect(x + 40, 0, 40, 470, 0), stripe, 0.5)
    d.fill(rrect(0, 455, ROOM_W, 24, 0), shade(wall, 0.25))  # skirting
    d.fill(f"M0,470 H{ROOM_W} V{ROOM_H} H0 Z", floor)
    for x in range(-60, ROOM_W, 180):  # floor boards
        d.line(f"M{x},{470} L{x + 60},{ROOM_H}", 4, shade(floor, 0.2))
    d.fill(rrect(0, 470, ROOM_W, 10, 0), shade(floor, 0.25))
    extra(d)
    save(d, name)


def window(d, cx, cy, w, h):
    d.drop_shadow(rrect(cx - w / 2, cy - h / 2, w, h, 24))
    d.shape(rrect(cx - w / 2, cy - h / 2, w, h, 24), "paper", outline=5)
    d.fill(rrect(cx - w / 2 + 18, cy - h / 2 + 18, w - 36, h - 36, 14), "sky")
    d.fill(ellipse(cx - w / 6, cy - h / 7, w / 5, h / 12), "cloud", 0.9)
    d.fill(f"M{cx - w / 2 + 18},{cy + h / 4} Q{cx},{cy} {cx + w / 2 - 18},{cy + h / 5} V{cy + h / 2 - 18} "
           f"H{cx - w / 2 + 18} Z", "grass")
    d.line(f"M{cx},{cy - h / 2 + 18} V{cy + h / 2 - 18} M{cx - w / 2 + 18},{cy} H{cx + w / 2 - 18}", 10, "paper")
    d.outline(rrect(cx - w / 2 + 18, cy - h / 2 + 18, w - 36, h - 36, 14), 4)


def rug(d, cx, cy, rx, ry, c):
    d.ground_shadow(cx, cy + 6, rx, ry)
    d.shape(ellipse(cx, cy, rx, ry), c, outline=4)
    d.line(ellipse(cx, cy, rx * 0.75, ry * 0.7), 5, tint(c, 0.35))


def zumpo_extra(d):
    window(d, 750, 210, 320, 240)
    rug(d, 750, 560, 330, 55, "berry")
    # the instrument shelf
    d.drop_shadow(rrect(230, 250, 420, 30, 12))
    d.shape(rrect(230, 250, 420, 30, 12), "#C98B4F", outline=4)
    d.drop_shadow(rrect(860, 300, 360, 30, 12))
    d.shape(rrect(860, 300, 360, 30, 12), "#C98B4F", outline=4)


def friends_extra(d):
    window(d, 750, 210, 360, 240)
    rug(d, 750, 560, 360, 60, "sea")
    for x, c in ((300, "grape"), (1200, "sun")):  # bunting
        for i in range(5):
            d.shape(poly([(x - 160 + i * 70, 40), (x - 100 + i * 70, 40), (x - 130 + i * 70, 95)]),
                    c if i % 2 else "tangerine", outline=3)


def family_extra(d):
    window(d, 610, 200, 280, 220)
    rug(d, 800, 565, 360, 55, "grape")
    # the photo frame's wall spot and a picture rail
    d.fill(rrect(0, 110, ROOM_W, 10, 0), shade("paper", 0.2))


# --- objects ------------------------------------------------------------------------------------------------------

def obj(name, w, h, draw):
    d = Drawing(w, h)
    draw(d, w, h)
    save(d, name)


def flute(d, w, h):
    d.shape(rrect(10, h / 2 - 14, w - 20, 28, 14), "sea", highlight=(w / 3, h / 2 - 6, w / 4, 5), outline=4)
    for i in range(5):
        d.fill(circle(40 + i * (w - 80) / 4, h / 2, 5), "ink")


def whistle(d, w, h):
    d.shape(rrect(20, 30, w - 60, h - 50, 24), "tangerine", highlight=(50, 45, 20, 8), outline=4)
    d.shape(rrect(w - 50, 36, 40, 22, 8), "sun", outline=4)
    d.fill(circle(w / 2 - 10, h / 2 + 8, 10), "ink")


def horn(c):
    def draw(d, w, h):
        d.shape(f"M10,{h / 2 - 10} H{w * 0.55} L{w - 12},{12} V{h - 12} L{w * 0.55},{h / 2 + 10} H10 Z", c,
                highlight=(w * 0.6, h / 3, w / 8, 8), outline=4)
        for i in range(3):
            d.shape(rrect(w * 0.25 + i * 26, h / 2 - 34, 14, 26, 6), shade(c, 0.1), outline=3)
    return draw


def saxophone(d, w, h):
    path = (f"M{w * 0.3},12 H{w * 0.45} V{h * 0.65} Q{w * 0.45},{h * 0.85} {w * 0.62},{h * 0.85} "
            f"Q{w * 0.75},{h * 0.85} {w * 0.75},{h * 0.6} L{w - 10},{h * 0.45} L{w - 20},{h * 0.75} "
            f"Q{w * 0.8},{h - 8} {w * 0.6},{h - 8} Q{w * 0.3},{h - 8} {w * 0.3},{h * 0.65} Z")
    d.shape(path, "sun", highlight=(w * 0.38, h * 0.3, 6, h / 5), outline=4)
    for i in range(4):
        d.fill(circle(w * 0.375, 40 + i * 26, 6), "ink")


def balls(d, w, h):
    for (cx, cy, c) in ((w * 0.3, h * 0.62, "berry"), (w * 0.68, h * 0.62, "sea"), (w * 0.5, h * 0.32, "grass")):
        d.ground_shadow(cx, h - 10, w * 0.16, 6)
        d.shape(circle(cx, cy, w * 0.19), c, highlight=(cx - 10, cy - 12, 10, 7), outline=4)
        d.line(f"M{cx - w * 0.19},{cy} Q{cx},{cy + 16} {cx + w * 0.19},{cy}", 4, "cloud")


def radio(d, w, h):
    d.ground_shadow(w / 2, h - 8, w * 0.45, 8)
    d.line(f"M{w * 0.3},{h * 0.3} L{w * 0.2},8", 5)
    d.shape(rrect(10, h * 0.28, w - 20, h * 0.62, 22), "grape", highlight=(w * 0.3, h * 0.38, w * 0.15, 8), outline=4)
    d.shape(circle(w * 0.32, h * 0.6, h * 0.18), "paper", outline=4)
    d.fill(circle(w * 0.32, h * 0.6, h * 0.07), "ink")
    for i in range(3):
        d.line(f"M{w * 0.6},{h * 0.48 + i * 16} H{w * 0.82}", 5, "paper")
    # a note, so the button reads "music and dance"
    d.fill(ellipse(w * 0.82, h * 0.2, 11, 8), "berry")
    d.line(f"M{w * 0.86},{h * 0.2} V8 L{w * 0.95},18", 5)


def monkey(d, w, h):
    cx = w / 2
    d.ground_shadow(cx, h - 8, w * 0.35, 8)
    d.shape(ellipse(cx, h * 0.72, w * 0.28, h * 0.22), "#A0673A", outline=4)
    for sx in (-1, 1):
        d.shape(circle(cx + sx * w * 0.33, h * 0.32, w * 0.12), "#A0673A", outline=4)
        d.fill(circle(cx + sx * w * 0.33, h * 0.32, w * 0.06), "#F0C9A0")
    d.shape(circle(cx, h * 0.35, w * 0.3), "#A0673A", highlight=(cx - 20, h * 0.22, 14, 9), outline=4)
    d.fill(ellipse(cx, h * 0.42, w * 0.2, h * 0.13), "#F0C9A0")
    for sx in (-1, 1):
        d.fill(ellipse(cx + sx * w * 0.1, h * 0.3, 7, 9), "ink")
        d.fill(circle(cx + sx * w * 0.1 - 2, h * 0.28, 2.5), "cloud")
    d.line(f"M{cx - 14},{h * 0.45} Q{cx},{h * 0.52} {cx + 14},{h * 0.45}", 4)


def pot(d, w, h):
    d.ground_shadow(w / 2, h - 8, w * 0.35, 8)
    d.shape(f"M{w * 0.2},{h * 0.55} H{w * 0.8} L{w * 0.7},{h - 12} H{w * 0.3} Z", "tangerine",
            highlight=(w * 0.35, h * 0.62, 8, 12), outline=4)
    d.shape(rrect(w * 0.15, h * 0.5, w * 0.7, 20, 8), shade("tangerine", 0.1), outline=4)


def flower(c):
    def draw(d, w, h):
        cx, cy = w / 2, h * 0.35
        d.line(f"M{cx},{cy} Q{cx - 10},{h * 0.7} {cx},{h - 4}", 6, "leaf")
        d.shape(ellipse(cx + 18, h * 0.7, 16, 8), "grass", outline=3)
        petals = " ".join(circle(cx + 18 * math.cos(a), cy + 18 * math.sin(a), 13)
                          for a in [i * math.pi / 3 for i in range(6)])
        d.blob(petals, c, width=3)
        d.shape(circle(cx, cy, 11), "sun", outline=3)
    return draw


def duck(flip):
    def draw(d, w, h):
        s = -1 if flip else 1
        t = (lambda x: w - x) if flip else (lambda x: x)
        d.ground_shadow(w / 2, h - 8, w * 0.4, 8)
        d.shape(f"M{t(15)},{h * 0.6} Q{t(15)},{h - 15} {t(w * 0.5)},{h - 15} Q{t(w - 15)},{h - 15} "
                f"{t(w - 20)},{h * 0.55} Q{t(w * 0.6)},{h * 0.6} {t(15)},{h * 0.6} Z", "sun", outline=4)
        d.shape(circle(t(w * 0.32), h * 0.38, h * 0.2), "sun", highlight=(t(w * 0.28), h * 0.3, 8, 6), outline=4)
        d.shape(poly([(t(w * 0.32 - s * h * 0.18), h * 0.38), (t(w * 0.32 - s * h * 0.38), h * 0.44),
                      (t(w * 0.32 - s * h * 0.16), h * 0.48)]), "tangerine", outline=3)
        d.fill(circle(t(w * 0.3), h * 0.34, 5), "ink")
    return draw


def sofa(d, w, h):
    d.ground_shadow(w / 2, h - 6, w * 0.48, 10)
    d.shape(rrect(20, 20, w - 40, h * 0.55, 36), "sea", highlight=(w * 0.3, 40, w * 0.2, 10), outline=5)
    d.shape(rrect(40, h * 0.45, w - 80, h * 0.3, 20), tint("sea", 0.2), outline=5)
    for x in (0, w - 70):
        d.shape(rrect(x, h * 0.3, 70, h * 0.5, 30), shade("sea", 0.1), outline=5)
    for x in (50, w - 70):
        d.shape(rrect(x, h * 0.78, 20, h * 0.2, 6), "#8C5A33", outline=4)


def lamp_base(d, w, h):
    d.ground_shadow(w / 2, h - 8, w * 0.3, 8)
    d.line(f"M{w / 2},{h * 0.35} V{h - 24}", 10)
    d.line(f"M{w / 2},{h * 0.35} V{h - 24}", 5, "#C98B4F")
    d.shape(ellipse(w / 2, h - 20, w * 0.25, 12), "#8C5A33", outline=4)
    d.shape(f"M{w * 0.25},{h * 0.36} L{w * 0.35},{h * 0.08} H{w * 0.65} L{w * 0.75},{h * 0.36} Z", "sun",
            highlight=(w * 0.42, h * 0.15, 8, 14), outline=4)


def lamp_light(d, w, h):
    d.add(f'<defs><radialGradient id="glow"><stop offset="0" stop-color="#FFF3B0" stop-opacity="0.85"/>'
          f'<stop offset="1" stop-color="#FFF3B0" stop-opacity="0"/></radialGradient></defs>')
    d.add(f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2}" ry="{h / 2}" fill="url(#glow)"/>')


def clock(d, w, h):
    cx, cy, r = w / 2, h / 2, w * 0.42
    d.drop_shadow(circle(cx, cy, r))
    d.shape(circle(cx, cy, r), "berry", outline=5)
    d.shape(circle(cx, cy, r * 0.78), "paper", outline=4)
    for i in range(12):
        a = i * math.pi / 6
        d.fill(circle(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a), 3.5), "ink")
    d.line(f"M{cx},{cy} V{cy - r * 0.5} M{cx},{cy} L{cx + r * 0.35},{cy + 6}", 6)


def plant(d, w, h):
    d.ground_shadow(w / 2, h - 8, w * 0.35, 8)
    for a in (-50, -25, 0, 25, 50):
        rad = math.radians(a - 90)
        tip = (w / 2 + math.cos(rad) * h * 0.55, h * 0.62 + math.sin(rad) * h * 0.55)
        d.shape(f"M{w / 2},{h * 0.62} Q{tip[0] - 24},{(h * 0.62 + tip[1]) / 2} {tip[0]},{tip[1]} "
                f"Q{tip[0] + 24},{(h * 0.62 + tip[1]) / 2} {w / 2},{h * 0.62} Z", "grass", outline=4)
    d.shape(f"M{w * 0.25},{h * 0.6} H{w * 0.75} L{w * 0.66},{h - 10} H{w * 0.34} Z", "paper", outline=4)


def gift(d, w, h):
    d.ground_shadow(w / 2, h - 6, w * 0.45, 8)
    d.shape(rrect(14, h * 0.4, w - 28, h * 0.55, 12), "berry", highlight=(40, h * 0.5, 12, 8), outline=4)
    d.shape(rrect(6, h * 0.28, w - 12, h * 0.16, 10), shade("berry", 0.1), outline=4)
    d.fill(rrect(w / 2 - 10, h * 0.28, 20, h * 0.67, 0), "sun")
    d.outline(rrect(w / 2 - 10, h * 0.28, 20, h * 0.67, 0), 3)
    for s in (-1, 1):
        d.shape(ellipse(w / 2 + s * 22, h * 0.2, 22, 13), "sun", outline=4)


def photo(d, w, h):
    d.drop_shadow(rrect(6, 6, w - 12, h - 12, 14))
    d.shape(rrect(6, 6, w - 12, h - 12, 14), "#C98B4F", outline=5)
    d.fill(rrect(24, 24, w - 48, h - 48, 8), "sky")
    d.fill(f"M24,{h * 0.7} Q{w / 2},{h * 0.5} {w - 24},{h * 0.7} V{h - 24} H24 Z", "sun")
    d.fill(circle(w * 0.75, h * 0.32, 14), "sun")
    for i, c in enumerate(("tangerine", "#FFB26B", "tangerine")):
        d.shape(circle(w * 0.32 + i * 28, h * 0.6, 14 - (i == 2) * 4), c, outline=3)


def curtain(flip):
    def draw(d, w, h):
        x0, x1 = (w, 0) if flip else (0, w)
        d.shape(f"M{x0},0 H{x1} Q{(x0 + x1) / 2},{h * 0.5} {x1 if flip else x1 * 0.35},{h} H{x0} Z"
                if False else f"M0,0 H{w} Q{w * 0.55},{h * 0.55} {w * 0.7},{h} H0 Z" if not flip
                else f"M0,0 H{w} V{h} H{w * 0.3} Q{w * 0.45},{h * 0.55} 0,0 Z", "tangerine", outline=4)
    return draw


# --- hub buttons --------------------------------------------------------------------------------------------------

def round_button(name, c, icon):
    d = Drawing(120, 120)
    d.drop_shadow(circle(60, 60, 52), dy=6)
    d.shape(circle(60, 60, 52), c, highlight=(42, 38, 18, 11), outline=5)
    icon(d)
    save(d, name)


def arrow_icon(left):
    def icon(d):
        pts = [(78, 36), (42, 60), (78, 84)] if left else [(42, 36), (78, 60), (42, 84)]
        d.line("M" + " L".join(f"{x},{y}" for x, y in pts), 14, "cloud")
        d.line("M" + " L".join(f"{x},{y}" for x, y in pts), 5, "ink", 0.0)
    return icon


def house_icon(d):
    d.shape("M34,62 L60,38 L86,62 V86 H34 Z", "paper", outline=4)
    d.shape(rrect(52, 66, 16, 20, 4), "berry", outline=3)


def garden_icon(d):
    d.line("M60,88 V56", 6, "leaf")
    d.shape(ellipse(72, 70, 12, 7), "grass", outline=3)
    petals = " ".join(circle(60 + 13 * math.cos(a), 48 + 13 * math.sin(a), 10) for a in [i * math.pi / 3 for i in range(6)])
    d.blob(petals, "berry", width=3)
    d.shape(circle(60, 48, 8), "sun", outline=3)


def badges():
    d = Drawing(64, 64)
    pts = []
    for i in range(10):
        r = 28 if i % 2 == 0 else 14
        a = math.radians(-90 + i * 36)
        pts.append((32 + r * math.cos(a), 33 + r * math.sin(a)))
    d.shape(poly(pts), "berry", highlight=(26, 22, 6, 4), outline=4)
    save(d, "badge_new")
    d = Drawing(64, 64)
    d.shape(circle(32, 32, 28), "sea", outline=4)
    d.line("M32,16 V42 M21,32 L32,44 L43,32", 7, "cloud")
    save(d, "icon_download")
    d = Drawing(64, 64)
    d.shape(circle(32, 32, 28), "paper", outline=4)
    for i in range(3):
        d.fill(circle(19 + i * 13, 32, 5), ["sea", "sun", "berry"][i])
    save(d, "icon_progress")
    d = Drawing(100, 100)
    d.fill(circle(50, 50, 50), "cloud")
    save(d, "white_cover")
    d = Drawing(64, 64)
    d.fill(rrect(0, 0, 64, 64, 0), "cloud", 0.01)
    save(d, "clear")


# --- skeletons ----------------------------------------------------------------------------------------------------

ZUMPO_ANIMATIONS = {
    "Room_Game/Zu_N_Idle": "Idle", "Room_Game/Zu_N_Idle_EB": "Idle_EB",
    "Intro/Zumpo_Room_Touch/Zu_Hi_I'm_Zumpo": "Entry_Smile", "Intro/Zumpo_Room_Touch/Zu_Hi": "Entry_Pointing",
    "Intro/Zumpo_Room_Touch/Zu_Wondering": "Showing_Alphabets",
    "Room_Game/Friends/Zu_N_Do you remember my name": "Talk",
    "Room_Game/Friends/Zu_N_Yes I am Zumpo Z U M P O": "Entry_Thumbs_Up",
    "Common/Happy_Walk/Zu_Idle_To_Happy_Walk_Right": "Dance_Pose", "Common/Happy_Walk/Zu_Happy_Walk_Right": "Dance_Step",
    "Common/Happy_Walk/Zu_Idle_To_Happy_Walk_Left": "Dance_Pose", "Common/Happy_Walk/Zu_Happy_Walk_Left": "Dance_Step",
    "Common/Happy_Walk/Zu_Happy_Walk_Right_R": "Dance_Reverse", "Common/Happy_Walk/Zu_Happy_Walk_Left_R": "Dance_Reverse",
    "Music_Game/Zu_Flute": "Blowing_Whistle", "Blowing_Whistle": "Blowing_Whistle",
    "Music_Game/Zu_Front_Bugal": "Blowing_Whistle", "Music_Game/Zu_Trumpet_P": "Entry",
    "Music_Game/Zu_Trumpet": "Blowing_Whistle", "Music_Game/Zu_Trumpet_R": "Exit_FS",
    "Music_Game/Zu_Trumpet_2_R": "Exit_FS", "Music_Game/Zu_Sexophone_P": "Entry",
    "Music_Game/Zu_Sexophone": "Blowing_Whistle", "Music_Game/Zu_Sexophone_R": "Exit_FS",
    "Zu_Juggling": "Clapping",
    "Intro/Dance/Zu_Dance_HipMove": "Dance_Loop", "Intro/Dance/Zu_Dance_Kick": "Dance_Step",
    "Intro/Dance/Zu_Dance_Legs_Up_Penguin": "Dance_Loop_EB", "Intro/Dance/Zu_Dance_Roll_Over": "Happy_Jumping",
    "Intro/Dance/Zu_Jump_Dance": "Happy_Jumping",
    "N2/Zu_N_ROLF": "Wow", "N2/Zu_Laugh_03_Tummy_Hand": "Clapping", "N2/Zu_Laugh_03_Tummy_Hand_R": "Exit_FS",
    "N2/Zu_N_Left_Point_Laugh": "500minllion/Zu_N_500M_Point_Loop", "N2/Zu_N_Left_Point_Laugh_2": "500minllion/Zu_N_Yeah",
    "Room_Game/Family/Zu_N_Let me introduce you": "Talk", "Room_Game/Family/Zu_N_This is my dad He is": "Entry_Pointing",
    "Room_Game/Family/Zu_N_Meet my lovely mom": "Entry_Pointing", "Room_Game/Family/Zu_N_Here is the baby Alway": "Entry_Pointing",
    "Room_Game/Friends/Zu_N_They are my best friends, just_L": "Talk", "Room_Game/N/Zu_N_My name is Zumpo and we are": "Talk",
    "Room_Game/Dance/Dance_HipMove_R": "Dance_Reverse", "Room_Game/Dance/Dance_Legs_Up_Penguin_R": "Dance_Reverse",
    "Room_Game/Dance/Jump_Dance_R": "Dance_Reverse", "N2/Zu_N_Tease_01_R": "Dance_Reverse",
}
for touch, base in (("Touch_Tummy1", "Wow"), ("Touch_Tummy3", "Clapping"), ("Touch_Tummy4", "Happy_Jumping"),
                    ("Saying_No_2", "Saying_No_2"), ("Touch_Left_Leg", "Dance_Step"), ("Touch_left_Leg2", "Dance_Loop"),
                    ("Touch_Left_Leg_Jump", "Happy_Jumping"), ("Touch_Right_Leg", "Dance_Step"),
                    ("Touch_Right_Leg2", "Dance_Loop"), ("Touch_Right_Leg_Jump", "Happy_Jumping"),
                    ("Touch_Left_Hand", "Entry_Thumbs_Up"), ("Touch_Right_Hand", "Entry_Thumbs_Up"),
                    ("Saying_No_1", "Saying_No_1"), ("Saying_No", "Saying_No"), ("Touch_Face_Left", "Entry_Smile"),
                    ("Touch_Face_Right", "Entry_Smile"), ("Touch_Face_Mid", "Wow"), ("Touch_Face_Fun", "Happy_Jumping")):
    ZUMPO_ANIMATIONS["Intro/Zumpo_Room_Touch/" + touch] = base

MEMBER_COMMON = {"Idle": "Idle", "Idle_EB": "Idle_EB", "Hi/Hi_Loop_P": "Entry", "Hi/Hi_Loop": "Talk",
                 "Hi/Hi_Loop_EB": "Talk", "Hi/Hi_Loop_R": "Exit_FS"}
FAMILY = {
    "Father": ({"#FF8A3D": "#B5562A", "#D97534": "#8E4220", "#BF682E": "#6F3318"}, 1.0, {
        "Room_Game/Dad_N1_This is my dad He is": "Entry_Thumbs_Up",
        "Room_Game/Dad_N1_I am the dad I love exploring": "Talk",
        "Room_Game/N/Dad_N1_Im the dad and I love playing": "Clapping"}),
    "Mother": ({"#FF8A3D": "#FFB26B", "#D97534": "#D9925A", "#BF682E": "#B37445"}, 0.95, {
        "Room_Game/Mom_N_Meet my lovely mom": "Entry_Smile", "Room_Game/Mom_N_I am the mom and I love": "Talk",
        "Room_Game/N/Mom_N_Im the mom and I make delicious cookies1": "Clapping"}),
    "Baby": ({"#FF8A3D": "#FFD98A", "#D97534": "#E6B86A", "#BF682E": "#C99A52"}, 0.6, {
        "Room_Game/BG_N1_Here is the baby Always": "Happy_Jumping", "Room_Game/BG_N1_Giggle": "Wow",
        "N2/BG_N1_Rasberry_Laugh": "Clapping"}),
}
CAT_ANIMATIONS = {name: "Idle" for name in ("Room_Game/Cat_N_Idle", "Room_Game/Cat_N_Idle_EB", "Room_Game/Cat_N_Idle_E",
                                            "Room_Game/Cat_N_Idle_Ear")}
CAT_ANIMATIONS.update({name: "New_Intro/Mi_Intro_N1" for name in (
    "Room_Game/Cat_N_Laugh", "Room_Game/Cat_N_Meaw", "Room_Game/Cat_N_Meaw_small", "Room_Game/Cat_N_Scared_jump",
    "Room_Game/Cat_Meaw_Laugh")})


def skeleton(source, name, recolour, animations, keep_base=True):
    src = os.path.join(CHARACTERS, source)
    dst = os.path.join(OUT, "Skeletons", name)
    shutil.rmtree(dst, ignore_errors=True)
    os.makedirs(dst)
    for part in os.listdir(src):
        if part.endswith(".svg"):
            text = open(os.path.join(src, part), encoding="utf-8").read()
            for old, new in recolour.items():
                text = text.replace(old, new).replace(old.lower(), new)
            open(os.path.join(dst, part), "w", encoding="utf-8").write(text)
    data = json.load(open(os.path.join(src, source + ".json"), encoding="utf-8"))
    base = data["animations"]
    out = {k: v for k, v in base.items()} if keep_base else {}
    for new, old in animations.items():
        out[new] = copy.deepcopy(base[old])
    data["animations"] = out
    data["skeleton"]["name"] = name.lower()
    with open(os.path.join(dst, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(data, f, separators=(",", ":"))


# --- the hub template ---------------------------------------------------------------------------------------------

def xml_escape(text):
    return text.replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;")


class Node:
    def __init__(self, name, active=True, **place):
        self.name, self.active, self.place = name, active, place
        self.components, self.children = [], []

    def comp(self, kind, handler=None, **fields):
        self.components.append((kind, handler, fields))
        return self

    def child(self, node):
        self.children.append(node)
        return node

    def write(self, out, depth):
        pad = "  " * depth
        attrs = f'name="{xml_escape(self.name)}" ui="true"'
        if not self.active:
            attrs += ' active="false"'
        for key, value in self.place.items():
            attrs += f' {key}="{value}"'
        out.append(f"{pad}<object {attrs}>")
        for kind, handler, fields in self.components:
            text = "".join(f' {k}="{xml_escape(str(v))}"' for k, v in fields.items())
            if handler:
                out.append(f'{pad}  <component type="{kind}"{text}><handler event="onClick" name="{handler}"/></component>')
            else:
                out.append(f'{pad}  <component type="{kind}"{text}/>')
        for c in self.children:
            c.write(out, depth + 1)
        out.append(f"{pad}</object>")


def at(x, y, w, h):
    return {"anchoredPosition": f"{x} {y}", "sizeDelta": f"{w} {h}"}


def picture(name, art, x, y, w, h, handler=None, active=True):
    node = Node(name, active, **at(x, y, w, h)).comp("Image", art="Rooms/" + art, preserveAspect="true")
    if handler:
        node.comp("Button", handler)
    return node


def target(name, x, y, w, h, handler):
    return Node(name, **at(x, y, w, h)).comp("Image", art="Rooms/clear", color="#FFFFFF00").comp("Button", handler)


def skeleton_node(name, x, y, scale, handler=None, lines=None):
    # The skeleton's own rectangle (from its feet up) takes the taps.
    node = Node(name, pivot="0.5 0", **at(x, y, round(240 * scale), round(400 * scale)))
    node.comp("SkeletonGraphic", skeleton=f"Skeletons/{name}/{name}.json", scale=scale, animation="Idle", loop="true")
    if lines:
        node.comp("CharacterLines", lines="|".join(lines[0]), clips="|".join(lines[1]))
    if handler:
        node.comp("Button", handler)
    return node


def template():
    root = Node("ZumpoRoomRewamp", anchorMin="0 0", anchorMax="1 1", sizeDelta="0 0")
    root.comp("ZumpoRoomRewamp", alertIcons="GardenButton/Alert", downloadButtons="GardenButton/Download",
              whiteCover="WhiteCover")
    root.comp("ZumpoRoomAnimations", strip="Strip", zumpo="Strip/Zumpo", backButton="BackButton",
              bottomPanel="BottomPanel", potSounds="Pot_1,Pot_2,Pot_3")
    root.comp("ZumpoRoomCharacterAnimations", skeleton="Strip/Zumpo", blockImage="Strip/ZumpoRoom/BlockImage",
              bigBlockImage="BigBlockImage", radio="Strip/ZumpoRoom/Radio")
    strip = root.child(Node("Strip", **at(0, 0, 3 * ROOM_W, ROOM_H)))
    friends = strip.child(picture("FriendsRoom", "friends_room", -ROOM_W, 0, ROOM_W, ROOM_H))
    make_friends_room_art.furnish(friends, Node)
    zumpo_room = strip.child(picture("ZumpoRoom", "zumpo_room", 0, 0, ROOM_W, ROOM_H))
    for name, art, x, y, w, h in (("Flute", "flute", -420, 80, 170, 52), ("Whistle", "whistle", -280, 95, 110, 92),
                                  ("Bugal", "bugle", -155, 100, 140, 92)):
        zumpo_room.child(picture(name, art, x, y, w, h, "OnMusicInstruMentCalled"))
    for name, art, x, y, w, h in (("Trumpet", "trumpet", 250, 52, 160, 92), ("Sexophone", "saxophone", 390, 90, 110, 170)):
        zumpo_room.child(picture(name, art, x, y, w, h, "OnMusicInstruMentCalled"))
    zumpo_room.child(picture("Balls", "balls", -400, -220, 150, 130, "OnBallsButtonClick"))
    zumpo_room.child(picture("DanceButton", "radio", -250, -225, 140, 122, "OnClickOfDanceButton"))
    zumpo_room.child(picture("Monkey", "monkey", 270, -210, 140, 150, "OnMonkeyTouched"))
    pot = zumpo_room.child(Node("Pot", **at(420, -205, 130, 200)).comp("Image", art="Rooms/clear", color="#FFFFFF00")
                           .comp("Button", "OnpotButtonClick"))
    flowers = pot.child(Node("Flowers", **at(0, 35, 80, 110)))
    for i, c in enumerate(("berry", "sun", "grape")):
        flowers.child(picture("Flower_" + c, "flower_" + c, 0, 0, 80, 110, active=i == 0))
    pot.child(picture("PotBase", "pot", 0, -48, 130, 110))
    duck = zumpo_room.child(Node("Duck", **at(150, -268, 120, 94)).comp("Image", art="Rooms/clear", color="#FFFFFF00")
                            .comp("Button", "OnToyClick"))
    duck.child(picture("Duck_A", "duck_a", 0, 0, 120, 94))
    duck.child(picture("Duck_B", "duck_b", 0, 0, 120, 94, active=False))
    radio = zumpo_room.child(picture("Radio", "radio", -250, -40, 120, 104, active=False))
    del radio
    # The blocker covers Zumpo's own room only: the side rooms stay touchable while he stands there.
    zumpo_room.child(Node("BlockImage", False, anchorMin="0 0", anchorMax="1 1", sizeDelta="0 0")
                     .comp("Image", art="Rooms/clear", color="#FFFFFF00"))

    family = strip.child(picture("FamilyRoom", "family_room", ROOM_W, 0, ROOM_W, ROOM_H))
    family.comp("FamilyRoomAnimations")
    family.child(picture("Curtain_L", "curtain_l", -270, 90, 80, 260))
    family.child(picture("Curtain_R", "curtain_r", -10, 90, 80, 260))
    family.child(picture("Photo", "photo", 160, 175, 150, 124, "OnClickonPhotoFrame"))
    family.child(picture("Clock", "clock", 330, 120, 100, 100, "OnFamilyObjectClick"))
    family.child(picture("Sofa", "sofa", 130, -150, 440, 210, "OnFamilyObjectClick"))
    lamp = family.child(Node("Lamp_main", **at(-440, -110, 130, 330)).comp("Image", art="Rooms/clear", color="#FFFFFF00")
                        .comp("Button", "OnLampAndWidowButtonClick"))
    lamp_image = lamp.child(picture("Lamp_Image", "lamp", 0, 0, 130, 330))
    lamp_image.child(picture("Light", "lamp_light", 0, 90, 330, 330, active=False))
    family.child(picture("Plant", "plant", 450, -60, 110, 154, "OnFamilyObjectClick"))
    family.child(picture("Gift", "gift", -360, -265, 90, 90, "OnFamilyObjectClick"))
    lines = {
        "Father": (["Room_Game/Dad_N1_I am the dad I love exploring", "Room_Game/N/Dad_N1_Im the dad and I love playing"],
                   ["Dad_Line_1", "Dad_Line_2"]),
        "Mother": (["Room_Game/Mom_N_I am the mom and I love",
                    "Room_Game/N/Mom_N_Im the mom and I make delicious cookies1"], ["Mom_Line_1", "Mom_Line_2"]),
        "Baby": (["Room_Game/BG_N1_Giggle", "N2/BG_N1_Rasberry_Laugh"], ["Baby_Line_1", "Baby_Line_2"]),
    }
    for name, x, y in (("Father", 20, -260), ("Mother", 200, -260), ("Baby", 360, -265)):
        scale = FAMILY[name][1] * 0.85
        family.child(skeleton_node(name, x, y, scale, "OnChacterButtonClick", lines[name]))
    cat = family.child(Node("Cat", **at(-150, -285, 200, 200)))
    cat.comp("SkeletonGraphic", skeleton="Skeletons/Cat/Cat.json", scale=0.45, animation="Room_Game/Cat_N_Idle",
             loop="true")
    cat.child(target("Cat_Touch", 0, 80, 130, 170, "OnCatButtonClick"))

    zumpo = strip.child(Node("Zumpo", **at(0, -260, 200, 200)))
    zumpo.comp("SkeletonGraphic", skeleton="Skeletons/Zumpo/Zumpo.json", scale=0.85)
    for name, x, y, w, h in (("Ray_Tummy", 0, 95, 100, 80), ("Ray_Left_Leg", -24, 25, 44, 60),
                             ("Ray_Right_Leg", 24, 25, 44, 60), ("Ray_Left_Hand", -82, 110, 50, 70),
                             ("Ray_Right_Hand", 82, 110, 50, 70), ("Ray_Face_Left", -55, 230, 50, 60),
                             ("Ray_Face_Right", 55, 230, 50, 60), ("Ray_Face_Mid", 0, 215, 60, 60)):
        zumpo.child(target(name, x, y, w, h, "ZumpoTouch"))

    root.child(Node("BigBlockImage", False, anchorMin="0 0", anchorMax="1 1", sizeDelta="0 0")
               .comp("Image", art="Rooms/clear", color="#FFFFFF00"))
    panel = root.child(Node("BottomPanel", anchorMin="0 0", anchorMax="1 1", sizeDelta="0 0"))
    panel.child(Node("BtnFriends", anchorMin="0 0.5", anchorMax="0 0.5", **at(80, -40, 110, 110))
                .comp("Image", art="Rooms/btn_left").comp("Button", "OnClickOfFriendsButton"))
    panel.child(Node("BtnFamily", anchorMin="1 0.5", anchorMax="1 0.5", **at(-80, -40, 110, 110))
                .comp("Image", art="Rooms/btn_right").comp("Button", "OnClickOfFamilyButton"))
    root.child(Node("BackButton", anchorMin="0 1", anchorMax="0 1", **at(80, -70, 100, 100))
               .comp("Image", art="Rooms/btn_back").comp("Button", "OnCloseButtonPressed"))
    garden = root.child(Node("GardenButton", anchorMin="1 1", anchorMax="1 1", **at(-80, -70, 100, 100))
                        .comp("Image", art="Rooms/btn_garden").comp("Button", "OnClickToyGarden"))
    download = garden.child(Node("Download", **at(30, -30, 48, 48)))
    download.child(Node("DowloadICon", **at(0, 0, 48, 48)).comp("Image", art="Rooms/icon_download", raycastTarget="false"))
    download.child(Node("ProgressIcon", False, **at(0, 0, 48, 48))
                   .comp("Image", art="Rooms/icon_progress", raycastTarget="false"))
    garden.child(Node("Alert", False, **at(34, 34, 44, 44)).comp("Image", art="Rooms/badge_new", raycastTarget="false"))
    root.child(Node("WhiteCover", False, scale="0 0", **at(0, 0, 100, 100))
               .comp("Image", art="Rooms/white_cover", raycastTarget="false"))
    out = ["<template>"]
    root.write(out, 1)
    out.append("</template>")
    with open(os.path.join(OUT, "ZumpoRoomRewamp.template"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def main():
    shutil.rmtree(os.path.join(OUT, "Rooms"), ignore_errors=True)
    room("zumpo_room", "#FFE9B8", "#FFDFA0", "#E8B27A", zumpo_extra)
    room("friends_room", "#D8F0FF", "#C4E6FF", "#C9A27A", friends_extra)
    room("family_room", "#FCE0E8", "#F8D0DC", "#D9A46E", family_extra)
    obj("flute", 200, 60, flute)
    obj("whistle", 130, 110, whistle)
    obj("bugle", 170, 110, horn("sun"))
    obj("trumpet", 190, 110, horn("tangerine"))
    obj("saxophone", 130, 200, saxophone)
    obj("balls", 150, 130, balls)
    obj("radio", 150, 130, radio)
    obj("monkey", 150, 160, monkey)
    obj("pot", 130, 110, pot)
    for c in ("berry", "sun", "grape"):
        obj("flower_" + c, 80, 110, flower(c))
    obj("duck_a", 140, 110, duck(False))
    obj("duck_b", 140, 110, duck(True))
    obj("sofa", 460, 220, sofa)
    obj("lamp", 130, 330, lamp_base)
    obj("lamp_light", 330, 330, lamp_light)
    obj("clock", 120, 120, clock)
    obj("plant", 150, 210, plant)
    obj("gift", 120, 120, gift)
    obj("photo", 170, 140, photo)
    obj("curtain_l", 90, 280, curtain(False))
    obj("curtain_r", 90, 280, curtain(True))
    round_button("btn_back", "tangerine", house_icon)
    round_button("btn_left", "sun", arrow_icon(True))
    round_button("btn_right", "sun", arrow_icon(False))
    round_button("btn_garden", "grass", garden_icon)
    badges()
    skeleton("Lion", "Zumpo", {}, ZUMPO_ANIMATIONS)
    make_friends_room_art.extend_zumpo()
    for member, (recolour, _scale, lines) in FAMILY.items():
        skeleton("Lion", member, recolour, dict(MEMBER_COMMON, **lines), keep_base=False)
    skeleton("Mirri", "Cat", {"#F25C8A": "#A0A4B8", "#CE4E75": "#80849A", "#9D3C5A": "#5E6278",
                              "#FCD6E2": "#E4E6EF"}, CAT_ANIMATIONS)
    template()


if __name__ == "__main__":
    main()
