# Shared drawing helpers of the art generators: the palette of the art guide and the layered way every shape
# is built (a darker copy under it for the shade on the side away from the top-left light, a white highlight,
# an ink outline with round joins).
import math
import os

PALETTE = {
    "ink": "#2B2D42", "paper": "#FFF8EC", "sky": "#8FD3FF", "grass": "#7BD389", "sun": "#FFC93C",
    "tangerine": "#FF8A3D", "berry": "#F25C8A", "grape": "#8E6CDF", "sea": "#3DA5D9", "leaf": "#2E9E5B",
    "cloud": "#FFFFFF",
}
INK = PALETTE["ink"]
SHADOW = "#000000"
SHADOW_OPACITY = 0.15


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c))):02X}" for c in rgb)


def colour(name):
    return PALETTE.get(name, name)


def shade(c, amount=0.15):
    """The colour about 15 % darker."""
    return _hex([v * (1 - amount) for v in _rgb(colour(c))])


def tint(c, amount=0.25):
    """The colour about 25 % lighter."""
    return _hex([v + (255 - v) * amount for v in _rgb(colour(c))])


def grey(c, amount=0.7):
    """A washed-out version for disabled controls."""
    r, g, b = _rgb(colour(c))
    lum = 0.3 * r + 0.59 * g + 0.11 * b
    mixed = [v + (lum - v) * amount for v in (r, g, b)]
    return _hex([v + (235 - v) * 0.35 for v in mixed])


# --- shapes as path data ---------------------------------------------------------------------------------------

def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{x + r:.2f},{y:.2f} H{x + w - r:.2f} A{r:.2f},{r:.2f} 0 0 1 {x + w:.2f},{y + r:.2f} "
            f"V{y + h - r:.2f} A{r:.2f},{r:.2f} 0 0 1 {x + w - r:.2f},{y + h:.2f} H{x + r:.2f} "
            f"A{r:.2f},{r:.2f} 0 0 1 {x:.2f},{y + h - r:.2f} V{y + r:.2f} A{r:.2f},{r:.2f} 0 0 1 {x + r:.2f},{y:.2f} Z")


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def ellipse(cx, cy, rx, ry):
    return (f"M{cx - rx:.2f},{cy:.2f} A{rx:.2f},{ry:.2f} 0 1 0 {cx + rx:.2f},{cy:.2f} "
            f"A{rx:.2f},{ry:.2f} 0 1 0 {cx - rx:.2f},{cy:.2f} Z")


def poly(points):
    return "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in points) + " Z"


def star_path(cx, cy, ro, ri):
    """A five-pointed star, point up: outer radius ro, inner ri."""
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


class Drawing:
    """One SVG drawing; shapes are added bottom to top."""

    _ids = 0

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.defs, self.body = [], []

    def uid(self, stem):
        # Unique across drawings, so drawings can be embedded in one another.
        Drawing._ids += 1
        return f"{stem}{Drawing._ids}"

    def embed(self, part, cx, cy, rotation=0, sx=1, sy=1):
        """Places another drawing centred on (cx, cy), turned and scaled."""
        self.defs.extend(part.defs)
        self.add(f'<g transform="translate({cx:.2f},{cy:.2f}) rotate({rotation:.2f}) scale({sx:.3f},{sy:.3f}) '
                 f'translate({-part.width / 2:.2f},{-part.height / 2:.2f})">{"".join(part.body)}</g>')

    def add(self, text):
        self.body.append(text)

    def ground_shadow(self, cx, cy, rx, ry):
        self.add(f'<ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="{rx:.2f}" ry="{ry:.2f}" fill="{SHADOW}" '
                 f'fill-opacity="{SHADOW_OPACITY}"/>')

    def drop_shadow(self, d, dy=5, opacity=SHADOW_OPACITY * 1.4):
        self.add(f'<path d="{d}" fill="{SHADOW}" fill-opacity="{opacity:.3f}" transform="translate(0,{dy})"/>')

    def blob(self, d, c, *, dx=-4, dy=-6, width=5):
        """A shape made of overlapping pieces (a mane, a cloud, a tuft): the ink drawn first, twice as wide,
        so only the outer edge of the union shows as the outline; then the shade and the base."""
        self.add(f'<path d="{d}" fill="{INK}" stroke="{INK}" stroke-width="{width * 2}" stroke-linejoin="round"/>')
        self.fill(d, shade(c))
        self.add(f'<path d="{d}" fill="{colour(c)}" transform="translate({dx},{dy})" '
                 f'clip-path="url(#{self._clip(d)})"/>')

    def _clip(self, d):
        clip = self.uid("c")
        self.defs.append(f'<clipPath id="{clip}"><path d="{d}"/></clipPath>')
        return clip

    def fill(self, d, c, opacity=1.0, extra=""):
        op = f' fill-opacity="{opacity:.2f}"' if opacity < 1 else ""
        self.add(f'<path d="{d}" fill="{colour(c)}"{op}{extra}/>')

    def outline(self, d, width=5, c=INK):
        self.add(f'<path d="{d}" fill="none" stroke="{colour(c)}" stroke-width="{width}" '
                 f'stroke-linejoin="round" stroke-linecap="round"/>')

    def line(self, d, width=5, c=INK, opacity=1.0):
        op = f' stroke-opacity="{opacity:.2f}"' if opacity < 1 else ""
        self.add(f'<path d="{d}" fill="none" stroke="{colour(c)}" stroke-width="{width}" '
                 f'stroke-linejoin="round" stroke-linecap="round"{op}/>')

    def shape(self, d, c, *, shade_dx=-4, shade_dy=-6, highlight=None, outline=5, shade_amount=0.15,
              base=None):
        """A layered shape: the shade colour first, the base colour over it moved up and to the left inside the
        shape (leaving the shade along the bottom right), a highlight near the top left, then the outline."""
        c = colour(c)
        clip = self.uid("c")
        self.defs.append(f'<clipPath id="{clip}"><path d="{d}"/></clipPath>')
        self.fill(d, shade(c, shade_amount))
        inner = [f'<path d="{d}" fill="{base or c}" transform="translate({shade_dx},{shade_dy})"/>']
        if highlight:
            for hx, hy, hrx, hry in highlight if isinstance(highlight[0], tuple) else [highlight]:
                inner.append(f'<ellipse cx="{hx:.2f}" cy="{hy:.2f}" rx="{hrx:.2f}" ry="{hry:.2f}" '
                             f'fill="#FFFFFF" fill-opacity="0.4"/>')
        self.add(f'<g clip-path="url(#{clip})">' + "".join(inner) + "</g>")
        if outline:
            self.outline(d, outline)

    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">{defs}{"".join(self.body)}</svg>\n')

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(self.text())
