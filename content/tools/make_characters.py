#!/usr/bin/env python3
# Writes the model sheets of the lion mascot and the rabbit (data/Art/Characters/<name>/): every part as its own
# SVG, drawn to its attachment's size, and the skeleton file with the animations the game plays. Run by hand when
# a character changes; the output is committed.
#   python3 content/tools/make_characters.py            writes the characters
#   python3 content/tools/make_characters.py --preview DIR [ANIMATION@TIME ...]
#                                                      also writes posed previews (SVG) for looking at them
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import INK, Drawing, circle, colour, ellipse, poly, rrect, shade, tint  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CHARACTERS = os.path.join(ROOT, "data", "Art", "Characters")

LION = "sun"
LION_FACE = tint("sun", 0.45)
MANE = "tangerine"
MUZZLE = "paper"
RABBIT = tint("grape", 0.5)
RABBIT_BELLY = tint("grape", 0.85)
BLUSH = "berry"
EASE = [0.25, 0, 0.75, 1]


# --- parts -----------------------------------------------------------------------------------------------------

def eyes_open(w=100, h=54, gap=26):
    d = Drawing(w, h)
    for cx in (w / 2 - gap, w / 2 + gap):
        white = ellipse(cx, h / 2, 18, 23)
        d.fill(white, "cloud")
        d.fill(ellipse(cx + 1, h / 2 + 8, 16, 10), shade("cloud", 0.08))
        d.outline(white, 4)
        d.fill(circle(cx + 3, h / 2 + 3, 12), "ink")
        d.fill(circle(cx - 1, h / 2 - 3, 4.5), "cloud")
        d.fill(circle(cx + 7, h / 2 + 8, 2), "cloud", opacity=0.8)
    return d


def eyelids(skin, w=100, h=54, gap=26):
    # Closed eyes: the lid in the face colour over the whole eye, with the lash line curved down.
    d = Drawing(w, h)
    for cx in (w / 2 - gap, w / 2 + gap):
        lid = ellipse(cx, h / 2, 19.5, 24.5)
        d.fill(lid, skin)
        d.fill(ellipse(cx, h / 2 + 10, 18, 12), shade(skin, 0.08))
        d.line(f"M{cx - 15},{h / 2 + 2} Q{cx},{h / 2 + 14} {cx + 15},{h / 2 + 2}", 5)
    return d


def eyes_happy(skin, w=100, h=54, gap=26):
    d = Drawing(w, h)
    for cx in (w / 2 - gap, w / 2 + gap):
        d.line(f"M{cx - 14},{h / 2 + 6} Q{cx},{h / 2 - 14} {cx + 14},{h / 2 + 6}", 6)
    return d


def mouth(kind, w=80, h=50):
    d = Drawing(w, h)
    cx = w / 2
    if kind == "smile":
        d.line(f"M{cx - 24},{14} Q{cx - 12},{34} {cx},{20} Q{cx + 12},{34} {cx + 24},{14}", 5)
    elif kind == "open":
        shape = f"M{cx - 24},{10} Q{cx},{16} {cx + 24},{10} Q{cx + 22},{44} {cx},{45} Q{cx - 22},{44} {cx - 24},{10} Z"
        d.fill(shape, "#8C2F4B")
        clip = d.uid("m")
        d.defs.append(f'<clipPath id="{clip}"><path d="{shape}"/></clipPath>')
        d.add(f'<g clip-path="url(#{clip})"><ellipse cx="{cx}" cy="44" rx="15" ry="10" fill="{colour(BLUSH)}"/></g>')
        d.outline(shape, 4.5)
    elif kind == "o":
        shape = ellipse(cx, 26, 11, 14)
        d.fill(shape, "#8C2F4B")
        d.fill(ellipse(cx, 33, 7, 5), BLUSH)
        d.outline(shape, 4.5)
    elif kind == "flat":
        d.line(f"M{cx - 18},{24} Q{cx},{18} {cx + 18},{24}", 5)
    return d


def lion_mane():
    w, h = 240, 230
    d = Drawing(w, h)
    cx, cy = w / 2, h / 2
    tufts = []
    for i in range(14):
        a = math.radians(i * 360 / 14)
        tufts.append(circle(cx + 88 * math.cos(a), cy + 82 * math.sin(a), 30))
    tufts.append(circle(cx, cy, 92))
    shape = " ".join(tufts)
    d.ground_shadow(cx + 4, cy + 10, 100, 96)
    d.blob(shape, MANE, dx=-5, dy=-7)
    for i in range(14):
        a = math.radians(i * 360 / 14 + 12)
        d.line(f"M{cx + 70 * math.cos(a):.1f},{cy + 66 * math.sin(a):.1f} "
               f"L{cx + 96 * math.cos(a):.1f},{cy + 90 * math.sin(a):.1f}", 4, shade(MANE, 0.25), 0.7)
    d.add(f'<ellipse cx="{cx - 48}" cy="{cy - 60}" rx="34" ry="16" fill="#FFFFFF" fill-opacity="0.35" '
          f'transform="rotate(-30 {cx - 48} {cy - 60})"/>')
    # ears on top of the mane
    for ex in (cx - 62, cx + 62):
        ear = circle(ex, cy - 72, 22)
        d.shape(ear, LION, shade_dx=-2, shade_dy=-3, outline=4.5)
        d.fill(circle(ex, cy - 70, 11), BLUSH, opacity=0.6)
    return d


def lion_face():
    w, h = 170, 150
    d = Drawing(w, h)
    cx = w / 2
    face = ellipse(cx, 76, 78, 68)
    d.shape(face, LION_FACE, shade_dx=-4, shade_dy=-7, shade_amount=0.1, highlight=[(cx - 36, 28, 26, 12)])
    for bx in (cx - 50, cx + 50):
        d.fill(ellipse(bx, 96, 15, 10), BLUSH, opacity=0.4)
    muzzle = " ".join([ellipse(cx - 18, 104, 24, 19), ellipse(cx + 18, 104, 24, 19)])
    d.fill(muzzle, shade(MUZZLE, 0.08))
    d.add(f'<path d="{muzzle}" fill="{colour(MUZZLE)}" transform="translate(-2,-3)"/>')
    for x, y in ((cx - 26, 102), (cx - 16, 110), (cx + 26, 102), (cx + 16, 110)):
        d.fill(circle(x, y, 2.6), shade(MUZZLE, 0.45))
    nose = f"M{cx - 15},{86} Q{cx},{80} {cx + 15},{86} Q{cx + 14},{96} {cx},{101} Q{cx - 14},{96} {cx - 15},{86} Z"
    d.fill(nose, "#8C4A2F")
    d.fill(ellipse(cx - 4, 87, 5, 2.5), "cloud", opacity=0.6)
    d.outline(nose, 3.5)
    d.outline(face, 5)
    return d


