#!/usr/bin/env python3
"""Writes view/AnimationFrames.h: the outline segments and fill spots of the
turn animation's pictures.

Each picture is worked out here once, from the cube turned part of the way and
seen from above-front-right as in the main picture: the boxes are painted back
to front, every visible edge becomes a segment (cut where a nearer box covers
it), and every enclosed area of the resulting line drawing gets one fill spot
with the sticker (or inner shade) that shows there.  The program itself only
reads the finished tables.  The pictures U1, U2, X1, X2 and R2 take the corner
points drawn by hand for them.

Letters F, B, f, Y are not listed: the program draws them as mirror images of
R, L, r, Z; and the third picture of U, D, u, X is the mirror image of the
first, so only two are listed for those.

Usage: scripts/make_turn_frames.py > view/AnimationFrames.h
"""
import math
import sys
from collections import deque

FACES = "UFBLRD"

# ---------------------------------------------------------------- geometry


def project(p):
    a, b, c = p
    return (26.0 * (a - c), 15.0 * (a + c) + 30.0 * (3.0 - b))


def half_up(v):
    return math.floor(v + 0.5)


def sticker_centre(face, index):
    h = (index - 1) // 3 + 0.5
    v = (index - 1) % 3 + 0.5
    return {
        "U": (h, 3.0, v), "D": (h, 0.0, v),
        "F": (h, 3.0 - v, 3.0), "B": (h, 3.0 - v, 0.0),
        "R": (3.0, 3.0 - v, h), "L": (0.0, 3.0 - v, h),
    }[face]


FACE_NORMAL = {"U": (0, 1, 0), "D": (0, -1, 0), "F": (0, 0, 1), "B": (0, 0, -1), "R": (1, 0, 0), "L": (-1, 0, 0)}
AXIS_INDEX = {"a": 0, "b": 1, "c": 2}


def rotate(p, axis, degrees, centre=1.5):
    """Rotation by `degrees` in the letter's own sense.  axis 'b': positive takes
    the right face to the front (U).  axis 'a': positive takes the front face to
    the top (R)."""
    t = math.radians(degrees)
    co, si = math.cos(t), math.sin(t)
    a, b, c = p
    if axis == "b":
        da, dc = a - centre, c - centre
        return (centre + da * co - dc * si, b, centre + da * si + dc * co)
    db, dc = b - centre, c - centre
    return (a, centre + db * co + dc * si, centre - db * si + dc * co)


def rotate_vec(n, axis, degrees):
    p = rotate(tuple(x + 1.5 for x in n), axis, degrees)
    return tuple(x - 1.5 for x in p)


def same(p, q):
    return all(abs(x - y) < 1e-6 for x, y in zip(p, q))


def sticker_at(centre):
    for f in FACES:
        for i in range(1, 10):
            if same(sticker_centre(f, i), centre):
                return (f, i)
    raise ValueError(centre)


# ---------------------------------------------------------------- scene


