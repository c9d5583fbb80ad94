#!/usr/bin/python3
"""Draws the program's pictures into resources/pictures/.

Each picture is written three times, for the display scale factors 1, 2 and 3: name.png,
name@2x.png and name@3x.png, the last two exactly twice and three times the pixel size of the
first. Every file is drawn at eight times its pixel size and then reduced, which gives clean
anti-aliased edges at every size.

Needs Python 3 with Pillow (Debian: python3-pil) and the DejaVu fonts (Debian: fonts-dejavu-core).
The output is committed; the build only copies it beside the program.

    tools/make-pictures.py [output folder]
"""

import math
import os
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

SUPERSAMPLE = 8
SCALES = (1, 2, 3)
FONT_FOLDERS = ("/usr/share/fonts/truetype/dejavu",)
BOLD_FONT = "DejaVuSans-Bold.ttf"


def font_path(name):
    for folder in FONT_FOLDERS:
        path = os.path.join(folder, name)
        if os.path.exists(path):
            return path
    sys.exit(f"Font {name} not found; install it with: apt-get install fonts-dejavu-core")


class Canvas:
    """A transparent picture of w x h points, drawn in points at a given pixel factor."""

    def __init__(self, w, h, factor):
        self.factor = factor
        self.image = Image.new("RGBA", (round(w * factor), round(h * factor)), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)

    def p(self, v):
        return v * self.factor

    def pts(self, points):
        return [(self.p(x), self.p(y)) for x, y in points]

    def box(self, x0, y0, x1, y1):
        return [self.p(x0), self.p(y0), self.p(x1), self.p(y1)]

    def layer(self):
        """A fresh transparent layer of the same size, to be composited later."""
        layer = Canvas.__new__(Canvas)
        layer.factor = self.factor
        layer.image = Image.new("RGBA", self.image.size, (0, 0, 0, 0))
        layer.draw = ImageDraw.Draw(layer.image)
        return layer

    def paste(self, layer):
        self.image = Image.alpha_composite(self.image, layer.image)
        self.draw = ImageDraw.Draw(self.image)