def lion_body():
    w, h = 140, 140
    d = Drawing(w, h)
    body = rrect(8, 8, w - 16, h - 16, 56)
    d.shape(body, LION, shade_dx=-5, shade_dy=-6, highlight=[(44, 30, 20, 12)])
    belly = ellipse(w / 2, 84, 36, 40)
    d.fill(belly, shade(LION_FACE, 0.06))
    d.add(f'<path d="{belly}" fill="{colour(LION_FACE)}" transform="translate(-2,-3)"/>')
    d.outline(body, 5)
    return d


def limb(c, w, h, foot=False, pad=None):
    d = Drawing(w, h)
    shape = rrect(5, 4, w - 10, h - 8, (w - 10) / 2)
    d.shape(shape, c, shade_dx=-3, shade_dy=-3, highlight=(w * 0.36, h * 0.3, w * 0.14, h * 0.18), outline=4.5)
    if foot:
        d.fill(ellipse(w / 2, h - 16, w * 0.28, 8), pad or tint(c, 0.45))
    return d


def paw(c, kind, size=52):
    d = Drawing(size, size)
    cx = size / 2
    if kind == "point":
        d.shape(rrect(cx - 7, 2, 14, 28, 7), c, shade_dx=-2, shade_dy=0, outline=4)
    if kind == "thumb":
        d.shape(rrect(cx - 15, 2, 14, 26, 7), c, shade_dx=-2, shade_dy=0, outline=4)
    ball = circle(cx, size * 0.6, size * 0.36)
    d.shape(ball, c, shade_dx=-2, shade_dy=-3, highlight=(cx - 6, size * 0.48, 5, 3.5), outline=4)
    if kind == "paw":
        for x in (cx - 8, cx, cx + 8):
            d.line(f"M{x},{size * 0.78} L{x},{size * 0.88}", 3, shade(c, 0.35))
    return d


def lion_tail():
    w, h = 100, 60
    d = Drawing(w, h)
    d.line("M6,40 Q40,50 70,24", 14, "ink")
    d.line("M6,40 Q40,50 70,24", 6, LION)
    tuft = " ".join([circle(78, 20, 14), circle(88, 28, 10), circle(70, 12, 10)])
    d.blob(tuft, MANE, dx=-2, dy=-3, width=4)
    return d


def whistle():
    w, h = 70, 40
    d = Drawing(w, h)
    d.shape(rrect(4, 10, 40, 20, 8), "sea", shade_dx=-2, shade_dy=-2, outline=4)
    d.shape(circle(48, 22, 14), "sea", shade_dx=-2, shade_dy=-3, highlight=(44, 16, 5, 3), outline=4)
    d.fill(circle(48, 22, 5), "ink")
    d.line("M58,8 L66,2 M62,14 L69,12", 3, "cloud")
    return d


def skateboard():
    w, h = 220, 60
    d = Drawing(w, h)
    deck = rrect(6, 8, w - 12, 22, 11)
    d.drop_shadow(deck, dy=4)
    d.shape(deck, "berry", shade_dx=-2, shade_dy=-4, highlight=(60, 12, 40, 3))
    d.line(f"M30,19 H{w - 30}", 3, tint("berry", 0.5))
    for x in (50, w - 50):
        d.shape(circle(x, 40, 14), "sun", shade_dx=-2, shade_dy=-3, outline=4)
        d.fill(circle(x, 40, 4), "ink")
    return d


def board():
    # The sign the rabbit holds up: a light card in a wooden sun frame with a star in the corner.
    w, h = 210, 150
    d = Drawing(w, h)
    frame = rrect(6, 6, w - 12, h - 14, 22)
    d.drop_shadow(frame, dy=6)
    d.shape(frame, "sun", shade_dx=-3, shade_dy=-5, highlight=(60, 14, 40, 5))
    inner = rrect(22, 22, w - 44, h - 46, 12)
    d.fill(inner, shade("paper", 0.1))
    d.add(f'<path d="{inner}" fill="{colour("paper")}" transform="translate(-2,-3)"/>')
    d.outline(inner, 4)
    for i, c in enumerate(("berry", "grass", "sea")):
        d.add(f'<circle cx="{62 + i * 42}" cy="{h / 2 - 2}" r="13" fill="{colour(c)}" stroke="{INK}" stroke-width="4"/>')
    return d


def rabbit_head():
    w, h = 160, 140
    d = Drawing(w, h)
    cx = w / 2
    head = ellipse(cx, 72, 72, 62)
    d.shape(head, RABBIT, shade_dx=-4, shade_dy=-7, highlight=[(cx - 34, 28, 24, 11)])
    for bx in (cx - 46, cx + 46):
        d.fill(ellipse(bx, 92, 14, 9), BLUSH, opacity=0.4)
    muzzle = " ".join([ellipse(cx - 14, 100, 18, 14), ellipse(cx + 14, 100, 18, 14)])
    d.fill(muzzle, RABBIT_BELLY)
    nose = ellipse(cx, 88, 9, 6.5)
    d.fill(nose, BLUSH)
    d.outline(nose, 3)
    d.fill(rrect(cx - 9, 108, 8, 10, 2), "cloud")
    d.fill(rrect(cx + 1, 108, 8, 10, 2), "cloud")
    d.add(f'<path d="M{cx - 9},108 H{cx + 9} V117 Q{cx},120 {cx - 9},117 Z" fill="none" stroke="{INK}" '
          f'stroke-width="2.5" stroke-linejoin="round"/>')
    d.outline(head, 5)
    return d


def rabbit_ear():
    w, h = 50, 120
    d = Drawing(w, h)
    ear = ellipse(w / 2, h / 2, w / 2 - 5, h / 2 - 5)
    d.shape(ear, RABBIT, shade_dx=-3, shade_dy=-3, highlight=(18, 30, 5, 14))
    inner = ellipse(w / 2 + 1, h / 2 + 6, w / 2 - 14, h / 2 - 20)
    d.fill(inner, BLUSH, opacity=0.55)
    d.outline(ear, 4.5)
    return d


def rabbit_body():
    w, h = 120, 120
    d = Drawing(w, h)
    body = rrect(8, 8, w - 16, h - 16, 48)
    d.shape(body, RABBIT, shade_dx=-4, shade_dy=-6, highlight=[(38, 28, 16, 10)])
    belly = ellipse(w / 2, 70, 30, 34)
    d.fill(belly, RABBIT_BELLY)
    d.outline(body, 5)
    return d


