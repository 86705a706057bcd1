#!/usr/bin/env python3
# Writes the garden bundle (content/zumpogarden/): the landscape strip in six panels, the rocking horse, the
# music toys, the draggable mushroom and flower, the edge arrows and back button, the white cover, the room
# picture shown before the garden opens, the skeletons of Zumpo and Tiko with their garden animations (built
# from the character sheets, no second drawing) and the screen template "Screen-5".
import copy
import json
import math
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, circle, colour, ellipse, poly, rrect, shade, tint  # noqa: E402
from make_room_art import Node, at, xml_escape  # noqa: E402,F401
import make_garden_toys_art as toys  # noqa: E402
import make_garden_life_art as life  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "zumpogarden")
CHARACTERS = os.path.join(ROOT, "data", "Art", "Characters")
PANEL_W, H = 1500, 640
PAD = 20  # units each landscape panel reaches into its neighbours
ART_H = 900  # the panels reach past the 640-unit content, up to a 4:3 screen's height
PANELS = 6
WIDTH = PANEL_W * PANELS
# Ground lines of the depth bands, anchored y in the 640-unit-high content (0 at its middle).
LAYER4_Y, LAYER2_Y, LAYER1_Y, BG_Y = -20, -120, -215, -290


def save(d, name):
    d.save(os.path.join(OUT, "Garden", name + ".svg"))


def sy(y):  # anchored y (up from the middle) to SVG y (down from the top) of a landscape panel
    return ART_H / 2 - y


# --- the landscape ------------------------------------------------------------------------------------------------

def hill_path(x0, base, amp, period, phase):
    pts = [(x, base - amp * (0.6 + 0.4 * math.sin((x0 + x) / period + phase))) for x in range(-50, PANEL_W + 51, 25)]
    return "M0,%d " % ART_H + " ".join(f"L{x},{y:.1f}" for x, y in pts) + f" L{PANEL_W},{ART_H} Z"


def tree(d, x, y, s, c):
    d.ground_shadow(x, y + 4, 46 * s, 10 * s)
    d.shape(rrect(x - 12 * s, y - 90 * s, 24 * s, 92 * s, 8 * s), "#A86B3C", outline=4)
    blob = " ".join(circle(x + dx * s, y - 120 * s + dy * s, r * s)
                    for dx, dy, r in ((-34, 10, 42), (30, 8, 44), (0, -30, 52), (0, 20, 40)))
    d.shape(blob, c, highlight=(x - 24 * s, y - 160 * s, 20 * s, 12 * s), outline=4)


def bush(d, x, y, s, c):
    blob = " ".join(circle(x + dx * s, y - dy * s, r * s) for dx, dy, r in ((-22, 14, 22), (18, 16, 24), (0, 28, 24)))
    d.shape(blob, c, highlight=(x - 14 * s, y - 40 * s, 10 * s, 6 * s), outline=4)


def tulip(d, x, y, c):
    d.line(f"M{x},{y} V{y - 26}", 4, "leaf")
    d.shape(f"M{x - 9},{y - 34} Q{x},{y - 18} {x + 9},{y - 34} L{x + 5},{y - 24} Q{x},{y - 20} {x - 5},{y - 24} Z",
            c, outline=3)