def vertical_gradient(size, top, bottom):
    w, h = size
    gradient = Image.new("RGBA", (1, h))
    for y in range(h):
        t = y / max(1, h - 1)
        gradient.putpixel((0, y), tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    return gradient.resize((w, h))


def fill_rounded(canvas, rect, radius, top, bottom):
    """A rounded rectangle filled with a vertical gradient from top to bottom."""
    mask = Image.new("L", canvas.image.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle(canvas.box(*rect), radius=canvas.p(radius), fill=255)
    layer = canvas.layer()
    layer.image.paste(vertical_gradient(canvas.image.size, top, bottom), (0, 0), mask)
    canvas.paste(layer)


def soft_shadow(canvas, draw_shape, offset, blur, opacity):
    """A blurred dark copy of a shape, drawn below what follows."""
    layer = canvas.layer()
    draw_shape(layer, (0, 0, 0, opacity), offset)
    layer.image = layer.image.filter(ImageFilter.GaussianBlur(canvas.p(blur)))
    canvas.paste(layer)


# --- build1: a gear with a green "run" button in its middle -------------------------------------


def gear_outline(cx, cy, outer, inner, teeth):
    points = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = i * step - math.pi / 2
        # tooth: a flat top that is narrower than its base
        for angle, radius in (
            (a - step * 0.30, inner),
            (a - step * 0.17, outer),
            (a + step * 0.17, outer),
            (a + step * 0.30, inner),
        ):
            points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def draw_build1(c):
    cx, cy = 16, 16
    c.draw.polygon(c.pts(gear_outline(cx, cy, 15.5, 11.8, 8)), fill=(70, 82, 96, 255))
    c.draw.ellipse(c.box(cx - 12.3, cy - 12.3, cx + 12.3, cy + 12.3), fill=(70, 82, 96, 255))
    c.draw.ellipse(c.box(cx - 9.6, cy - 9.6, cx + 9.6, cy + 9.6), fill=(255, 255, 255, 255))
    fill_ellipse_gradient(c, (cx - 8.4, cy - 8.4, cx + 8.4, cy + 8.4), (76, 196, 104), (30, 138, 62))
    c.draw.polygon(c.pts([(cx - 3.0, cy - 5.0), (cx + 5.4, cy), (cx - 3.0, cy + 5.0)]),
                   fill=(255, 255, 255, 255))


def fill_ellipse_gradient(c, rect, top, bottom):
    mask = Image.new("L", c.image.size, 0)
    ImageDraw.Draw(mask).ellipse(c.box(*rect), fill=255)
    layer = c.layer()
    layer.image.paste(vertical_gradient(c.image.size, top + (255,), bottom + (255,)), (0, 0), mask)
    c.paste(layer)


# --- reload: a circular arrow -------------------------------------------------------------------


def draw_reload(c):
    cx, cy, r, stroke = 16, 16, 10.5, 4.2
    colour = (40, 112, 196, 255)
    start, end = -40, 250  # degrees, clockwise from three o'clock
    c.draw.arc(c.box(cx - r - stroke / 2, cy - r - stroke / 2, cx + r + stroke / 2,
                     cy + r + stroke / 2), start, end, fill=colour, width=round(c.p(stroke)))
    # round cap at the tail
    t = math.radians(start)
    tx, ty = cx + r * math.cos(t), cy + r * math.sin(t)
    c.draw.ellipse(c.box(tx - stroke / 2, ty - stroke / 2, tx + stroke / 2, ty + stroke / 2),
                   fill=colour)
    # arrow head at the end, pointing along the turn
    a = math.radians(end)
    radial = (math.cos(a), math.sin(a))
    tangent = (-math.sin(a), math.cos(a))
    half_width, length = 5.2, 6.4
    base_in = (cx + (r - half_width) * radial[0], cy + (r - half_width) * radial[1])
    base_out = (cx + (r + half_width) * radial[0], cy + (r + half_width) * radial[1])
    tip = (cx + r * radial[0] + length * tangent[0], cy + r * radial[1] + length * tangent[1])
    back = 0.6  # tuck the head's base slightly behind the arc's end so that no seam shows
    base_in = (base_in[0] - back * tangent[0], base_in[1] - back * tangent[1])
    base_out = (base_out[0] - back * tangent[0], base_out[1] - back * tangent[1])
    c.draw.polygon(c.pts([base_in, base_out, tip]), fill=colour)


# --- icon23: the application icon ---------------------------------------------------------------


def draw_app_icon(c, size):
    s = size / 128.0  # everything below is laid out on 128 points

    def shape_badge(layer, fill, offset):
        layer.draw.rounded_rectangle(layer.box(8 * s + offset * s, 10 * s + offset * s,
                                               120 * s + offset * s, 122 * s + offset * s),
                                     radius=layer.p(26 * s), fill=fill)

    soft_shadow(c, shape_badge, 1.5, 2.5 * s, 90)
    fill_rounded(c, (8 * s, 8 * s, 120 * s, 120 * s), 26 * s, (74, 150, 232, 255),
                 (28, 82, 168, 255))
    # a faint sheen on the upper half
    sheen = c.layer()
    sheen.draw.rounded_rectangle(sheen.box(10 * s, 10 * s, 118 * s, 62 * s), radius=sheen.p(24 * s),
                                 fill=(255, 255, 255, 28))
    c.paste(sheen)

    # the document, with a folded corner
    x0, y0, x1, y1, fold = 30, 22, 84, 98, 16

    def doc_points(offset=0.0):
        return [(x0 + offset, y0 + offset), (x1 - fold + offset, y0 + offset),
                (x1 + offset, y0 + fold + offset), (x1 + offset, y1 + offset),
                (x0 + offset, y1 + offset)]

    def shape_doc(layer, fill, offset):
        layer.draw.polygon(layer.pts([(x * s, y * s) for x, y in doc_points(offset)]), fill=fill)

    soft_shadow(c, shape_doc, 2.0, 2.5 * s, 110)
    shape_doc(c, (255, 255, 255, 255), 0)
    c.draw.polygon(c.pts([((x1 - fold) * s, y0 * s), ((x1 - fold) * s, (y0 + fold) * s),
                          (x1 * s, (y0 + fold) * s)]), fill=(196, 212, 232, 255))
    # lines of text; the name line is highlighted
    line = (150, 166, 188, 255)
    c.draw.rounded_rectangle(c.box(38 * s, 30 * s, 62 * s, 37 * s), radius=c.p(3 * s),
                             fill=(255, 176, 56, 255))
    for y, right in ((46, 76), (56, 72), (66, 76), (76, 66)):
        c.draw.rounded_rectangle(c.box(38 * s, y * s, right * s, (y + 4) * s), radius=c.p(2 * s),
                                 fill=line)

    # the rename arrow, in an orange disc at the lower right
    bx, by, br = 88, 88, 24

    def shape_disc(layer, fill, offset):
        layer.draw.ellipse(layer.box((bx - br + offset) * s, (by - br + offset) * s,
                                     (bx + br + offset) * s, (by + br + offset) * s), fill=fill)

    soft_shadow(c, shape_disc, 1.8, 2.2 * s, 120)
    c.draw.ellipse(c.box((bx - br - 2.5) * s, (by - br - 2.5) * s, (bx + br + 2.5) * s,
                         (by + br + 2.5) * s), fill=(255, 255, 255, 255))
    fill_ellipse_gradient(c, ((bx - br) * s, (by - br) * s, (bx + br) * s, (by + br) * s),
                          (255, 170, 60), (232, 108, 20))
    white = (255, 255, 255, 255)
    c.draw.rounded_rectangle(c.box((bx - 14) * s, (by - 3.5) * s, (bx + 3) * s, (by + 3.5) * s),
                             radius=c.p(2 * s), fill=white)
    c.draw.polygon(c.pts([((bx + 1) * s, (by - 11) * s), ((bx + 15) * s, by * s),
                          ((bx + 1) * s, (by + 11) * s)]), fill=white)


# --- donation buttons ---------------------------------------------------------------------------


def heart_points(cx, cy, size, steps=90):
    points = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        points.append((cx + x * size / 34.0, cy - y * size / 34.0))
    return points


def fitted_font_size(texts, max_width, start):
    size = start
    while size > 8:
        font = ImageFont.truetype(font_path(BOLD_FONT), round(size * 10))
        if all(font.getlength(t) / 10 <= max_width for t in texts):
            return size
        size -= 0.5
    return size


BUTTON_TEXTS = ("Leave a tip", "Support development")
BUTTON_TEXT_LEFT, BUTTON_TEXT_RIGHT = 64, 248
BUTTON_FONT_SIZE = None


def draw_button(c, text, top, bottom, text_colour, heart_colour, disc_colour):
    w, h = 259, 64

    def shape(layer, fill, offset):
        layer.draw.rounded_rectangle(layer.box(3, 3 + offset, w - 3, h - 3 + offset),
                                     radius=layer.p(14), fill=fill)

    soft_shadow(c, shape, 1.2, 1.6, 90)
    fill_rounded(c, (3, 3, w - 3, h - 3), 14, top, bottom)
    c.draw.rounded_rectangle(c.box(3, 3, w - 3, h - 3), radius=c.p(14),
                             outline=(0, 0, 0, 40), width=max(1, round(c.p(1))))
    sheen = c.layer()
    sheen.draw.rounded_rectangle(sheen.box(5, 5, w - 5, 30), radius=sheen.p(12),
                                 fill=(255, 255, 255, 40))
    c.paste(sheen)

    c.draw.ellipse(c.box(12, 12, 52, 52), fill=disc_colour)
    c.draw.polygon(c.pts(heart_points(32, 33, 26)), fill=heart_colour)

    size = BUTTON_FONT_SIZE
    font = ImageFont.truetype(font_path(BOLD_FONT), round(c.p(size)))
    left, top_px, right, bottom_px = c.draw.textbbox((0, 0), text, font=font)
    text_w = right - left
    text_h = bottom_px - top_px
    area_left, area_right = c.p(BUTTON_TEXT_LEFT), c.p(BUTTON_TEXT_RIGHT)
    x = area_left + (area_right - area_left - text_w) / 2 - left
    y = (c.image.size[1] - text_h) / 2 - top_px
    c.draw.text((x, y), text, font=font, fill=text_colour)


def draw_plimbo(c):
    draw_button(c, BUTTON_TEXTS[0], (255, 214, 92, 255), (245, 160, 36, 255), (60, 38, 8, 255),
                (226, 64, 72, 255), (255, 255, 255, 230))


def draw_buymesomething(c):
    draw_button(c, BUTTON_TEXTS[1], (72, 180, 170, 255), (24, 120, 128, 255),
                (255, 255, 255, 255), (226, 64, 72, 255), (255, 255, 255, 235))


PICTURES = (
    ("build1", 32, 32, draw_build1),
    ("reload", 32, 32, draw_reload),
    ("icon23_128", 128, 128, lambda c: draw_app_icon(c, 128)),
    ("icon23_64", 64, 64, lambda c: draw_app_icon(c, 64)),
    ("Plimbo", 259, 64, draw_plimbo),
    ("buymesomething", 259, 64, draw_buymesomething),
)


def main():
    global BUTTON_FONT_SIZE
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "pictures")
    os.makedirs(out, exist_ok=True)
    # one font size for both buttons, the largest at which both texts fit
    BUTTON_FONT_SIZE = fitted_font_size(BUTTON_TEXTS, BUTTON_TEXT_RIGHT - BUTTON_TEXT_LEFT, 22)
    for name, w, h, draw in PICTURES:
        for scale in SCALES:
            canvas = Canvas(w, h, scale * SUPERSAMPLE)
            draw(canvas)
            image = canvas.image.resize((w * scale, h * scale), Image.BOX)
            suffix = "" if scale == 1 else f"@{scale}x"
            path = os.path.join(out, f"{name}{suffix}.png")
            image.save(path, optimize=True)
            print(f"{path}: {image.size[0]}x{image.size[1]}")


if __name__ == "__main__":
    main()