def rabbit_tail():
    d = Drawing(50, 50)
    puff = " ".join([circle(25, 25, 16), circle(16, 20, 10), circle(34, 20, 10), circle(25, 34, 10)])
    d.blob(puff, "cloud", dx=-2, dy=-2, width=4)
    return d


def ground():
    d = Drawing(200, 40)
    d.ground_shadow(100, 20, 92, 16)
    return d


def lion_head_group(target):
    """The lion's head (mane, face, eyes, smile) centred on 0,0, embedded into `target` (the app icon)."""
    g = Drawing(0, 0)
    g.embed(lion_mane(), 0, -6)
    g.embed(lion_face(), 0, 20)
    g.embed(eyes_open(), 0, 0)
    g.embed(mouth("open"), 0, 58)
    target.defs.extend(g.defs)
    return "".join(g.body)


# --- skeletons -------------------------------------------------------------------------------------------------

class Rig:
    def __init__(self, name, width, height, images=None):
        self.name, self.width, self.height = name, width, height
        self.images = images
        self.bones, self.slots, self.attachments, self.parts = [], [], {}, {}
        self.animations, self.events = {}, {}

    def bone(self, name, parent=None, x=0, y=0, rotation=0):
        b = {"name": name}
        if parent:
            b["parent"] = parent
        for k, v in (("x", x), ("y", y), ("rotation", rotation)):
            if v:
                b[k] = v
        self.bones.append(b)

    def slot(self, name, bone, attachment=None, **attachments):
        s = {"name": name, "bone": bone}
        if attachment:
            s["attachment"] = attachment
        self.slots.append(s)
        self.attachments[name] = attachments

    def part(self, image, drawing):
        self.parts[image] = drawing

    def json(self):
        skeleton = {"name": self.name, "width": self.width, "height": self.height}
        if self.images:
            skeleton["images"] = self.images
        return {"skeleton": skeleton, "bones": self.bones, "slots": self.slots,
                "skins": {"default": self.attachments}, "events": self.events, "animations": self.animations}


def att(image, drawing, x=0, y=0, rotation=0):
    a = {"image": image, "width": drawing.width, "height": drawing.height}
    if x:
        a["x"] = x
    if y:
        a["y"] = y
    if rotation:
        a["rotation"] = rotation
    return a


class Anim:
    """Builds one animation: keys are (time, value...) tuples, eased between keys."""

    def __init__(self, duration):
        self.duration = duration
        self.bones, self.slots, self.events = {}, {}, []

    def rotate(self, bone, *keys):
        self.bones.setdefault(bone, {})["rotate"] = [self._key(t, angle=a) for t, a in keys]
        return self

    def move(self, bone, *keys):
        self.bones.setdefault(bone, {})["translate"] = [self._key(t, x=x, y=y) for t, x, y in keys]
        return self

    def scale(self, bone, *keys):
        self.bones.setdefault(bone, {})["scale"] = [self._key(t, x=x, y=y) for t, x, y in keys]
        return self

    def show(self, slot, *keys):
        self.slots.setdefault(slot, {})["attachment"] = [{"time": t, "name": n} for t, n in keys]
        return self

    def event(self, t, name):
        self.events.append({"time": t, "name": name})
        return self

    def _key(self, t, **values):
        k = {"time": round(t, 3)}
        k.update({n: round(v, 3) for n, v in values.items()})
        k["curve"] = EASE
        return k

    def json(self):
        out = {"duration": self.duration}
        if self.bones:
            out["bones"] = self.bones
        if self.slots:
            out["slots"] = self.slots
        if self.events:
            out["events"] = self.events
        return out


def wave(duration, period, amplitude, phase=0.0, base=0.0, steps_per_period=4):
    """Keys of a smooth swing that starts and ends at `base` (the duration is a whole number of periods)."""
    keys = []
    n = max(1, round(duration / period * steps_per_period))
    for i in range(n + 1):
        t = duration * i / n
        keys.append((t, base + amplitude * math.sin(2 * math.pi * t / period + phase)))
    keys[0] = (0, base + amplitude * math.sin(phase))
    return keys


def alive(a, blink_times, breathe_period=None, body="body", lids="eyelids", eyes="eyes", eyes_name="eyes"):
    """What every animation of a character has: breathing on the body and blinks."""
    period = breathe_period or a.duration / max(1, round(a.duration / 1.2))
    n = max(1, round(a.duration / period))
    keys = []
    for i in range(n):
        t0 = a.duration * i / n
        keys += [(t0, 1, 1), (t0 + a.duration / n / 2, 1.025, 1.03)]
    keys.append((a.duration, 1, 1))
    if "scale" not in a.bones.get(body, {}):
        a.scale(body, *keys)
    if lids and blink_times and lids not in a.slots:
        keys = [(0, None)]
        for t in blink_times:
            keys += [(t, "eyelids"), (t + 0.12, None)]
        a.show(lids, *keys)
    return a


def lion_rig():
    r = Rig("lion", 300, 400)
    parts = {
        "ground": ground(), "tail": lion_tail(), "leg": limb(LION, 48, 72, foot=True, pad=LION_FACE),
        "body": lion_body(), "mane": lion_mane(), "face": lion_face(), "eyes_open": eyes_open(),
        "eyelids": eyelids(LION_FACE), "eyes_happy": eyes_happy(LION_FACE), "mouth_smile": mouth("smile"),
        "mouth_open": mouth("open"), "mouth_o": mouth("o"), "mouth_flat": mouth("flat"), "arm": limb(LION, 40, 78),
        "paw": paw(LION_FACE, "paw"), "paw_point": paw(LION_FACE, "point"), "paw_thumb": paw(LION_FACE, "thumb"),
        "whistle": whistle(), "skateboard": skateboard(),
    }
    for name, drawing in parts.items():
        r.part(name, drawing)
    P = parts
    r.bone("root")
    r.bone("board", "root", y=14)
    r.bone("hips", "root", y=72)
    r.bone("body", "hips", y=0)
    r.bone("tail", "hips", x=52, y=20, rotation=20)
    r.bone("leg_l", "hips", x=-28, y=8)
    r.bone("leg_r", "hips", x=28, y=8)
    r.bone("head", "body", y=112)
    r.bone("arm_l", "body", x=-50, y=88, rotation=-25)
    r.bone("hand_l", "arm_l", y=-66)
    r.bone("arm_r", "body", x=50, y=88, rotation=25)
    r.bone("hand_r", "arm_r", y=-66)
    r.slot("ground", "root", "ground", ground=att("ground", P["ground"], y=4))
    r.slot("skateboard", "board", None, skateboard=att("skateboard", P["skateboard"]))
    r.slot("tail", "tail", "tail", tail=att("tail", P["tail"], x=42, y=8))
    r.slot("leg_l", "leg_l", "leg", leg=att("leg", P["leg"], y=-34))
    r.slot("leg_r", "leg_r", "leg", leg=att("leg", P["leg"], y=-34))
    r.slot("body", "body", "body", body=att("body", P["body"], y=46))
    r.slot("mane", "head", "mane", mane=att("mane", P["mane"], y=66))
    r.slot("face", "head", "face", face=att("face", P["face"], y=44))
    eye_y = 66
    r.slot("eyes", "head", "eyes", eyes=att("eyes_open", P["eyes_open"], y=eye_y),
           eyes_happy=att("eyes_happy", P["eyes_happy"], y=eye_y))
    r.slot("eyelids", "head", None, eyelids=att("eyelids", P["eyelids"], y=eye_y))
    r.slot("mouth", "head", "mouth_smile", **{k: att(k, P[k], y=10) for k in
                                              ("mouth_smile", "mouth_open", "mouth_o", "mouth_flat")})
    r.slot("whistle", "head", None, whistle=att("whistle", P["whistle"], x=34, y=8, rotation=-10))
    for side in ("l", "r"):
        r.slot(f"arm_{side}", f"arm_{side}", "arm", arm=att("arm", P["arm"], y=-30))
        r.slot(f"hand_{side}", f"hand_{side}", "paw", **{k: att(k, P[k]) for k in ("paw", "paw_point", "paw_thumb")})
    lion_animations(r)
    return r