class Box:
    """An axis-aligned block of the cube, turned by `degrees` about `axis`."""

    def __init__(self, ranges, axis=None, degrees=0.0, corners=None, scale=None, turning=False):
        self.ranges = ranges
        self.axis = axis
        self.degrees = degrees
        self.corners = corners or {}  # unturned corner -> projected pixel offset drawn by hand
        self.scale = scale
        self.turning = turning

    def place(self, p):
        if self.axis:
            p = rotate(p, self.axis, self.degrees)
        x, y = project(p)
        if self.scale:
            x, y = self.scale * x, 90.0 + self.scale * (y - 90.0)
        return (x, y)

    def corner(self, p):
        key = tuple(float(v) for v in p)
        for k, v in self.corners.items():
            if same(k, key):
                return v
        return self.place(key)

    def faces(self):
        """(name or None for a cut face, plane axis, side value, projected corner
        function, sticker list) for every face turned towards the viewer."""
        out = []
        for k in range(3):
            for side in (0, 1):
                value = self.ranges[k][side]
                normal = [0, 0, 0]
                normal[k] = 1 if side else -1
                n = rotate_vec(tuple(normal), self.axis, self.degrees) if self.axis else tuple(normal)
                if n[0] + n[1] + n[2] <= 1e-6:
                    continue
                others = [j for j in range(3) if j != k]
                r1, r2 = self.ranges[others[0]], self.ranges[others[1]]

                def point(s, t, k=k, value=value, others=others, r1=r1, r2=r2):
                    p = [0.0, 0.0, 0.0]
                    p[k] = value
                    p[others[0]] = r1[0] + s * (r1[1] - r1[0])
                    p[others[1]] = r2[0] + t * (r2[1] - r2[0])
                    return tuple(p)

                quad = [self.corner(point(0, 0)), self.corner(point(1, 0)), self.corner(point(1, 1)),
                        self.corner(point(0, 1))]

                def inside(s, t, quad=quad):  # bilinear in the projected face
                    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = quad
                    return ((1 - s) * (1 - t) * x0 + s * (1 - t) * x1 + s * t * x2 + (1 - s) * t * x3,
                            (1 - s) * (1 - t) * y0 + s * (1 - t) * y1 + s * t * y2 + (1 - s) * t * y3)

                outer = (value == 0 or value == 3)
                stickers = []
                if outer:
                    for f, fn in FACE_NORMAL.items():
                        if fn != tuple(normal):
                            continue
                        for i in range(1, 10):
                            cen = sticker_centre(f, i)
                            if not all(self.ranges[j][0] <= cen[j] <= self.ranges[j][1] for j in range(3)):
                                continue
                            s0 = (cen[others[0]] - 0.5 - r1[0]) / (r1[1] - r1[0])
                            s1 = (cen[others[0]] + 0.5 - r1[0]) / (r1[1] - r1[0])
                            t0 = (cen[others[1]] - 0.5 - r2[0]) / (r2[1] - r2[0])
                            t1 = (cen[others[1]] + 0.5 - r2[0]) / (r2[1] - r2[0])
                            sq = [inside(s0, t0), inside(s1, t0), inside(s1, t1), inside(s0, t1)]
                            mid = inside((s0 + s1) / 2, (t0 + t1) / 2)
                            stickers.append(((f, i), sq, mid))
                out.append({"outer": outer, "quad": quad, "stickers": stickers})
        return out


# ---------------------------------------------------------------- 2-D helpers


def point_in_poly(x, y, poly):
    inside = False
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (y1 > y) != (y2 > y):
            xi = x1 + (y - y1) * (x2 - x1) / (y2 - y1)
            if x < xi:
                inside = not inside
    return inside


def clip_outside(seg, poly):
    """Parts of seg outside the convex polygon poly."""
    (x1, y1), (x2, y2) = seg
    # orientation of poly
    area = sum(poly[i][0] * poly[(i + 1) % len(poly)][1] - poly[(i + 1) % len(poly)][0] * poly[i][1]
               for i in range(len(poly)))
    if abs(area) < 1e-9:
        return [seg]
    sign = 1 if area > 0 else -1
    t0, t1 = 0.0, 1.0
    dx, dy = x2 - x1, y2 - y1
    for i in range(len(poly)):
        ax, ay = poly[i]
        bx, by = poly[(i + 1) % len(poly)]
        # inside when sign * cross(b - a, p - a) > 0
        ex, ey = bx - ax, by - ay
        num = sign * (ex * (y1 - ay) - ey * (x1 - ax))
        den = sign * (ex * dy - ey * dx)
        if abs(den) < 1e-12:
            if num <= 1e-9:
                return [seg]
            continue
        t = -num / den
        if den > 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 >= t1 - 1e-9:
            return [seg]
    pieces = []
    if t0 > 1e-9:
        pieces.append(((x1, y1), (x1 + dx * t0, y1 + dy * t0)))
    if t1 < 1 - 1e-9:
        pieces.append(((x1 + dx * t1, y1 + dy * t1), (x2, y2)))
    return pieces


# ---------------------------------------------------------------- raster (as the program draws)


def round_div(n, d):
    return (2 * n + d) // (2 * d)


