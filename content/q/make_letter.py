#!/usr/bin/env python3
"""Writes letter.svg: the Q, its two quacking forms, the same Q cut into a 4 x 4 grid of 100-unit cells,
and the cracks that open on its face.

The letter and its cells come from the same numbers, so that the chunks and patches that replace the
letter lie exactly where it stood. Run it again after changing a number below.
"""

import math
import os

CENTER_Y = -200.0
OUTER = (190.0, 200.0)  # radii of the ring's outside: it stands on y = 0 and reaches y = -400
INNER = (98.0, 108.0)  # radii of the counter
TAIL_HALF_WIDTH = 42.0
# From the ring's centre, along the tail: its inner end is buried in the stroke, clear of the counter, so that
# the tail shows only outside the ring, whole, in the bottom right cell.
TAIL_START = 110.0
TAIL_END = 240.0  # its flat end sits in the corner of the bottom right cell
CELL = 100.0
SAMPLE_STEP = 5.0  # spacing of the cells' outline points along the curves

U = (math.sqrt(0.5), math.sqrt(0.5))  # along the tail, down and to the right
N = (math.sqrt(0.5), -math.sqrt(0.5))  # across it, up and to the right


def tail_point(s, side):
    return (s * U[0] + side * TAIL_HALF_WIDTH * N[0], CENTER_Y + s * U[1] + side * TAIL_HALF_WIDTH * N[1])


def ellipse_value(p, radii):
    return (p[0] / radii[0]) ** 2 + ((p[1] - CENTER_Y) / radii[1]) ** 2 - 1


def tail_meets(radii, side):
    """How far along the tail its edge on this side crosses the ellipse."""
    low, high = 0.0, 400.0
    for _ in range(100):
        mid = (low + high) / 2
        if ellipse_value(tail_point(mid, side), radii) < 0:
            low = mid
        else:
            high = mid
    return tail_point(low, side)


def angle_on(p, radii):
    return math.atan2((p[1] - CENTER_Y) / radii[1], p[0] / radii[0])


def arc_points(radii, start, end, clockwise):
    """Samples from angle `start` to `end`, both included; clockwise on screen is increasing angle."""
    if clockwise:
        while end <= start:
            end += 2 * math.pi
    else:
        while end >= start:
            end -= 2 * math.pi
    length = abs(end - start) * (radii[0] + radii[1]) / 2
    count = max(2, int(math.ceil(length / SAMPLE_STEP)))
    return [(radii[0] * math.cos(start + (end - start) * k / count),
             CENTER_Y + radii[1] * math.sin(start + (end - start) * k / count)) for k in range(count + 1)]


TOP = (0.0, CENTER_Y - OUTER[1])
COUNTER_TOP = (0.0, CENTER_Y - INNER[1])
OUTER_UPPER = tail_meets(OUTER, 1)
OUTER_LOWER = tail_meets(OUTER, -1)
END_UPPER, END_LOWER = tail_point(TAIL_END, 1), tail_point(TAIL_END, -1)
COUNTER_BOTTOM = (0.0, CENTER_Y + INNER[1])


def outline():
    """The whole letter as one loop: the outside clockwise, a seam down the top, the counter anticlockwise."""
    pts = arc_points(OUTER, -math.pi / 2, angle_on(OUTER_UPPER, OUTER), True)
    pts += [END_UPPER, END_LOWER]
    pts += arc_points(OUTER, angle_on(OUTER_LOWER, OUTER), 1.5 * math.pi, True)
    pts += arc_points(INNER, -math.pi / 2, -2.5 * math.pi, False)
    return pts


def fmt(v):
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def pt(p):
    return f"{fmt(p[0])},{fmt(p[1])}"


def form_path():
    """The same loop with true arcs."""
    return (f"M{pt(TOP)} A{fmt(OUTER[0])},{fmt(OUTER[1])} 0 0 1 {pt(OUTER_UPPER)} L{pt(END_UPPER)} "
            f"L{pt(END_LOWER)} L{pt(OUTER_LOWER)} A{fmt(OUTER[0])},{fmt(OUTER[1])} 0 1 1 {pt(TOP)} "
            f"V{fmt(COUNTER_TOP[1])} A{fmt(INNER[0])},{fmt(INNER[1])} 0 0 0 {pt(COUNTER_BOTTOM)} "
            f"A{fmt(INNER[0])},{fmt(INNER[1])} 0 0 0 {pt(COUNTER_TOP)} Z")


def clip(polygon, inside, cross):
    result = []
    for i, current in enumerate(polygon):
        previous = polygon[i - 1]
        if inside(current):
            if not inside(previous):
                result.append(cross(previous, current))
            result.append(current)
        elif inside(previous):
            result.append(cross(previous, current))
    return result


def clip_to_cell(polygon, x0, y0):
    def along_x(edge):
        return lambda a, b: (edge, a[1] + (b[1] - a[1]) * (edge - a[0]) / (b[0] - a[0]))

    def along_y(edge):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (edge - a[1]) / (b[1] - a[1]), edge)

    x1, y1 = x0 + CELL, y0 + CELL
    polygon = clip(polygon, lambda p: p[0] >= x0, along_x(x0))
    polygon = clip(polygon, lambda p: p[0] <= x1, along_x(x1))
    polygon = clip(polygon, lambda p: p[1] >= y0, along_y(y0))
    polygon = clip(polygon, lambda p: p[1] <= y1, along_y(y1))
    return tidy(polygon)


def tidy(polygon):
    """Drops repeated points, points on a straight run, and the spikes that a seam leaves along an edge."""
    changed = True
    while changed and len(polygon) > 3:
        changed = False
        for i in range(len(polygon)):
            a, b, c = polygon[i - 1], polygon[i], polygon[(i + 1) % len(polygon)]
            cross = (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0])
            if math.dist(a, b) < 0.05 or abs(cross) < 1e-6:
                del polygon[i]
                changed = True
                break
    return polygon