def talk_keys(start, end, step=0.16, open_name="mouth_open", rest="mouth_smile"):
    keys, t, i = [(0, rest)], start, 0
    while t < end:
        keys.append((round(t, 3), open_name if i % 2 == 0 else rest))
        t += step
        i += 1
    keys.append((round(end, 3), rest))
    return keys


def lion_animations(r):
    A = r.animations

    def idle(duration, head_swing, blink, extra=None):
        a = Anim(duration)
        a.rotate("head", *wave(duration, duration, head_swing))
        a.rotate("tail", *wave(duration, duration / 2, 12))
        a.rotate("arm_l", *wave(duration, duration / 2, 3))
        a.rotate("arm_r", *wave(duration, duration / 2, -3))
        if extra:
            extra(a)
        return alive(a, blink)

    A["Idle"] = idle(2.4, 4, [1.5]).json()
    A["Idle_EB"] = idle(2.4, 7, [0.5, 1.9], lambda a: a.move("head", (0, 0, 0), (1.2, 0, 4), (2.4, 0, 0))).json()
    A["Idle_New"] = idle(2.4, 3, [1.1], lambda a: a.rotate("arm_r", (0, 0), (0.5, 120), (0.8, 100), (1.1, 120),
                                                           (1.4, 100), (1.9, 0), (2.4, 0))
                         .show("hand_r", (0, "paw"))).json()
    A["Talk"] = alive(Anim(1.6).rotate("head", *wave(1.6, 0.8, 4)).show("mouth", *talk_keys(0.1, 1.4)), [0.9]).json()

    def entry(duration, arm_r=None, hand=None, mouth_keys=None, blink=(1.1,)):
        a = Anim(duration)
        a.move("hips", (0, 0, -20), (0.25, 0, 12), (0.45, 0, 0), (duration, 0, 0))
        a.scale("hips", (0, 1.08, 0.9), (0.25, 0.96, 1.05), (0.45, 1, 1), (duration, 1, 1))
        a.rotate("head", (0, 0), (0.5, 6), (1.0, -4), (duration, 0))
        if arm_r:
            a.rotate("arm_r", *arm_r)
        if hand:
            a.show("hand_r", *hand)
        a.show("mouth", *(mouth_keys or talk_keys(0.4, duration - 0.3)))
        return alive(a, list(blink))

    d = 1.8
    A["Entry"] = entry(1.2, mouth_keys=[(0, "mouth_open"), (0.6, "mouth_smile")], blink=[0.9]).json()
    A["Entry_Smile"] = entry(d, arm_r=[(0, 0), (0.35, 140), (0.6, 110), (0.85, 140), (1.1, 110), (1.5, 0), (d, 0)],
                             mouth_keys=[(0, "mouth_smile"), (0.3, "mouth_open"), (1.3, "mouth_smile")]).json()
    point = [(0, 0), (0.35, 95), (1.4, 95), (d, 0)]
    A["Entry_Pointing"] = entry(d, arm_r=point, hand=[(0, "paw"), (0.3, "paw_point"), (1.5, "paw")]).json()
    thumbs = [(0, 0), (0.35, 150), (0.7, 140), (1.0, 150), (1.4, 150), (d, 0)]
    A["Entry_Thumbs_Up"] = entry(d, arm_r=thumbs, hand=[(0, "paw"), (0.3, "paw_thumb"), (1.5, "paw")]).json()

    def no(duration, shakes, finger=False, arms_cross=False):
        a = Anim(duration)
        a.rotate("head", *wave(duration, duration / shakes, 12))
        a.show("mouth", (0, "mouth_flat"), (duration * 0.3, "mouth_o"), (duration * 0.45, "mouth_flat"),
               (duration - 0.1, "mouth_smile"))
        if finger:
            a.rotate("arm_r", (0, 0), (0.25, 150), *[(0.25 + (i + 1) * 0.2, 150 + (12 if i % 2 == 0 else -12))
                                                     for i in range(int((duration - 0.6) / 0.2))], (duration, 0))
            a.show("hand_r", (0, "paw_point"), (duration - 0.15, "paw"))
        if arms_cross:
            a.rotate("arm_l", (0, 0), (0.3, 60), (duration - 0.3, 60), (duration, 0))
            a.rotate("arm_r", (0, 0), (0.3, -60), (duration - 0.3, -60), (duration, 0))
        return alive(a, [duration * 0.7])

    A["Saying_No"] = no(1.4, 3).json()
    A["Saying_No_1"] = no(1.6, 4, arms_cross=True).json()
    A["Saying_No_2"] = no(1.6, 3, finger=True).json()

    a = Anim(1.6)
    a.rotate("arm_l", (0, 0), (0.35, -70), (1.2, -70), (1.6, 0))
    a.rotate("arm_r", (0, 0), (0.35, 70), (1.2, 70), (1.6, 0))
    a.rotate("head", (0, 0), (0.5, 8), (1.1, -8), (1.6, 0))
    a.show("mouth", *talk_keys(0.3, 1.3))
    A["Showing_Alphabets"] = alive(a, [1.3]).json()

    a = Anim(1.6)
    claps = [(0, 0)]
    for i in range(4):
        claps += [(0.15 + i * 0.34, 80), (0.32 + i * 0.34, 55)]
    claps.append((1.6, 0))
    a.rotate("arm_l", *[(t, -v) for t, v in claps])
    a.rotate("arm_r", *claps)
    a.move("hips", *[(t, 0, 6 * (i % 2)) for i, t in enumerate([0, 0.3, 0.6, 0.9, 1.2, 1.6])])
    a.show("eyes", (0, "eyes_happy"), (1.45, "eyes"))
    a.show("mouth", (0, "mouth_open"))
    A["Clapping"] = alive(a, []).json()

    a = Anim(1.4)
    a.show("whistle", (0, "whistle"), (1.3, None))
    a.show("mouth", (0, "mouth_o"), (1.3, "mouth_smile"))
    a.rotate("arm_r", (0, 0), (0.25, 150), (1.1, 150), (1.4, 0))
    a.scale("head", (0, 1, 1), (0.3, 1.05, 1.04), (0.6, 1, 1), (0.9, 1.05, 1.04), (1.2, 1, 1), (1.4, 1, 1))
    a.show("eyes", (0, "eyes"), (0.3, "eyes_happy"), (1.1, "eyes"))
    a.move("hips", (0, 0, 0), (0.35, 0, 6), (0.7, 0, 0), (1.05, 0, 6), (1.4, 0, 0))
    A["Blowing_Whistle"] = alive(a, []).json()

    a = Anim(1.2)
    jump = [(0, 0, 0), (0.12, 0, -12), (0.35, 0, 70), (0.55, 0, 0), (0.65, 0, -10), (0.85, 0, 50), (1.05, 0, 0),
            (1.2, 0, 0)]
    a.move("hips", *jump)
    a.scale("hips", (0, 1, 1), (0.12, 1.1, 0.88), (0.3, 0.94, 1.08), (0.55, 1.08, 0.9), (0.7, 0.96, 1.06),
            (1.05, 1.06, 0.94), (1.2, 1, 1))
    up = [(0, 0), (0.3, 160), (0.55, 120), (0.8, 160), (1.2, 0)]
    a.rotate("arm_l", *[(t, -v) for t, v in up])
    a.rotate("arm_r", *up)
    a.rotate("leg_l", (0, 0), (0.35, -12), (0.55, 0), (0.85, -12), (1.05, 0))
    a.rotate("leg_r", (0, 0), (0.35, 12), (0.55, 0), (0.85, 12), (1.05, 0))
    a.show("mouth", (0, "mouth_open"), (1.1, "mouth_smile"))
    a.show("eyes", (0, "eyes_happy"), (1.1, "eyes"))
    A["Happy_Jumping"] = alive(a, []).json()

    def dance(duration, sway, arms, hop=0.0, spin=False, eyes_happy=True):
        a = Anim(duration)
        a.rotate("body", *wave(duration, duration, sway))
        a.rotate("head", *wave(duration, duration, -sway * 0.8))
        a.move("hips", *[(t, sway * 1.5 * math.sin(2 * math.pi * t / duration), abs(math.sin(2 * math.pi * t / duration)) * hop)
                         for t in [duration * i / 8 for i in range(9)]])
        a.rotate("arm_l", *[(t, -arms[0] - arms[1] * math.sin(2 * math.pi * t / duration * 2)) for t in
                            [duration * i / 8 for i in range(9)]])
        a.rotate("arm_r", *[(t, arms[0] - arms[1] * math.sin(2 * math.pi * t / duration * 2)) for t in
                            [duration * i / 8 for i in range(9)]])
        a.rotate("leg_l", *wave(duration, duration / 2, 8))
        a.rotate("leg_r", *wave(duration, duration / 2, 8, math.pi))
        a.rotate("tail", *wave(duration, duration / 2, 20))
        if spin:
            a.scale("hips", (0, 1, 1), (duration * 0.25, 0.05, 1), (duration * 0.5, -1, 1), (duration * 0.75, 0.05, 1),
                    (duration, 1, 1))
        a.show("mouth", (0, "mouth_open"))
        if eyes_happy:
            a.show("eyes", (0, "eyes"), (duration * 0.4, "eyes_happy"), (duration * 0.8, "eyes"))
        return alive(a, [] if eyes_happy else [duration * 0.6])

    A["Dance_Step"] = dance(1.2, 8, (40, 20), hop=10).json()
    a = Anim(0.8)
    a.rotate("arm_l", (0, 0), (0.3, -150), (0.8, -140))
    a.rotate("arm_r", (0, 0), (0.3, 60), (0.8, 70))
    a.rotate("body", (0, 0), (0.3, 8), (0.8, 6))
    a.rotate("head", (0, 0), (0.3, -6), (0.8, -4))
    a.move("hips", (0, 0, 0), (0.15, 0, -8), (0.35, 0, 10), (0.8, 0, 0))
    a.show("mouth", (0, "mouth_smile"), (0.3, "mouth_open"))
    a.show("eyes", (0, "eyes"), (0.3, "eyes_happy"))
    A["Dance_Pose"] = alive(a, []).json()
    A["Dance_Loop"] = dance(1.2, 10, (110, 30), hop=14).json()
    A["Dance_Loop_EB"] = dance(1.2, 6, (140, 20), hop=24, spin=True).json()
    a = Anim(0.4)
    a.scale("hips", (0, 1, 1), (0.2, 0.05, 1), (0.4, -1, 1))
    a.move("hips", (0, 0, 0), (0.2, 0, 16), (0.4, 0, 0))
    A["Dance_Reverse"] = alive(a, []).json()

    # Running: the lion runs on the spot while its canvas carries it; it skids to a stop at the end.
    a = Anim(2.6)
    steps = [i * 0.25 for i in range(int(1.6 / 0.25) + 1)]
    a.rotate("leg_l", *[(t, 35 if i % 2 == 0 else -35) for i, t in enumerate(steps)], (1.8, -20), (2.6, 0))
    a.rotate("leg_r", *[(t, -35 if i % 2 == 0 else 35) for i, t in enumerate(steps)], (1.8, 20), (2.6, 0))
    a.rotate("arm_l", *[(t, -50 if i % 2 == 0 else 30) for i, t in enumerate(steps)], (1.8, -80), (2.6, 0))
    a.rotate("arm_r", *[(t, -30 if i % 2 == 0 else 50) for i, t in enumerate(steps)], (1.8, 80), (2.6, 0))
    a.move("hips", *[(t, 0, 10 if i % 2 == 0 else 0) for i, t in enumerate([i * 0.125 for i in range(14)])],
           (1.8, -10, -6), (2.6, 0, 0))
    a.rotate("body", (0, -10), (1.6, -10), (1.8, 14), (2.3, 0), (2.6, 0))
    a.rotate("tail", *wave(2.6, 0.5, 25))
    a.show("mouth", (0, "mouth_open"), (1.6, "mouth_o"), (2.3, "mouth_smile"))
    A["Running_Animation"] = alive(a, [2.4]).json()

    def skate(duration, phase):
        a = Anim(duration)
        a.show("skateboard", (0, "skateboard"))
        if phase == 1:  # hop on
            a.move("board", (0, 0, -120), (0.3, 0, 0), (duration, 0, 0))
            a.move("hips", (0, 0, 0), (0.3, 0, 60), (0.55, 0, 22), (duration, 0, 20))
        elif phase == 2:  # ride
            a.move("hips", (0, 0, 20), (duration / 2, 0, 26), (duration, 0, 20))
            a.rotate("root", (0, 0), (duration / 2, -6), (duration, 0))
        else:  # hop off, the board rolls away
            a.move("hips", (0, 0, 20), (0.3, 0, 70), (0.6, 0, 0), (duration, 0, 0))
            a.move("board", (0, 0, 0), (0.3, 40, 0), (duration, 260, 0))
        a.rotate("arm_l", (0, -70), (duration / 2, -90), (duration, -70 if phase < 3 else 0))
        a.rotate("arm_r", (0, 70), (duration / 2, 90), (duration, 70 if phase < 3 else 0))
        a.rotate("body", *wave(duration, duration, 4, base=-4))
        a.show("mouth", (0, "mouth_open"))
        return alive(a, [duration * 0.6])

    A["Skateboard_1"] = skate(0.8, 1).json()
    A["Skateboard_2"] = skate(1.0, 2).json()
    A["Skateboard_3"] = skate(0.8, 3).json()

    a = Anim(1.0)
    a.move("hips", (0, 0, 260), (0.45, 0, -14), (0.6, 0, 8), (0.75, 0, 0), (1.0, 0, 0))
    a.scale("hips", (0, 0.92, 1.1), (0.45, 1.14, 0.84), (0.6, 0.96, 1.04), (0.8, 1, 1), (1.0, 1, 1))
    a.rotate("arm_l", (0, -150), (0.45, -40), (1.0, 0))
    a.rotate("arm_r", (0, 150), (0.45, 40), (1.0, 0))
    a.show("mouth", (0, "mouth_o"), (0.5, "mouth_open"), (0.9, "mouth_smile"))
    A["Screen_Entry"] = alive(a, [0.85]).json()

    a = Anim(1.2)
    a.scale("head", (0, 1, 1), (0.2, 1.1, 1.12), (0.9, 1.08, 1.1), (1.2, 1, 1))
    a.rotate("arm_l", (0, 0), (0.2, -110), (0.9, -100), (1.2, 0))
    a.rotate("arm_r", (0, 0), (0.2, 110), (0.9, 100), (1.2, 0))
    a.move("hips", (0, 0, 0), (0.2, 0, 24), (0.45, 0, 0), (1.2, 0, 0))
    a.show("mouth", (0, "mouth_o"), (1.0, "mouth_smile"))
    A["Wow"] = alive(a, [1.0]).json()

    a = Anim(0.9)
    a.move("hips", (0, 0, 0), (0.15, 0, -16), (0.9, 0, 600))
    a.scale("hips", (0, 1, 1), (0.15, 1.12, 0.86), (0.4, 0.9, 1.12), (0.9, 0.9, 1.12))
    a.rotate("arm_l", (0, 0), (0.3, -160))
    a.rotate("arm_r", (0, 0), (0.3, 160))
    a.show("mouth", (0, "mouth_open"))
    A["Exit_FS"] = alive(a, []).json()