def raster_plain(x0, y0, x1, y1):
    if (x0, y0) > (x1, y1):
        x0, y0, x1, y1 = x1, y1, x0, y0
    dx, dy = x1 - x0, y1 - y0
    steps = max(abs(dx), abs(dy))
    steep = abs(dy) > abs(dx)
    out = set()
    for i in range(steps + 1):
        x = x0 + (round_div(dx * i, steps) if steps else 0)
        y = y0 + (round_div(dy * i, steps) if steps else 0)
        out.add((x, y))
        out.add((x + 1, y) if steep else (x, y + 1))
    return out


def raster(x0, y0, x1, y1):
    s = x0 + x1
    if s > 0:
        return raster_plain(x0, y0, x1, y1)
    mirrored = {(-x, y) for x, y in raster_plain(-x0, y0, -x1, y1)}
    if s < 0:
        return mirrored
    return mirrored | raster_plain(x0, y0, x1, y1)


# ---------------------------------------------------------------- one picture

GX0, GX1, GY0, GY1 = -110, 110, -20, 200


def build(boxes, inner_shade_kinds):
    """boxes back to front.  inner_shade_kinds[i]: 'dark' or 'grey' for cut faces of box i."""
    polys = []  # (label, polygon, box index)
    for bi, box in enumerate(boxes):
        for face in box.faces():
            if face["outer"]:
                for ref, sq, mid in face["stickers"]:
                    polys.append((("S",) + ref + (bi, mid), sq, bi))
            else:
                polys.append((("I", inner_shade_kinds[bi], bi), face["quad"], bi))
    occluders = {}
    for bi, box in enumerate(boxes):
        occluders[bi] = [f["quad"] for f in box.faces()]

    segs = set()
    for label, poly, bi in polys:
        for i in range(len(poly)):
            pieces = [(poly[i], poly[(i + 1) % len(poly)])]
            for bj in range(bi + 1, len(boxes)):
                for occ in occluders[bj]:
                    pieces = [q for p in pieces for q in clip_outside(p, occ)]
            for (ax, ay), (bx, by) in pieces:
                a = (half_up(ax), half_up(ay))
                b = (half_up(bx), half_up(by))
                if a == b:
                    continue
                segs.add(tuple(sorted([a, b])))
    segs = sorted(segs)

    black = set()
    for (a, b) in segs:
        black |= raster(a[0], a[1], b[0], b[1])

    # painter labels per pixel
    W, H = GX1 - GX0 + 1, GY1 - GY0 + 1
    label_at = [[None] * W for _ in range(H)]
    for label, poly, bi in polys:
        xs = [p[0] for p in poly]
        ys = [p[1] for p in poly]
        for y in range(max(GY0, math.floor(min(ys))), min(GY1, math.ceil(max(ys))) + 1):
            for x in range(max(GX0, math.floor(min(xs))), min(GX1, math.ceil(max(xs))) + 1):
                if point_in_poly(x, y, poly):
                    label_at[y - GY0][x - GX0] = label

    # distance to black
    dist = [[None] * W for _ in range(H)]
    q = deque()
    for (x, y) in black:
        if GX0 <= x <= GX1 and GY0 <= y <= GY1:
            dist[y - GY0][x - GX0] = 0
            q.append((x, y))
    while q:
        x, y = q.popleft()
        d = dist[y - GY0][x - GX0]
        for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if GX0 <= nx <= GX1 and GY0 <= ny <= GY1 and dist[ny - GY0][nx - GX0] is None:
                dist[ny - GY0][nx - GX0] = d + 1
                q.append((nx, ny))

    seen = set()
    regions = []
    problems = []
    for y0 in range(GY0, GY1 + 1):
        for x0 in range(GX0, GX1 + 1):
            if (x0, y0) in black or (x0, y0) in seen:
                continue
            comp = []
            border = False
            q = deque([(x0, y0)])
            seen.add((x0, y0))
            while q:
                x, y = q.popleft()
                comp.append((x, y))
                if x in (GX0, GX1) or y in (GY0, GY1):
                    border = True
                for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                    if GX0 <= nx <= GX1 and GY0 <= ny <= GY1 and (nx, ny) not in black and (nx, ny) not in seen:
                        seen.add((nx, ny))
                        q.append((nx, ny))
            if border:
                continue
            counts = {}
            for x, y in comp:
                lab = label_at[y - GY0][x - GX0]
                key = lab[:3] if lab else None
                counts[key] = counts.get(key, 0) + 1
            key, n = max(counts.items(), key=lambda kv: kv[1])
            if key is None:
                problems.append("hole of %d px at %s" % (len(comp), comp[0]))
                continue
            if n < 0.9 * len(comp) and len(comp) > 6:
                problems.append("mixed area %s: %s" % (comp[0], counts))
            # the spot: the sticker's own centre when it lies well inside, else the deepest pixel
            best = max(comp, key=lambda p: (dist[p[1] - GY0][p[0] - GX0], -abs(p[0]), -p[1]))
            full = [lab for lab in (label_at[p[1] - GY0][p[0] - GX0] for p in comp) if lab and lab[:3] == key]
            if key[0] == "S":
                mid = full[0][4]
                m = (half_up(mid[0]), half_up(mid[1]))
                compset = set(comp)
                if m in compset and dist[m[1] - GY0][m[0] - GX0] >= 3:
                    best = m
                elif not boxes[full[0][-2]].turning and len(comp) > 20:
                    problems.append("still sticker %s%d not at its own point" % key[1:3])
            regions.append({"key": key, "spot": best, "size": len(comp),
                            "box": full[0][-2] if key[0] == "S" else full[0][2]})
    return segs, regions, problems, black