def panel(index):
    x0 = index * PANEL_W
    # Each panel draws PAD units of its neighbours too, so the panels overlap and no seam shows between them; the
    # clouds, trees, bushes and tulips of a neighbour are drawn as well, so one crossing an edge is whole.
    neighbours = [j for j in (index - 1, index, index + 1) if 0 <= j < PANELS]

    def near(x):  # whether something centred at x can reach into this panel
        return -PAD - 150 < x < PANEL_W + PAD + 150

    d = Drawing(PANEL_W + 2 * PAD, ART_H)
    d.add(f'<g transform="translate({PAD},0)">')
    d.fill(f"M{-PAD},0 H{PANEL_W + PAD} V{ART_H} H{-PAD} Z", "sky")
    d.fill(f"M{-PAD},{sy(100)} H{PANEL_W + PAD} V{ART_H} H{-PAD} Z", tint("sky", 0.3))
    for j in neighbours:
        dx = (j - index) * PANEL_W
        for k in range(3):
            cx = dx + (k * 520 + 180 + j * 170) % PANEL_W
            cy = sy(250) + 40 * ((k + j) % 2)
            if near(cx):
                d.fill(" ".join(ellipse(cx + ex, cy + ey, rx, ry) for ex, ey, rx, ry in
                                ((0, 0, 70, 26), (-46, 8, 44, 20), (48, 8, 46, 20))), "cloud", 0.92)
    if index == 0:
        d.shape(circle(170, sy(230), 48), "sun", highlight=(150, 78, 16, 10), outline=4)
    d.shape(hill_path(x0, sy(140), 90, 260, 0.3), tint("grass", 0.35), outline=0)
    d.shape(hill_path(x0, sy(70), 60, 190, 1.7), tint("grass", 0.15), outline=0)
    # the four ground bands, back to front
    for y, c in ((LAYER4_Y + 30, tint("grass", 0.05)), (LAYER2_Y + 30, "grass"),
                 (LAYER1_Y + 30, shade("grass", 0.08)), (BG_Y + 25, shade("grass", 0.16))):
        wave = " ".join(f"L{x},{sy(y) + 6 * math.sin((x0 + x) / 90):.1f}" for x in range(-PAD - 10, PANEL_W + PAD + 11, 30))
        d.fill(f"M{-PAD - 10},{ART_H} {wave} L{PANEL_W + PAD + 10},{ART_H} Z", c)
        d.line("M" + wave[1:], 4, shade(c, 0.15))
    for j in neighbours:
        dx = (j - index) * PANEL_W
        for k in range(5):
            x = dx + 140 + k * 300 + (j * 97) % 120
            if near(x):
                tree(d, x, sy(LAYER4_Y + 34), 0.8 + 0.15 * ((k + j) % 2), "leaf" if k % 2 else shade("grass", 0.2))
    for j in neighbours:
        dx = (j - index) * PANEL_W
        for x in (dx + 60 + k * 260 + (j * 53) % 90 for k in range(6)):
            if near(x):
                bush(d, x, sy(LAYER2_Y + 28), 0.9, tint("leaf", 0.2))
    for j in neighbours:
        dx = (j - index) * PANEL_W
        for k in range(14):
            x = dx + 40 + k * 107 + (j * 31) % 40
            if near(x):
                tulip(d, x, sy(LAYER1_Y + 24), ("berry", "sun", "grape", "tangerine")[k % 4])
    d.add("</g>")
    save(d, f"landscape_{index + 1}")


# --- props --------------------------------------------------------------------------------------------------------

def obj(name, w, h, draw):
    d = Drawing(w, h)
    draw(d, w, h)
    save(d, name)