def rabbit_rig(with_board=False):
    name = "rabbit_board" if with_board else "rabbit"
    r = Rig(name, 260, 380, images=None if not with_board else "../Rabbit")
    parts = {
        "ground": ground(), "rabbit_tail": rabbit_tail(), "rabbit_leg": limb(RABBIT, 44, 60, foot=True,
                                                                              pad=RABBIT_BELLY),
        "rabbit_body": rabbit_body(), "rabbit_ear": rabbit_ear(), "rabbit_head": rabbit_head(),
        "rabbit_eyes": eyes_open(92, 50, 24), "rabbit_eyelids": eyelids(RABBIT, 92, 50, 24),
        "rabbit_eyes_happy": eyes_happy(RABBIT, 92, 50, 24), "mouth_smile": mouth("smile"),
        "mouth_open": mouth("open"), "mouth_o": mouth("o"), "rabbit_arm": limb(RABBIT, 36, 64),
        "rabbit_paw": paw(RABBIT_BELLY, "paw", 42), "board": board(), "skateboard": skateboard(),
    }
    if not with_board:
        for image, drawing in parts.items():
            r.part(image, drawing)
    P = parts
    r.bone("root")
    r.bone("deck", "root", y=14)
    r.bone("hips", "root", y=58)
    r.bone("body", "hips")
    r.bone("tail", "hips", x=-46, y=16)
    r.bone("leg_l", "hips", x=-24, y=6)
    r.bone("leg_r", "hips", x=24, y=6)
    r.bone("head", "body", y=96)
    r.bone("ear_l", "head", x=-30, y=108, rotation=12)
    r.bone("ear_r", "head", x=30, y=108, rotation=-12)
    r.bone("arm_l", "body", x=-44, y=72, rotation=-25)
    r.bone("hand_l", "arm_l", y=-54)
    r.bone("arm_r", "body", x=44, y=72, rotation=25)
    r.bone("hand_r", "arm_r", y=-54)
    r.bone("board", "body", y=70)
    r.slot("ground", "root", "ground", ground=att("ground", P["ground"], y=4))
    r.slot("skateboard", "deck", None, skateboard=att("skateboard", P["skateboard"]))
    r.slot("tail", "tail", "rabbit_tail", rabbit_tail=att("rabbit_tail", P["rabbit_tail"]))
    r.slot("leg_l", "leg_l", "rabbit_leg", rabbit_leg=att("rabbit_leg", P["rabbit_leg"], y=-28))
    r.slot("leg_r", "leg_r", "rabbit_leg", rabbit_leg=att("rabbit_leg", P["rabbit_leg"], y=-28))
    r.slot("body", "body", "rabbit_body", rabbit_body=att("rabbit_body", P["rabbit_body"], y=44))
    for side in ("l", "r"):
        r.slot(f"ear_{side}", f"ear_{side}", "rabbit_ear", rabbit_ear=att("rabbit_ear", P["rabbit_ear"], y=50))
    r.slot("head", "head", "rabbit_head", rabbit_head=att("rabbit_head", P["rabbit_head"], y=52))
    r.slot("eyes", "head", "eyes", eyes=att("rabbit_eyes", P["rabbit_eyes"], y=70),
           eyes_happy=att("rabbit_eyes_happy", P["rabbit_eyes_happy"], y=70))
    r.slot("eyelids", "head", None, eyelids=att("rabbit_eyelids", P["rabbit_eyelids"], y=70))
    r.slot("mouth", "head", "mouth_smile", **{k: att(k, P[k], y=4) for k in ("mouth_smile", "mouth_open", "mouth_o")})
    board_shown = "board" if with_board else None
    r.slot("board", "board", board_shown, board=att("board", P["board"]))
    for side in ("l", "r"):
        r.slot(f"arm_{side}", f"arm_{side}", "rabbit_arm", rabbit_arm=att("rabbit_arm", P["rabbit_arm"], y=-24))
        r.slot(f"hand_{side}", f"hand_{side}", "rabbit_paw", rabbit_paw=att("rabbit_paw", P["rabbit_paw"]))
    r.events = {"Confetti_Start": {}}
    rabbit_animations(r, with_board)
    return r


