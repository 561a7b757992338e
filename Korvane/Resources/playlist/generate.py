#!/usr/bin/env python3
# Draws the play-list screens' images as 48 x 48 PNG files (no dependencies).
import math, struct, zlib

S = 48

def png(name, shade):
    rows = b""
    for y in range(S):
        row = b"\x00"
        for x in range(S):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(4):
                for sx in range(4):
                    c = shade(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4)
                    if c:
                        a = c[3] / 255.0
                        for i in range(3):
                            acc[i] += c[i] * a
                        acc[3] += a
            a = acc[3] / 16
            rgb = [int(acc[i] / acc[3]) if acc[3] else 0 for i in range(3)]
            row += bytes(rgb + [int(a * 255)])
        rows += row
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", S, S, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    open(name + ".png", "wb").write(data)

def tri(p, a, b, c):
    def side(p1, p2, p3):
        return (p1[0] - p3[0]) * (p2[1] - p3[1]) - (p2[0] - p3[0]) * (p1[1] - p3[1])
    d1, d2, d3 = side(p, a, b), side(p, b, c), side(p, c, a)
    neg = d1 < 0 or d2 < 0 or d3 < 0
    pos = d1 > 0 or d2 > 0 or d3 > 0
    return not (neg and pos)

def dist(x, y):
    return math.hypot(x - S / 2, y - S / 2)

WHITE = (255, 255, 255, 255)
BLUE = (0, 129, 253, 255)
GREY = (130, 134, 150, 255)
GREEN = (60, 200, 120, 255)
RED = (230, 80, 80, 255)

def power(colour):
    def shade(x, y):
        d = dist(x, y)
        angle = math.degrees(math.atan2(x - S / 2, -(y - S / 2)))
        if 15 <= d <= 19 and abs(angle) > 35:
            return colour
        if abs(x - S / 2) <= 2 and 5 <= y <= 24:
            return colour
        return None
    return shade

png("mainView_PowerBtn_On", power(GREEN))
png("mainView_PowerBtn_Off", power(GREY))
png("NSTouchBarPlayTemplate", lambda x, y: WHITE if tri((x, y), (14, 8), (40, 24), (14, 40)) else None)
png("NSTouchBarPauseTemplate", lambda x, y: WHITE if (12 <= x <= 20 or 28 <= x <= 36) and 9 <= y <= 39 else None)
png("ShowListView_itemSelect",
    lambda x, y: (WHITE if tri((x, y), (19, 15), (33, 24), (19, 33)) else BLUE) if dist(x, y) <= 16 else None)
png("ShowListView_itemUnSelect", lambda x, y: GREY if 13 <= dist(x, y) <= 16 else None)
png("list_up", lambda x, y: WHITE if tri((x, y), (24, 12), (38, 34), (10, 34)) else None)
png("list_down", lambda x, y: WHITE if tri((x, y), (10, 14), (38, 14), (24, 36)) else None)
png("list_play", lambda x, y: WHITE if tri((x, y), (14, 10), (38, 24), (14, 38)) else None)
png("list_delete",
    lambda x, y: RED if (abs((x - 24) - (y - 24)) <= 3 or abs((x - 24) + (y - 24)) <= 3) and dist(x, y) <= 17 else None)