# ---------------------------------------------------------------- the letters

U = lambda v: (v[0] * 15.0, v[1] * 15.0)


def top_corners(pts, depth_units):
    """Corners drawn by hand for the top face of a block about the vertical
    axis; the lower corners hang depth_units below."""
    order = [(0, 3, 0), (3, 3, 0), (3, 3, 3), (0, 3, 3)]
    out = {}
    for corner, p in zip(order, pts):
        out[tuple(float(v) for v in corner)] = U(p)
        low = (corner[0], 3 - depth_units / 2.0, corner[2])
        out[tuple(float(v) for v in low)] = U((p[0], p[1] + depth_units))
    return out


HAND = {
    ("U", 1): top_corners([(1.9, 0.3), (4.7, 4.2), (-1.9, 5.7), (-4.7, 1.8)], 2),
    ("U", 2): top_corners([(3.6, 0.9), (3.6, 5.1), (-3.6, 5.1), (-3.6, 0.9)], 2),
    ("X", 1): top_corners([(1.8, 0.3), (4.8, 4.2), (-1.8, 5.7), (-4.8, 1.8)], 6),
    ("X", 2): top_corners([(3.6, 0.8), (3.6, 5.0), (-3.6, 5.0), (-3.6, 0.8)], 6),
    ("R", 2): {(3.0, 3.0, 3.0): U((2.5, 3.3)), (3.0, 3.0, 0.0): U((6.2, 5.5)),
               (3.0, 0.0, 0.0): U((2.7, 11.8)), (3.0, 0.0, 3.0): U((-0.4, 8.5)),
               (2.0, 3.0, 3.0): U((0.9, 2.3)), (2.0, 0.0, 3.0): U((-2.6, 8.6))},
}

FULL = (0.0, 3.0)

# letter: axis, the turning range on the axis, the still ranges, direction sign
LETTERS = {
    "U": ("b", (2.0, 3.0), [(0.0, 2.0)], 1),
    "D": ("b", (0.0, 1.0), [(1.0, 3.0)], -1),
    "u": ("b", (1.0, 2.0), [(0.0, 1.0), (2.0, 3.0)], 1),
    "X": ("b", (0.0, 3.0), [], 1),
    "R": ("a", (2.0, 3.0), [(0.0, 2.0)], 1),
    "L": ("a", (0.0, 1.0), [(1.0, 3.0)], -1),
    "r": ("a", (1.0, 2.0), [(0.0, 1.0), (2.0, 3.0)], 1),
    "Z": ("a", (0.0, 3.0), [], 1),
}
VERTICAL = "UDuX"

# The angles of the three pictures.  The layers about the left-right axis swing
# out to the right; at 20 and 70 degrees their first and last pictures stay
# inside the area the ordinary redraw erases.
ANGLES = {"b": (22.5, 45.0, 67.5), "a": (20.0, 45.0, 70.0)}
# The whole cube about the left-right axis is drawn a little smaller so that it
# stays inside its erase rectangle at half way.
SCALE = {"Z": 0.975}


