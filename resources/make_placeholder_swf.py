#!/usr/bin/env python3
"""Writes the placeholder player movie data/zuk.swf: a valid, uncompressed movie with an empty
white stage of one frame. The real player replaces it at build time (TORMID_PLAYER_SWF)."""
import struct
import sys
from pathlib import Path

WIDTH, HEIGHT = 800, 600  # pixels
VERSION = 10
BACKGROUND = (0xFF, 0xFF, 0xFF)


def rect(xmin, xmax, ymin, ymax):
    """A RECT record: 5-bit field size, then four signed fields of that size (twips)."""
    values = [xmin, xmax, ymin, ymax]
    nbits = max(v.bit_length() for v in values) + 1  # room for the sign bit
    bits = format(nbits, "05b") + "".join(format(v & ((1 << nbits) - 1), f"0{nbits}b") for v in values)
    bits += "0" * (-len(bits) % 8)
    return bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8))


def tag(code, body=b""):
    assert len(body) < 0x3F
    return struct.pack("<H", (code << 6) | len(body)) + body


def movie():
    header_rest = rect(0, WIDTH * 20, 0, HEIGHT * 20) + struct.pack("<BBH", 0, 24, 1)  # 24.0 fps, 1 frame
    tags = tag(9, bytes(BACKGROUND)) + tag(1) + tag(0)  # SetBackgroundColor, ShowFrame, End
    length = 8 + len(header_rest) + len(tags)
    return b"FWS" + bytes([VERSION]) + struct.pack("<I", length) + header_rest + tags


if __name__ == "__main__":
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("data") / "zuk.swf"
    out.write_bytes(movie())