def horse(d, w, h):
    d.ground_shadow(w / 2, h - 14, w * 0.42, 12)
    d.shape(f"M{w * 0.08},{h - 40} Q{w / 2},{h + 4} {w * 0.92},{h - 40}", "tangerine", outline=6)
    d.line(f"M{w * 0.08},{h - 40} Q{w / 2},{h + 4} {w * 0.92},{h - 40}", 16, "berry")
    for lx in (0.3, 0.42, 0.6, 0.72):
        d.shape(rrect(w * lx - 10, h * 0.52, 20, h * 0.34, 8), "paper", outline=4)
    d.shape(ellipse(w * 0.5, h * 0.48, w * 0.28, h * 0.16), "paper", highlight=(w * 0.4, h * 0.4, 30, 10), outline=5)
    d.shape(f"M{w * 0.68},{h * 0.46} L{w * 0.8},{h * 0.14} Q{w * 0.9},{h * 0.08} {w * 0.95},{h * 0.2} "
            f"L{w * 0.86},{h * 0.42} Z", "paper", outline=5)
    d.shape(f"M{w * 0.76},{h * 0.14} Q{w * 0.7},{h * 0.28} {w * 0.7},{h * 0.42} L{w * 0.64},{h * 0.4} "
            f"Q{w * 0.66},{h * 0.22} {w * 0.74},{h * 0.1} Z", "tangerine", outline=3)
    d.shape(circle(w * 0.86, h * 0.18, 6), "ink", outline=0)
    d.shape(f"M{w * 0.22},{h * 0.44} Q{w * 0.1},{h * 0.5} {w * 0.12},{h * 0.66} Q{w * 0.2},{h * 0.56} "
            f"{w * 0.26},{h * 0.5} Z", "tangerine", outline=3)
    d.shape(rrect(w * 0.42, h * 0.3, w * 0.16, h * 0.08, 6), "berry", outline=3)


def mushroom(d, w, h):
    d.ground_shadow(w / 2, h - 8, w * 0.3, 8)
    d.shape(rrect(w * 0.36, h * 0.45, w * 0.28, h * 0.5, 12), "paper", outline=4)
    d.shape(f"M{w * 0.06},{h * 0.52} Q{w * 0.1},{h * 0.04} {w / 2},{h * 0.04} Q{w * 0.9},{h * 0.04} "
            f"{w * 0.94},{h * 0.52} Z", "berry", highlight=(w * 0.3, h * 0.2, 16, 8), outline=5)
    for cx, cy, r in ((0.3, 0.3, 9), (0.56, 0.18, 8), (0.72, 0.36, 10)):
        d.fill(circle(w * cx, h * cy, r), "paper")


def flower(d, w, h):
    d.line(f"M{w / 2},{h - 6} V{h * 0.42}", 6, "leaf")
    d.shape(ellipse(w * 0.66, h * 0.7, 16, 8), "grass", outline=3)
    petals = " ".join(circle(w / 2 + 20 * math.cos(a), h * 0.3 + 20 * math.sin(a), 15)
                      for a in [i * math.pi / 3 for i in range(6)])
    d.blob(petals, "grape", width=4)
    d.shape(circle(w / 2, h * 0.3, 12), "sun", outline=3)


def music_toy(c, kind):
    def draw(d, w, h):
        d.ground_shadow(w / 2, h - 8, w * 0.4, 9)
        if kind == 0:  # drum
            d.shape(rrect(10, h * 0.3, w - 20, h * 0.6, 18), c, highlight=(w * 0.3, h * 0.45, 14, 8), outline=5)
            d.shape(ellipse(w / 2, h * 0.3, w / 2 - 10, 16), "paper", outline=4)
            d.line(f"M18,{h * 0.45} L{w / 2},{h * 0.85} L{w - 18},{h * 0.45}", 4, "paper")
        elif kind == 1:  # xylophone
            for i in range(5):
                d.shape(rrect(12 + i * (w - 24) / 5, h * 0.2 + i * 8, (w - 24) / 5 - 6, h * 0.6 - i * 12, 6),
                        ("berry", "tangerine", "sun", "grass", "sea")[i], outline=3)
        elif kind == 2:  # bell
            d.shape(f"M{w * 0.2},{h * 0.8} Q{w * 0.2},{h * 0.15} {w / 2},{h * 0.12} Q{w * 0.8},{h * 0.15} "
                    f"{w * 0.8},{h * 0.8} Z", c, highlight=(w * 0.38, h * 0.35, 10, 14), outline=5)
            d.shape(circle(w / 2, h * 0.86, 9), "ink", outline=0)
        else:  # maracas
            for dx, rot in ((-0.16, -1), (0.16, 1)):
                d.line(f"M{w * (0.5 + dx)},{h * 0.9} L{w * (0.5 + dx * 1.6)},{h * 0.5}", 10, "#A86B3C")
                d.shape(ellipse(w * (0.5 + dx * 1.9), h * 0.34, w * 0.17, h * 0.2), c, outline=4)
    return draw