def rabbit_animations(r, with_board):
    A = r.animations

    def base(duration, blink, ears=10):
        a = Anim(duration)
        a.rotate("head", *wave(duration, duration, 4))
        a.rotate("ear_l", *wave(duration, duration / 2, ears))
        a.rotate("ear_r", *wave(duration, duration / 2, -ears, 0.6))
        return alive(a, blink)

    hold = [(0, 0)]  # arms up at the board's sides
    a = base(2.4, [1.4])
    if with_board:
        a.rotate("arm_l", (0, -110), (1.2, -105), (2.4, -110))
        a.rotate("arm_r", (0, 110), (1.2, 105), (2.4, 110))
        a.move("board", (0, 0, 0), (1.2, 0, 4), (2.4, 0, 0))
    A["Idle"] = a.json()
    if with_board:
        a = base(2.6, [1.9], ears=16)
        a.move("hips", (0, 0, -240), (0.5, 0, 10), (0.7, 0, 0), (1.3, 0, 14), (1.6, 0, 0), (2.6, 0, 0))
        a.rotate("board", (0, 0), (0.9, 7), (1.5, -7), (2.1, 4), (2.6, 0))
        a.rotate("arm_l", (0, -110), (0.9, -100), (1.5, -120), (2.6, -110))
        a.rotate("arm_r", (0, 110), (0.9, 120), (1.5, 100), (2.6, 110))
        a.show("mouth", *talk_keys(0.9, 1.9))
        A["Sticker_Board"] = a.json()
        return
    del hold
    A["Idle_EB"] = base(2.4, [0.6, 1.8], ears=16).json()
    A["Idle_New"] = base(2.4, [1.0]).rotate("arm_r", (0, 0), (0.5, 120), (0.8, 100), (1.1, 120), (1.6, 0),
                                              (2.4, 0)).json()
    A["Talk"] = base(1.6, [1.0]).show("mouth", *talk_keys(0.1, 1.4)).json()
    A["Entry"] = base(1.2, [0.9]).move("hips", (0, 0, -20), (0.3, 0, 30), (0.6, 0, 0), (1.2, 0, 0)).json()
    A["Intro"] = base(1.8, [1.2]).rotate("arm_r", (0, 0), (0.3, 140), (0.6, 110), (0.9, 140), (1.4, 0),
                                           (1.8, 0)).show("mouth", *talk_keys(0.3, 1.4)).json()
    a = base(2.0, [1.5])
    a.show("board", (0, "board"))
    a.move("hips", *[(t, 0, 24 if i % 2 else 0) for i, t in enumerate([0, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5])],
           (2.0, 0, 0))
    a.rotate("arm_l", (0, -110), (2.0, -110))
    a.rotate("arm_r", (0, 110), (2.0, 110))
    A["Enter_With_Board"] = a.json()

    def board_look(duration, lift, blink):
        a = base(duration, blink)
        a.show("board", (0, "board"))
        a.rotate("arm_l", (0, -110), (duration / 2, -110 - lift), (duration, -110))
        a.rotate("arm_r", (0, 110), (duration / 2, 110 + lift), (duration, 110))
        a.move("board", (0, 0, 0), (duration / 2, 0, lift * 0.6), (duration, 0, 0))
        return a

    A["See_Board_Entry"] = board_look(1.2, 30, [0.9]).move("hips", (0, 0, -200), (0.5, 0, 10), (0.7, 0, 0),
                                                           (1.2, 0, 0)).json()
    A["See_Board_Idle"] = board_look(1.6, 6, [1.1]).json()
    A["See_Board_Idle_2"] = board_look(1.6, 16, [0.5]).show("mouth", *talk_keys(0.4, 1.2)).json()
    A["See_Board_Go"] = board_look(1.0, 30, []).move("hips", (0, 0, 0), (0.3, 0, 30), (1.0, 0, -260)).json()

    def skate(duration, kick):
        a = base(duration, [duration * 0.5])
        a.show("skateboard", (0, "skateboard"))
        a.move("hips", (0, 0, 20), (duration / 2, 0, 26), (duration, 0, 20))
        a.rotate("arm_l", (0, -70), (duration / 2, -90), (duration, -70))
        a.rotate("arm_r", (0, 70), (duration / 2, 90), (duration, 70))
        if kick:
            a.rotate("leg_r", (0, 0), (duration * 0.3, -40), (duration * 0.6, 10), (duration, 0))
        a.show("mouth", (0, "mouth_open"))
        return a

    A["Sketboard_Loop"] = skate(1.2, False).json()
    A["Sketboard_Kick"] = skate(0.8, True).json()
    a = skate(1.2, False)
    a.rotate("arm_l", (0, -70), (0.4, -30), (0.6, -170), (1.2, -70))
    a.rotate("arm_r", (0, 70), (0.4, 30), (0.6, 170), (1.2, 70))
    a.event(0.6, "Confetti_Start")
    A["Throw_Confetti"] = a.json()

    def dance(duration, sway, arms, hop):
        a = base(duration, [])
        ts = [duration * i / 8 for i in range(9)]
        a.rotate("body", *wave(duration, duration, sway))
        a.move("hips", *[(t, sway * 1.5 * math.sin(2 * math.pi * t / duration),
                          abs(math.sin(2 * math.pi * t / duration)) * hop) for t in ts])
        a.rotate("arm_l", *[(t, -arms[0] - arms[1] * math.sin(4 * math.pi * t / duration)) for t in ts])
        a.rotate("arm_r", *[(t, arms[0] - arms[1] * math.sin(4 * math.pi * t / duration)) for t in ts])
        a.rotate("leg_l", *wave(duration, duration / 2, 10))
        a.rotate("leg_r", *wave(duration, duration / 2, 10, math.pi))
        a.show("mouth", (0, "mouth_open"))
        a.show("eyes", (0, "eyes"), (duration * 0.4, "eyes_happy"), (duration * 0.8, "eyes"))
        return a

    A["Dance_P"] = dance(0.8, 6, (120, 10), 10).json()
    A["Dance"] = dance(1.2, 10, (100, 30), 14).json()
    A["Dance_EB"] = dance(1.2, 6, (150, 20), 26).json()
    A["Dance_R"] = dance(0.8, 12, (60, 40), 8).json()
    A["Lion_Passing"] = base(2.0, [1.5]).rotate("head", (0, 0), (0.5, 14), (1.4, -14), (2.0, 0)).json()

    # Beside the sticker board: two happy hops with both arms up, laughing, then a point back at the board.
    a = base(2.2, [], ears=18)
    a.move("hips", (0, 0, 0), (0.25, 0, 34), (0.5, 0, 0), (0.75, 0, 28), (1.0, 0, 0), (2.2, 0, 0))
    a.scale("hips", (0, 1, 1), (0.2, 0.94, 1.06), (0.5, 1.06, 0.94), (0.7, 0.95, 1.05), (1.0, 1.04, 0.96),
            (1.2, 1, 1), (2.2, 1, 1))
    a.rotate("arm_l", (0, 0), (0.2, -150), (0.5, -130), (0.75, -155), (1.0, -135), (1.3, -20), (2.2, 0))
    a.rotate("arm_r", (0, 0), (0.2, 150), (0.5, 130), (0.75, 155), (1.0, 135), (1.3, 100), (1.6, 80),
             (1.9, 100), (2.2, 0))
    a.rotate("body", (0, 0), (1.3, 0), (1.6, 6), (2.2, 0))
    a.show("mouth", (0, "mouth_open"), (1.2, "mouth_o"), (1.5, "mouth_open"), (2.0, "mouth_smile"))
    a.show("eyes", (0, "eyes_happy"), (1.2, "eyes"), (1.6, "eyes_happy"), (2.0, "eyes"))
    A["Sticker_Board"] = a.json()