def ranges_on(axis, r):
    k = AXIS_INDEX[axis]
    rs = [FULL, FULL, FULL]
    rs[k] = r
    return rs


def scene(letter, picture):
    axis, turning, still, sign = LETTERS[letter]
    degrees = sign * ANGLES[axis][picture - 1]
    slab = Box(ranges_on(axis, turning), axis, degrees, HAND.get((letter, picture)), SCALE.get(letter), True)
    blocks = [Box(ranges_on(axis, r)) for r in still]
    # back to front: along the axis the viewer looks from the high side
    items = blocks + [slab]
    items.sort(key=lambda b: b.ranges[AXIS_INDEX[axis]][0])
    kinds = []
    for b in items:
        if b.turning:
            # the cut face of a turning layer behind a still block: grey for a
            # middle layer (its other side is dark), dark for a face layer
            kinds.append("grey" if len(still) == 2 else "dark")
        else:
            kinds.append("dark")
    return items, kinds, slab


def quarter_turn_image(ref, letter):
    """The sticker that lies where `ref` goes under a "+" quarter turn."""
    axis, _, _, sign = LETTERS[letter]
    cen = rotate(sticker_centre(*ref), axis, sign * 90.0)
    return sticker_at(cen)


def picture_data(letter, picture):
    items, kinds, slab = scene(letter, picture)
    segs, regions, problems, black = build(items, kinds)
    spots = []
    dark = grey = 0
    # inner areas: the three largest dark ones take shades 1..3 and the two
    # largest grey ones 4..5; slivers between near lines reuse the last entry
    regions.sort(key=lambda r: (r["key"][0] != "I", -r["size"]))
    for reg in regions:
        key = reg["key"]
        x, y = reg["spot"]
        if key[0] == "S":
            ref = (key[1], key[2])
            turning = items[reg["box"]].turning
            minus = quarter_turn_image(ref, letter) if turning else ref
            spots.append((x, y, ref, minus, turning, reg["size"]))
        else:
            if key[1] == "dark":
                dark += 1
                shade = min(dark, 3)
            else:
                grey += 1
                shade = 3 + min(grey, 2)
            spots.append((x, y, ("I", shade), ("I", shade), False, reg["size"]))
    big = lambda kind: sum(1 for r in regions if r["key"][0] == "I" and r["key"][1] == kind and r["size"] >= 6)
    return segs, spots, problems, black, (big("dark"), big("grey"))


def expand(listing):
    out = set()
    for part in listing.split(","):
        part = part.strip()
        if not part:
            continue
        f = part[0]
        rest = part[1:]
        if not rest:
            out |= {(f, i) for i in range(1, 10)}
        elif "-" in rest:
            a, b = rest.split("-")
            out |= {(f, i) for i in range(int(a), int(b) + 1)}
        else:
            out.add((f, int(rest)))
    return out


# letter: frame 1, "+" 2, "+" 3, "-" 2, "-" 3, inner (dark, grey)
TABLE = {
    "R": ("R1-9,U7-9,F7-9", "R1-9,F7-9", "R1-9,F7-9,D7-9", "R1-9,U7-9", "R1-9,U7-9,B7-9", (3, 0)),
    "U": ("U1-9,F1,F4,F7,R1,R4,R7", "U1-9,R1,R4,R7", "U1-9,R1,R4,R7,B1,B4,B7", "U1-9,F1,F4,F7",
          "U1-9,F1,F4,F7,L1,L4,L7", (3, 0)),
    "L": ("U1-3,F1-3", "U1-3", "U1-3,B1-3", "F1-3", "F1-3,D1-3", (2, 0)),
    "D": ("F3,F6,F9,R3,R6,R9", "F3,F6,F9", "F3,F6,F9,L3,L6,L9", "R3,R6,R9", "R3,R6,R9,B3,B6,B9", (2, 0)),
    "r": ("U4-6,F4-6", "F4-6", "F4-6,D4-6", "U4-6", "U4-6,B4-6", (3, 2)),
    "u": ("F2,F5,F8,R2,R5,R8", "R2,R5,R8", "R2,R5,R8,B2,B5,B8", "F2,F5,F8", "F2,F5,F8,L2,L5,L8", (3, 2)),
    "X": ("U,F,R", "U,R", "U,R,B", "U,F", "U,F,L", (0, 0)),
    "Z": ("U,F,R", "F,R", "F,R,D", "U,R", "U,R,B", (0, 0)),
}