def round_button(name, c, icon):
    d = Drawing(120, 120)
    d.drop_shadow(circle(60, 60, 52), dy=6)
    d.shape(circle(60, 60, 52), c, highlight=(42, 38, 18, 11), outline=5)
    icon(d)
    save(d, name)


def arrow_icon(left):
    def icon(d):
        pts = [(76, 34), (40, 60), (76, 86)] if left else [(44, 34), (80, 60), (44, 86)]
        d.line("M" + " L".join(f"{x},{y}" for x, y in pts), 14, "cloud")
    return icon


def back_icon(d):
    d.line("M78,60 H42 M58,42 L40,60 L58,78", 12, "cloud")


def white_cover(d, w, h):
    d.fill(circle(w / 2, h / 2, w / 2), "cloud")


def room_picture(d, w, h):
    d.fill(f"M0,0 H{w} V{h} H0 Z", "#FFE9B8")
    d.fill(f"M0,{h * 0.72} H{w} V{h} H0 Z", "#E8B27A")
    d.shape(rrect(w * 0.4, h * 0.2, w * 0.2, h * 0.52, 30), tint("tangerine", 0.3), outline=5)


def hand(d, w, h):
    skin = tint("sun", 0.55)
    d.drop_shadow(rrect(w * 0.22, h * 0.45, w * 0.6, h * 0.48, 22))
    d.shape(rrect(w * 0.38, h * 0.04, w * 0.2, h * 0.58, 10), skin, outline=4)
    d.shape(rrect(w * 0.22, h * 0.42, w * 0.6, h * 0.5, 22), skin, highlight=(w * 0.4, h * 0.55, 10, 6), outline=4)
    d.shape(ellipse(w * 0.2, h * 0.6, w * 0.1, h * 0.13), skin, outline=4)
    for fx in (0.62, 0.76):
        d.line(f"M{w * fx},{h * 0.5} V{h * 0.66}", 3, shade(skin, 0.3))


# --- skeletons ----------------------------------------------------------------------------------------------------

def ride_keys(duration, amplitude):
    keys, steps = [], 8
    for i in range(steps + 1):
        t = duration * i / steps
        keys.append({"time": round(t, 3), "angle": round(amplitude * math.sin(2 * math.pi * i / steps * 2), 2),
                     "curve": [0.25, 0, 0.75, 1]})
    return keys


def with_horse(base, duration, amplitude, slot="horse"):
    a = copy.deepcopy(base)
    a["duration"] = max(a.get("duration", duration), duration)
    a.setdefault("bones", {})["rocker"] = {"rotate": ride_keys(a["duration"], amplitude)}
    hips = a["bones"].setdefault("hips", {})
    hips["translate"] = [{"time": 0, "x": -20, "y": 165}]
    a.setdefault("slots", {})[slot] = {"attachment": [{"time": 0, "name": "horse"}]}
    return a


