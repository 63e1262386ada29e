#!/usr/bin/env python3
"""Draws the pictures of the start-up window, the main window, the backdrop and the small icons
into data/ as PNG files. Standard library only; run from anywhere:

    python3 tools/make_pictures.py
"""
import math
import os
import struct
import zlib

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")


class Picture:
    def __init__(self, w, h, colour=(255, 255, 255)):
        self.w, self.h = w, h
        self.px = [bytearray(bytes(colour) * w) for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][3 * x:3 * x + 3] = bytes(c)

    def blend(self, x, y, c, a):
        if 0 <= x < self.w and 0 <= y < self.h:
            row = self.px[y]
            for k in range(3):
                row[3 * x + k] = int(row[3 * x + k] * (1 - a) + c[k] * a)

    def vertical_gradient(self, top, bottom):
        for y in range(self.h):
            t = y / max(1, self.h - 1)
            c = tuple(int(top[k] + (bottom[k] - top[k]) * t) for k in range(3))
            self.px[y] = bytearray(bytes(c) * self.w)

    def rect(self, x0, y0, x1, y1, c, a=1.0):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.blend(x, y, c, a)

    def frame(self, x0, y0, x1, y1, c, t=1, a=1.0):
        self.rect(x0, y0, x1, y0 + t, c, a)
        self.rect(x0, y1 - t, x1, y1, c, a)
        self.rect(x0, y0 + t, x0 + t, y1 - t, c, a)
        self.rect(x1 - t, y0 + t, x1, y1 - t, c, a)

    def disc(self, cx, cy, r, c, a=1.0):
        for y in range(int(cy - r - 1), int(cy + r + 2)):
            for x in range(int(cx - r - 1), int(cx + r + 2)):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                cover = max(0.0, min(1.0, r - d + 0.5))
                if cover > 0:
                    self.blend(x, y, c, a * cover)

    def save(self, name):
        raw = b"".join(b"\x00" + bytes(row) for row in self.px)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)) +
               chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
        with open(os.path.join(DATA, name), "wb") as f:
            f.write(png)


def beam_section(p, x, y, w, h, concrete, steel, stirrup, a=1.0):
    """A rectangular beam section with its stirrup and bars, top-left corner at x, y."""
    p.rect(x, y, x + w, y + h, concrete, a)
    cover = max(2, w // 10)
    p.frame(x + cover, y + cover, x + w - cover, y + h - cover, stirrup, max(1, w // 60), a)
    r = max(2, w // 18)
    bars = 3
    for i in range(bars):
        cx = x + cover + r + 1 + i * (w - 2 * cover - 2 * r - 2) / (bars - 1)
        p.disc(cx, y + h - cover - r - 1, r, steel, a)
    for cx in (x + cover + r + 1, x + w - cover - r - 1):
        p.disc(cx, y + cover + r + 1, r * 0.75, steel, a)


def start_picture():
    p = Picture(800, 600)
    p.vertical_gradient((10, 24, 64), (0, 0, 20))
    # Faint construction grid.
    for x in range(0, 800, 40):
        p.rect(x, 0, x + 1, 600, (90, 120, 200), 0.15)
    for y in range(0, 600, 40):
        p.rect(0, y, 800, y + 1, (90, 120, 200), 0.15)
    # A continuous beam on three supports along the bottom.
    p.rect(80, 470, 720, 490, (170, 170, 180), 0.8)
    for sx in (100, 400, 700):
        for k in range(18):
            p.rect(sx - k, 490 + k, sx + k + 1, 491 + k, (200, 60, 60), 0.9)
    beam_section(p, 672, 48, 80, 132, (150, 150, 160), (230, 80, 40), (240, 200, 60), 0.35)
    p.save("entrada.png")


def main_picture():
    # 800 x 761 pixels: the main window's design rectangle, 12000 x 11420 twips.
    p = Picture(800, 761)
    p.vertical_gradient((128, 128, 255), (64, 64, 200))
    for x in range(0, 800, 25):
        p.rect(x, 0, x + 1, 761, (255, 255, 255), 0.08)
    for y in range(0, 761, 25):
        p.rect(0, y, 800, y + 1, (255, 255, 255), 0.08)
    # A two-bay plane frame in outline.
    white = (255, 255, 255)
    for x in (120, 400, 680):
        p.rect(x - 4, 460, x + 4, 700, white, 0.25)
    for y in (452, 580):
        p.rect(116, y, 684, y + 10, white, 0.25)
    p.rect(90, 700, 710, 706, white, 0.25)
    p.save("principal.png")


def backdrop_picture():
    p = Picture(800, 600)
    p.vertical_gradient((150, 150, 255), (100, 100, 230))
    for x in range(0, 800, 50):
        p.rect(x, 0, x + 1, 600, (255, 255, 255), 0.06)
    for y in range(0, 600, 50):
        p.rect(0, y, 800, y + 1, (255, 255, 255), 0.06)
    p.save("fundo.png")


def icon():
    # The about box shows it at its own size in a 540-twip (36-pixel) box.
    p = Picture(36, 36, (255, 255, 255))
    beam_section(p, 8, 2, 20, 32, (160, 160, 170), (200, 40, 30), (60, 60, 60))
    p.save("icone.png")


def tip_icon():
    p = Picture(32, 32, (255, 255, 192))
    p.disc(16, 13, 9, (250, 200, 30))
    p.rect(12, 22, 20, 28, (120, 120, 120))
    p.rect(12, 24, 20, 25, (200, 200, 200))
    p.save("dica.png")


if __name__ == "__main__":
    os.makedirs(DATA, exist_ok=True)
    start_picture()
    main_picture()
    backdrop_picture()
    icon()
    tip_icon()