def check(letter, pics, report):
    f1, p2, p3, m2, m3, inner = TABLE[letter]
    want = {
        (1, "+"): expand(f1), (2, "+"): expand(p2), (3, "+"): expand(p3),
        (3, "-"): expand(f1), (2, "-"): expand(m2), (1, "-"): expand(m3),
    }
    for (pic, sense), expected in want.items():
        spots = pics[pic][1]
        got = {s[2] if sense == "+" else s[3] for s in spots if s[4]}
        if got != expected:
            report.append("%s picture %d %s: shows %s, table %s" % (
                letter, pic, sense, sorted(got - expected), sorted(expected - got)))
    for pic in (1, 2, 3):
        if pics[pic][4] != inner:
            report.append("%s picture %d: inner areas %s, table %s" % (letter, pic, pics[pic][4], inner))


def ref_text(ref):
    if ref[0] == "I":
        return "inner(%d)" % ref[1]
    return "sticker(Face::%s, %d)" % ref


def main():
    report = []
    out = []
    out.append("// The pictures of the turn animation, written by scripts/make_turn_frames.py.")
    out.append("// Offsets in pixels from mainOrigin (x to the right, y down; a view unit is 15")
    out.append("// pixels). Every picture lists its outline segments and one fill spot per")
    out.append("// enclosed area, with the sticker shown there while the layer turns \"+\" and")
    out.append("// while it turns \"-\" (same outline, three quarters apart). Do not edit by hand.")
    out.append("#pragma once")
    out.append("")
    out.append("#include \"view/AnimationFrameTypes.h\"")
    out.append("")
    out.append("namespace tavio::view::frames {")
    out.append("")
    summary = []
    for letter in "RLrZUDuX":
        pics = {}
        for pic in (1, 2, 3):
            pics[pic] = picture_data(letter, pic)
            for prob in pics[pic][2]:
                report.append("%s%d: %s" % (letter, pic, prob))
            bl = pics[pic][3]
            xs = [p[0] for p in bl]
            ys = [p[1] for p in bl]
            summary.append("%s%d: x %d..%d y %d..%d, %d segments, %d spots, smallest %d px" % (
                letter, pic, min(xs), max(xs), min(ys), max(ys), len(pics[pic][0]), len(pics[pic][1]),
                min(s[5] for s in pics[pic][1])))
        check(letter, pics, report)
        listed = (1, 2) if letter in VERTICAL else (1, 2, 3)
        name = {"r": "SliceR", "u": "SliceU"}.get(letter, letter)
        for pic in listed:
            segs, spots = pics[pic][0], pics[pic][1]
            out.append("inline constexpr Segment k%s%dSegments[] = {" % (name, pic))
            line = "   "
            for (a, b) in segs:
                item = " {%d, %d, %d, %d}," % (a[0], a[1], b[0], b[1])
                if len(line) + len(item) > 110:
                    out.append(line)
                    line = "   "
                line += item
            out.append(line)
            out.append("};")
            out.append("inline constexpr Spot k%s%dSpots[] = {" % (name, pic))
            for s in spots:
                out.append("    {%d, %d, %s, %s}," % (s[0], s[1], ref_text(s[2]), ref_text(s[3])))
            out.append("};")
            out.append("")
        pictures = ", ".join("picture(k%s%dSegments, k%s%dSpots)" % (name, p, name, p) for p in listed)
        out.append("inline constexpr Picture k%sPictures[] = {%s};" % (name, pictures))
        out.append("")
    out.append("}  // namespace tavio::view::frames")
    print("\n".join(out))
    for s in summary:
        print(s, file=sys.stderr)
    for r in report:
        print("PROBLEM " + r, file=sys.stderr)


if __name__ == "__main__":
    main()