def crosses(a, b, c, d):
    def side(p, q, r):
        return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])
    return side(a, b, c) * side(a, b, d) < 0 and side(c, d, a) * side(c, d, b) < 0


def is_simple(polygon):
    """No two edges cross, and no edge runs back along another: one piece, with no bridges."""
    n = len(polygon)
    edges = [(polygon[i], polygon[(i + 1) % n]) for i in range(n)]
    for i in range(n):
        for j in range(i + 2, n):
            if i == 0 and j == n - 1:
                continue
            if crosses(*edges[i], *edges[j]):
                return False
    for i, (a, b) in enumerate(edges):
        for j, (c, d) in enumerate(edges):
            if i != j and overlaps(a, b, c, d):
                return False
    return True


def overlaps(a, b, c, d):
    """Two edges along one line that share more than a point."""
    length = math.dist(a, b)
    if length == 0:
        return False
    ux, uy = (b[0] - a[0]) / length, (b[1] - a[1]) / length
    if any(abs((p[0] - a[0]) * uy - (p[1] - a[1]) * ux) > 1e-6 for p in (c, d)):
        return False
    t0, t1 = sorted(((p[0] - a[0]) * ux + (p[1] - a[1]) * uy) for p in (c, d))
    return min(t1, length) - max(t0, 0) > 1e-6


def area(polygon):
    return 0.5 * sum(polygon[i - 1][0] * p[1] - p[0] * polygon[i - 1][1] for i, p in enumerate(polygon))


def is_ink(x, y):
    if ellipse_value((x, y), OUTER) < 0 and ellipse_value((x, y), INNER) > 0:
        return True
    s = (x * U[0] + (y - CENTER_Y) * U[1])
    t = (x * N[0] + (y - CENTER_Y) * N[1])
    return TAIL_START < s < TAIL_END and abs(t) < TAIL_HALF_WIDTH


def ink_area(x0, y0, step=0.5):
    count = 0
    n = int(CELL / step)
    for i in range(n):
        for j in range(n):
            count += is_ink(x0 + (i + 0.5) * step, y0 + (j + 0.5) * step)
    return count * step * step


def cells():
    loop = outline()
    for col in range(4):
        for row in range(4):
            x0, y0 = col * CELL - 200, row * CELL - 400
            piece = clip_to_cell(loop, x0, y0)
            measured = ink_area(x0, y0)
            if len(piece) < 3 or not is_simple(piece) or abs(abs(area(piece)) - measured) > 0.005 * CELL * CELL:
                raise SystemExit(f"cell {col}{row} does not come out as one piece: {area(piece)} vs {measured}")
            yield f"{col}{row}", piece


def crack(angle, turn, depth_steps):
    """A crack from the ring's outside edge, zigzagging in across the stroke and round it."""
    points = []
    for k, depth in enumerate(depth_steps):
        a = angle + turn * k
        radii = [INNER[i] + (OUTER[i] - INNER[i]) * depth for i in range(2)]
        points.append((radii[0] * math.cos(a), CENTER_Y + radii[1] * math.sin(a)))
    return points


CRACKS = [
    crack(math.radians(200), math.radians(5), [0.97, 0.7, 0.78, 0.45, 0.55, 0.25]),
    crack(math.radians(115), math.radians(-5), [0.97, 0.65, 0.75, 0.4, 0.5, 0.2]),
    crack(math.radians(-60), math.radians(6), [0.97, 0.72, 0.6, 0.68, 0.35, 0.2]),
    crack(math.radians(-125), math.radians(-6), [0.97, 0.7, 0.8, 0.5, 0.3]),
    crack(math.radians(160), math.radians(-6), [0.03, 0.35, 0.25, 0.55, 0.45]),
    crack(math.radians(5), math.radians(6), [0.97, 0.65, 0.75, 0.45, 0.3]),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    lines = [
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="-260 -460 1480 520" fill="#ffdd55" '
        'style="background:#3c8c9e">',
        "  <!-- Written by make_letter.py: change the numbers there, and run it. -->",
        '  <g id="form.default">',
        f'    <path data-label="body" d="{form_path()}"/>',
        "  </g>",
        "  <!-- The quack draws itself up, then squashes wide onto the ground. -->",
        '  <g transform="translate(480 0)">',
        '    <g id="form.quackA" data-like="form.default">',
        '      <use href="#form.default" transform="scale(0.93 1.08)"/>',
        "    </g>",
        "  </g>",
        '  <g transform="translate(960 0)">',
        '    <g id="form.quackB" data-like="form.default">',
        '      <use href="#form.default" transform="scale(1.16 0.8)"/>',
        "    </g>",
        "  </g>",
        '  <g transform="translate(0 560)">',
        "    <!-- The letter cut into cells of 100, labelled by column and row. -->",
        '    <g id="Q_slicedLetter">',
    ]
    for label, piece in cells():
        lines.append(f'      <polygon data-label="{label}" points="{" ".join(pt(p) for p in piece)}"/>')
    lines += ["    </g>", "  </g>", '  <g transform="translate(480 560)" fill="none" stroke="#d9a92e">',
              "    <!-- Each crack runs from its wide end to its tip. -->", '    <g id="Q_quakeCracks">']
    for k, points in enumerate(CRACKS):
        lines.append(f'      <polyline data-label="crack{k}" points="{" ".join(pt(p) for p in points)}"/>')
    lines += ["    </g>", "  </g>", "</svg>", ""]
    with open(os.path.join(here, "letter.svg"), "w") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main()
