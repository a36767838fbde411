#!/usr/bin/env python3
"""Draws the calculator's pictures as 16-colour PNGs: the program icon (32 x 32) and the
pictures of the copy and paste buttons. Run it again after changing a drawing:
    python3 ui/pictures/draw_pictures.py
"""
import os
import struct
import zlib

# The 16 standard colours, one letter each in the drawings below.
PALETTE = {
    "k": (0, 0, 0), "r": (128, 0, 0), "g": (0, 128, 0), "o": (128, 128, 0),
    "b": (0, 0, 128), "m": (128, 0, 128), "c": (0, 128, 128), "s": (192, 192, 192),
    "d": (128, 128, 128), "R": (255, 0, 0), "G": (0, 255, 0), "Y": (255, 255, 0),
    "B": (0, 0, 255), "M": (255, 0, 255), "C": (0, 255, 255), "w": (255, 255, 255),
}
TRANSPARENT = "."

# Two sheets, one above the other: copy.
COPY = [
    "..........",
    "kkkkkk....",
    "kwwwwkk...",
    "kwkkwkwk..",
    "kwwwkkkkkk",
    "kwkkkwwwwk",
    "kwwwkwkkwk",
    "kwkkkwwwwk",
    "kwwwkwkkwk",
    "kkkkkwwwwk",
    ".....kkkkk",
]

# A clipboard with a sheet: paste.
PASTE = [
    "...kkk....",
    ".kkkYkkk..",
    "koodkdook.",
    "kookkkook.",
    "kookkkkkkk",
    "koookwwwwk",
    "koookwkkwk",
    "koookwwwwk",
    "koookwkkwk",
    ".kkkkwwwwk",
    ".....kkkkk",
]

# The program icon: a calculator whose display shows "12345", and below it a long row of
# digits running across the whole picture (numbers of almost any length).
DIGITS = {
    "1": ["kGk", "GGk", "kGk", "kGk", "GGG"],
    "2": ["GGG", "kkG", "GGG", "Gkk", "GGG"],
    "3": ["GGG", "kkG", "kGG", "kkG", "GGG"],
    "4": ["GkG", "GkG", "GGG", "kkG", "kkG"],
    "5": ["GGG", "Gkk", "GGG", "kkG", "GGG"],
}


def calculator_icon():
    inside = ["s" * 23, "sw" + "w" * 19 + "ws", "sw" + "k" * 19 + "ws"]
    for line in range(5):
        inside.append("sw" + "k".join(DIGITS[d][line] for d in "12345") + "ws")
    inside += ["sw" + "k" * 19 + "ws", "sw" + "w" * 19 + "ws", "s" * 23]
    for top, bottom in (("RRRR", "rrrr"), ("BBBB", "bbbb"), ("BBBB", "bbbb"), ("YYYY", "oooo")):
        inside.append("ss" + "s".join(["wwwd"] * 3 + [top]) + "ss")
        inside.append("ss" + "s".join(["dddd"] * 3 + [bottom]) + "ss")
        inside.append("s" * 23)
    rows = ["." * 32, "..." + "d" * 23 + "......"]
    rows += [".." + "d" + line + "kd" + "...." for line in inside]
    rows += ["..." + "k" * 24 + "d" + "....", "." * 32]
    rows += ["b" * 32, "".join("bC"[(i * 7) % 3 != 0] for i in range(32)), "b" * 32]
    return rows + ["." * 32] * (32 - len(rows) - 0)


ICON = calculator_icon()


def write_png(path, rows, scale=1):
    """Writes rows as a 4-bit palette PNG of the colours it uses; "." is transparent."""
    rows = ["".join(ch * scale for ch in row) for row in rows for _ in range(scale)]
    width = len(rows[0])
    assert all(len(row) == width for row in rows), path
    letters = [TRANSPARENT] + sorted({ch for row in rows for ch in row} - {TRANSPARENT})
    assert len(letters) <= 16, path
    index = {letter: i for i, letter in enumerate(letters)}
    palette = b"".join(bytes(PALETTE.get(letter, (255, 255, 255))) for letter in letters)
    alpha = bytes([0])  # only entry 0 is transparent

    def packed(row):
        values = [index[ch] for ch in row] + [0] * (len(row) % 2)
        return bytes(values[i] << 4 | values[i + 1] for i in range(0, len(values), 2))

    raw = b"".join(b"\x00" + packed(row) for row in rows)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", width, len(rows), 4, 3, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette) +
                  chunk(b"tRNS", alpha) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                  chunk(b"IEND", b""))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "copy.png"), COPY)
    write_png(os.path.join(here, "paste.png"), PASTE)
    write_png(os.path.join(here, "quorvel.png"), ICON)