# --- writing and previewing ------------------------------------------------------------------------------------

def write(rig, folder):
    os.makedirs(folder, exist_ok=True)
    for image, drawing in rig.parts.items():
        drawing.save(os.path.join(folder, image + ".svg"))
    with open(os.path.join(folder, rig.name_file + ".json"), "w", encoding="utf-8") as out:
        json.dump(rig.json(), out, indent=1)
        out.write("\n")


def sample(keys, t, fields):
    if not keys:
        return None
    if t <= keys[0]["time"]:
        return [keys[0].get(f, 0) for f in fields]
    for a, b in zip(keys, keys[1:]):
        if a["time"] <= t <= b["time"]:
            span = b["time"] - a["time"]
            u = 0 if span == 0 else (t - a["time"]) / span
            u = u * u * (3 - 2 * u)  # close enough to the ease curve for a preview
            return [a.get(f, 0) + (b.get(f, 0) - a.get(f, 0)) * u for f in fields]
    return [keys[-1].get(f, 0) for f in fields]


def preview(rig, parts, animation=None, t=0.0):
    """A posed drawing of the skeleton (y flipped into SVG space) for looking at the art."""
    anim = rig.animations.get(animation, {}) if animation else {}
    world = {}
    for b in rig.bones:
        keys = anim.get("bones", {}).get(b["name"], {})
        rot = b.get("rotation", 0) + (sample(keys.get("rotate"), t, ["angle"]) or [0])[0]
        tx, ty = sample(keys.get("translate"), t, ["x", "y"]) or [0, 0]
        sx, sy = sample(keys.get("scale"), t, ["x", "y"]) or [1, 1]
        local = (b.get("x", 0) + tx, b.get("y", 0) + ty, rot, sx, sy)
        if "parent" in b:
            px, py, pa, psx, psy, pm = world[b["parent"]]
            lx, ly = local[0] * psx, local[1] * psy
            ca, sa = math.cos(math.radians(pa)), math.sin(math.radians(pa))
            world[b["name"]] = (px + lx * ca - ly * sa, py + lx * sa + ly * ca, pa + rot, psx * sx, psy * sy, pm)
        else:
            world[b["name"]] = (local[0], local[1], rot, sx, sy, None)
    d = Drawing(rig.width + 200, rig.height + 200)
    ox, oy = d.width / 2, d.height - 60
    for s in rig.slots:
        keys = anim.get("slots", {}).get(s["name"], {}).get("attachment")
        name = s.get("attachment")
        if keys:
            shown = [k for k in keys if k["time"] <= t + 1e-6]
            name = shown[-1]["name"] if shown else keys[0]["name"]
        if not name:
            continue
        a = rig.attachments[s["name"]][name]
        bx, by, ba, bsx, bsy, _ = world[s["bone"]]
        ax, ay = a.get("x", 0) * bsx, a.get("y", 0) * bsy
        ca, sa = math.cos(math.radians(ba)), math.sin(math.radians(ba))
        cx, cy = bx + ax * ca - ay * sa, by + ax * sa + ay * ca
        d.embed(parts[a["image"]], ox + cx, oy - cy, -(ba + a.get("rotation", 0)), bsx, bsy)
    return d