def garden_skeleton(source, name, prefix, mapping, events):
    src = os.path.join(CHARACTERS, source)
    dst = os.path.join(OUT, "Skeletons", name)
    shutil.rmtree(dst, ignore_errors=True)
    os.makedirs(dst)
    for part in os.listdir(src):
        if part.endswith(".svg"):
            shutil.copy(os.path.join(src, part), os.path.join(dst, part))
    shutil.copy(os.path.join(OUT, "Garden", "horse.svg"), os.path.join(dst, "horse.svg"))
    data = json.load(open(os.path.join(src, source + ".json"), encoding="utf-8"))
    # The rocking horse the rider animations draw: a bone under the root that rocks, a slot behind the body.
    data["bones"].insert(1, {"name": "rocker", "parent": "root", "y": 0})
    hips = next(b for b in data["bones"] if b["name"] == "hips")
    hips["parent"] = "rocker"
    data["slots"].insert(1, {"name": "horse", "bone": "rocker"})
    data["skins"]["default"]["horse"] = {"horse": {"image": "horse", "width": 500, "height": 400, "y": 200}}
    base = data["animations"]
    out = dict(base)
    for new, old in mapping.items():
        out[new.replace("Zu_", prefix)] = copy.deepcopy(base[old])
    idle = base["Idle"]
    for n, (dur, amp) in {"Toy_Garden/Sitting On Horse_Idle": (1.6, 3), "Toy_Garden/Sitting On Horse_Idle_EB": (1.6, 3),
                          "Toy_Garden/Sitting On Horse_2": (1.4, 9), "Toy_Garden/Sitting On Horse_3": (1.4, 9)}.items():
        out[n] = with_horse(idle if n.endswith("Idle") or n.endswith("EB") else base["Happy_Jumping"], dur, amp)
    life.add_character_animations(out, base, prefix, data)
    data["events"].update({e: {} for _, e in events})
    for anim, event in events:
        out[anim.replace("Zu_", prefix)].setdefault("events", []).append({"time": 0.2, "name": event})
    data["animations"] = out
    data["skeleton"]["name"] = name.lower()
    with open(os.path.join(dst, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(data, f, separators=(",", ":"))


SHARED = {
    "Toy_Garden/Running_Going_To Garden": "Running_Animation",
    "Common/Happy_Walk/Zu_Idle_To_Happy_Walk_Left": "Dance_Pose", "Common/Happy_Walk/Zu_Happy_Walk_Left": "Dance_Step",
    "Common/Happy_Walk/Zu_Happy_Walk_Left_R": "Dance_Reverse",
    "Common/Happy_Walk/Zu_Idle_To_Happy_Walk_Right": "Dance_Pose", "Common/Happy_Walk/Zu_Happy_Walk_Right": "Dance_Step",
    "Common/Happy_Walk/Zu_Happy_Walk_Right_R": "Dance_Reverse",
    "Common/Walk/Zu_Idle_To_Walk_Left": "Dance_Pose", "Common/Walk/Zu_Walk_Left": "Dance_Step",
    "Common/Walk/Zu_Walk_Left_R": "Dance_Reverse", "Common/Walk/Zu_Idle_To_Walk_Right": "Dance_Pose",
    "Common/Walk/Zu_Walk_Right": "Dance_Step", "Common/Walk/Zu_Walk_Right_R": "Dance_Reverse",
    "Zu_Hi_Im_Zumpo": "Entry_Pointing", "Vocals/Zu_Hey_Tiko": "Talk",
    "Front_Hi": "Entry_Smile", "Toy_Garden/Zu_Hanging_P": "Wow", "Toy_Garden/Zu_Hanging": "Wow", "Toy_Garden/Zu_Hanging_2": "Wow", "Toy_Garden/Zu_Hanging_R": "Exit_FS",
    "Toy_Garden/Happy_Jumping": "Happy_Jumping", "Toy_Garden/Happy_Jumping_Half_2": "Happy_Jumping",
    "Zu_Tummy_Touch": "Clapping",
}
LION_ONLY = {"Zu_Brave": "Entry_Thumbs_Up"}
RABBIT_ONLY = {"Look_Right/TK_N_Look_Right_P": "Entry", "Look_Right/TK_N_Look_Right_EB": "Idle_EB",
               "Look_Right/TK_N_Look_Right": "Idle", "Look_Right/TK_N_Look_Right_R": "Idle_New",
               "Vocals/TK_Hey_Tiko": "Talk", "Vocals/TK_yes_Zumpo _TIKO": "Dance", "Brave": "Dance_P",
               "Running_Animation": "Idle", "Happy_Jumping": "Dance", "Clapping": "Dance_P", "Wow": "Entry",
               "Exit_FS": "Dance_R", "Entry_Pointing": "Talk", "Entry_Smile": "Intro", "Dance_Pose": "Dance_P",
               "Dance_Step": "Dance", "Dance_Reverse": "Dance_R"}
LION_EVENTS = [("Zu_Hi_Im_Zumpo", "Hi I am zumpo"), ("Vocals/Zu_Hey_Tiko", "Game/Tovaxi/Garden/Hey_Tiko"),
               ("Toy_Garden/Running_Going_To Garden", "Zumpo_Entry In Garden"), ("Toy_Garden/Happy_Jumping", "Zumpo_Jump")]
RABBIT_EVENTS = [("Vocals/TK_yes_Zumpo _TIKO", "Game/Tovaxi/Garden/yes_Zumpo _TIKO"),
                 ("Toy_Garden/Happy_Jumping", "Zumpo_Jump")]


def rabbit_base():
    # The rabbit's sheet lacks a few base poses the shared garden names are built on; give them hers.
    src = os.path.join(CHARACTERS, "Rabbit", "Rabbit.json")
    data = json.load(open(src, encoding="utf-8"))
    for new, old in RABBIT_ONLY.items():
        if new not in data["animations"]:
            data["animations"][new] = copy.deepcopy(data["animations"][old])
    return data


# --- the screen template ------------------------------------------------------------------------------------------

def image(name, art, x, y, w, h, active=True, **place):
    return Node(name, active, **at(x, y, w, h), **place).comp("Image", art="Garden/" + art, preserveAspect="true")


def character(name, skel, x, y, arrows, extra):
    c = Node(name, anchorMin="0 0.5", anchorMax="0 0.5", pivot="0.5 0", **at(x, y, 170, 240))
    c.comp("Canvas", overrideSorting="true", sortingOrder=25).comp("GraphicRaycaster")
    c.comp("SkeletonGraphic", skeleton=f"Skeletons/{skel}/{skel}.json", scale=0.6, animation="Idle", loop="true")
    c.comp("BoxCollider2D", size="150 220", offset="0 110", isTrigger="true")
    c.comp("AudioSource")
    c.comp(f"{name}DragControl", tummy="Tummy", face="Face_Midle", arrowLeft=f"/Scroll View/Viewport/SafeArea/{arrows}Left",
           arrowRight=f"/Scroll View/Viewport/SafeArea/{arrows}Right", **extra)
    c.child(Node("Tummy", anchorMin="0.5 0", anchorMax="0.5 0", **at(0, 70, 120, 120))).comp("Image", art="Garden/clear", color="#FFFFFF00").comp("PickUpArea")
    c.child(Node("Face_Midle", anchorMin="0.5 0", anchorMax="0.5 0", **at(0, 185, 140, 100))).comp("Image", art="Garden/clear", color="#FFFFFF00").comp(
        "PickUpArea")
    return c


def template():
    root = Node("Screen-5", anchorMin="0 0", anchorMax="1 1", sizeDelta="0 0")
    root.comp("GardenCharacterManager", characters="/Scroll View/Viewport/Content/Tiko,/_Room/Zumpo")
    root.comp("AudioSource")
    root.comp("AudioControlNewCC", bgSource="BgAudio")
    root.child(Node("BgAudio", **at(0, 0, 10, 10))).comp("AudioSource", volume=0.6)
    scroll = root.child(Node("Scroll View", anchorMin="0 0", anchorMax="1 1", sizeDelta="0 0"))
    scroll.comp("ScrollHandler", horizontal="true", vertical="false", movementType="Clamped",
                content="Viewport/Content", viewport="Viewport")
    scroll.comp("BackGroundMoving", layer4="Viewport/Content/Layer4", layer2="Viewport/Content/Layer2",
                layer1="Viewport/Content/Layer1", bgLayer="Viewport/Content/BGLayer")
    viewport = scroll.child(Node("Viewport", anchorMin="0 0", anchorMax="1 1", sizeDelta="0 0"))
    viewport.comp("Image", art="Garden/clear", color="#FFFFFF00")
    content = viewport.child(Node("Content", active=False, anchorMin="0 0", anchorMax="0 1", pivot="0 0.5",
                                  anchoredPosition="0 0", sizeDelta=f"{WIDTH} 0"))
    for i in range(PANELS):
        content.child(Node(f"Landscape{i + 1}", anchorMin="0 0.5", anchorMax="0 0.5",
                           **at(PANEL_W * i + PANEL_W / 2, 0, PANEL_W + 2 * PAD, ART_H)).comp(
            "Image", art=f"Garden/landscape_{i + 1}", raycastTarget="false"))
    for name, y in (("Layer4", LAYER4_Y), ("Layer2", LAYER2_Y), ("Layer1", LAYER1_Y), ("BGLayer", BG_Y)):
        band = content.child(Node(name, anchorMin="0 0.5", anchorMax="0 0.5", pivot="0 1", **at(0, y, WIDTH, 24)))
        band.comp("BoxCollider2D", size=f"{WIDTH} 24", isTrigger="true")
    for name, art, x, y, w, h in (("MushRoom", "mushroom", 2720, LAYER2_Y, 110, 110),
                                  ("Flower", "flower", 5030, LAYER1_Y, 80, 120)):
        decor = content.child(image(name, art, x, y, w, h, pivot="0.5 0", anchorMin="0 0.5", anchorMax="0 0.5"))
        decor.comp("Canvas", overrideSorting="true", sortingOrder=16).comp("GraphicRaycaster")
        decor.comp("GardenDecor")
    toy = content.child(Node("Horse", anchorMin="0 0.5", anchorMax="0 0.5", pivot="0.5 0", **at(1050, -180, 300, 240)))
    toy.comp("Canvas", overrideSorting="true", sortingOrder=16).comp("GraphicRaycaster")
    toy.comp("GardenTag", tag="Target")
    toy.comp("BoxCollider2D", size="300 240", offset="0 120", isTrigger="true")
    toy.comp("HorseActivity", horse="Horse")
    toy.comp("Image", art="Garden/clear", color="#FFFFFF00")
    toy.comp("Button", "OnHorseTapped")
    toy.child(Node("Horse", anchorMin="0.5 0", anchorMax="0.5 0", **at(0, 120, 300, 240)).comp("Image", art="Garden/horse", preserveAspect="true",
                                                        raycastTarget="false"))
    for i, (x, y) in enumerate(((1680, -40), (3380, -150), (5680, -60), (6920, -160))):
        t = content.child(image(f"Music_Toy{i + 1}", f"music_toy_{i + 1}", x, y, 130, 120, pivot="0.5 0",
                                anchorMin="0 0.5", anchorMax="0 0.5"))
        t.comp("Canvas", overrideSorting="true", sortingOrder=13).comp("GraphicRaycaster")
        t.comp("Button", "OnMusicToyTapped")
    toys.add_toys(content)
    content.child(character("Tiko", "Tiko", 900, -300, "TikoArrow", {}))
    hand = content.child(Node("HandHelpNewCC", active=False, anchorMin="0 0.5", anchorMax="0 0.5", **at(0, 0, 90, 110)))
    hand.comp("Canvas", overrideSorting="true", sortingOrder=30)
    hand.child(image("Hand-1", "hand", 0, 0, 90, 110))
    hand.child(image("Hand-2", "hand", 0, -6, 90, 110, active=False))
    hand.child(image("Zumpo", "clear", 0, 0, 10, 10, active=False))
    safe = viewport.child(Node("SafeArea", anchorMin="0 0", anchorMax="1 1", sizeDelta="0 0"))
    # The back button and the arrows stay above every toy, tree and carried character.
    safe.comp("Canvas", overrideSorting="true", sortingOrder=40).comp("GraphicRaycaster")
    back = safe.child(Node("BackButton", anchorMin="0 1", anchorMax="0 1", **at(80, -70, 100, 100)))
    back.comp("Image", art="Garden/btn_back").comp("Button", "OnGardenBackButton")
    for who in ("Arrow", "TikoArrow"):
        for side, art, ax, x in (("Left", "btn_arrow_right", 1, -70), ("Right", "btn_arrow_left", 0, 70)):
            arrow = safe.child(Node(who + side, active=False, anchorMin=f"{ax} 0.5", anchorMax=f"{ax} 0.5",
                                    **at(x, 0, 90, 90)))
            arrow.comp("Image", art="Garden/" + art).comp("Button", "ArrowButtonClicked")
    room = root.child(Node("_Room", anchorMin="0 0", anchorMax="1 1", sizeDelta="0 0"))
    room.comp("Image", art="Garden/room")
    room.child(character("Zumpo", "Zumpo", 420, -300, "Arrow", {
        "whiteCover": "/Whitetransition", "room": "/_Room", "helpTarget": "/Scroll View/Viewport/Content/Horse",
        "handHelp": "/Scroll View/Viewport/Content/HandHelpNewCC"}))
    cover = root.child(Node("Whitetransition", scale="50 50", **at(0, 0, 64, 64)))
    cover.comp("Image", art="Garden/white_cover", raycastTarget="false")
    life.add_mushroom_tap(content)
    life.add_to_template(root, content)
    life.add_balloon_toy(root, content)
    out = ["<template>"]
    root.write(out, 1)
    out.append("</template>")
    with open(os.path.join(OUT, "Screen-5.template"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def main():
    global CHARACTERS
    shutil.rmtree(os.path.join(OUT, "Garden"), ignore_errors=True)
    # Each landscape panel numbers its ids in a range of its own, so a change to the landscape leaves the ids of
    # every other drawing as they were.
    ids = Drawing._ids
    for i in range(PANELS):
        Drawing._ids = 100000 * (i + 1)
        panel(i)
    Drawing._ids = ids
    obj("horse", 300, 240, horse)
    obj("mushroom", 110, 110, mushroom)
    obj("flower", 80, 120, flower)
    for i, c in enumerate(("berry", "sea", "sun", "grape")):
        obj(f"music_toy_{i + 1}", 130, 120, music_toy(c, i))
    round_button("btn_back", "tangerine", back_icon)
    round_button("btn_arrow_left", "sun", arrow_icon(True))
    round_button("btn_arrow_right", "sun", arrow_icon(False))
    obj("white_cover", 640, 640, white_cover)
    obj("room", 1136, 640, room_picture)
    obj("hand", 90, 110, hand)
    d = Drawing(64, 64)
    d.fill(rrect(0, 0, 64, 64, 0), "cloud", 0.01)
    save(d, "clear")
    garden_skeleton("Lion", "Zumpo", "Zu_", dict(SHARED, **LION_ONLY), LION_EVENTS)
    # the rabbit: her own base poses first, then the shared garden names with "TK_" for "Zu_"
    rabbit = rabbit_base()
    tmp = os.path.join(OUT, "_rabbit")
    shutil.copytree(os.path.join(CHARACTERS, "Rabbit"), tmp, dirs_exist_ok=True)
    with open(os.path.join(tmp, "Rabbit.json"), "w", encoding="utf-8") as f:
        json.dump(rabbit, f)
    saved, CHARACTERS = CHARACTERS, OUT
    os.rename(tmp, os.path.join(OUT, "Rabbit"))
    try:
        garden_skeleton("Rabbit", "Tiko", "TK_", SHARED, RABBIT_EVENTS)
    finally:
        shutil.rmtree(os.path.join(OUT, "Rabbit"), ignore_errors=True)
        CHARACTERS = saved
    toys.main()
    toys.add_skeletons()
    template()


if __name__ == "__main__":
    main()