def main():
    Drawing._ids = 0
    lion = lion_rig()
    lion.name_file = "Lion"
    rabbit = rabbit_rig()
    rabbit.name_file = "Rabbit"
    board_rabbit = rabbit_rig(with_board=True)
    board_rabbit.name_file = "RabbitBoard"
    # The start-up intro and the onboarding celebration (drawn with the start-up art).
    from make_startup_art import add_character_animations
    add_character_animations(lion, rabbit)
    write(lion, os.path.join(CHARACTERS, "Lion"))
    write(rabbit, os.path.join(CHARACTERS, "Rabbit"))
    write(board_rabbit, os.path.join(CHARACTERS, "RabbitBoard"))
    if "--preview" in sys.argv:
        out = sys.argv[sys.argv.index("--preview") + 1]
        os.makedirs(out, exist_ok=True)
        poses = [p for p in sys.argv[sys.argv.index("--preview") + 2:]] or ["@0"]
        for rig in (lion, rabbit, board_rabbit):
            parts = rig.parts or rabbit.parts
            for pose in poses:
                name, at = pose.split("@")
                if name and name not in rig.animations:
                    continue
                preview(rig, parts, name or None, float(at)).save(
                    os.path.join(out, f"{rig.name_file}_{name or 'setup'}_{at}.svg"))


if __name__ == "__main__":
    main()
