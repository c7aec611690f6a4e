#!/usr/bin/env python3
"""Writes letter.svg: the S, its sock-ready form, and the stem its socks roll along.

The stem is a chain of twelve nodes, and the scene draws it as the smooth curve that has them as its control
points (each span the quadratic round one node, from the middle of one side to the middle of the next). Both
forms of the letter are bands about that same curve, so that the sleeve replaces the letter without a jump.
Run it again after changing a number here.
"""
import math
import pathlib

STROKE = 95          # the stem's depth on screen, and the letter's stroke
SLEEVE = 900         # the length of the sleeve, which the sock-ready letter must match
LETTER = 880         # the length of the letter's own spine, its ends a little short of the sleeve's
CENTER = (0, -225)   # the middle of the S, through which it turns half a turn onto itself
SIDE = 40            # points along each edge of a band
TIP = 1200           # how far the chain's far tips lie beyond its ends, turned by a twelfth of a turn


def stem_nodes():
    """Two bowls, each the point reflection of the other through the centre."""
    rx, ry = 134, 96
    top = (CENTER[0] + 6, CENTER[1] - ry)
    start = math.radians(0)
    # Evenly round the bowl, the sixth node half a step short of its bottom, so that nodes 5 and 6 straddle
    # the centre.
    step = (math.radians(270) - start) / 5.5
    half = []
    for i in range(6):
        a = start + step * i
        half.append((top[0] + rx * math.cos(a), top[1] - ry * math.sin(a)))
    return half + [(2 * CENTER[0] - x, 2 * CENTER[1] - y) for x, y in reversed(half)]


def with_tips(nodes):
    def tip(end, before):
        a = math.atan2(end[1] - before[1], end[0] - before[0])
        # In the scene's plane y points up, so the turn is the other way on the page.
        a -= math.pi / 6
        return (end[0] + TIP * math.cos(a), end[1] + TIP * math.sin(a))
    return [tip(nodes[0], nodes[1])] + nodes + [tip(nodes[-1], nodes[-2])]


def spline(control, steps=400):
    """The curve through the middles of the sides, with straight ends, as a dense polyline."""
    pts = [control[0]]
    mids = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(control, control[1:])]
    pts.append(mids[0])
    for i in range(1, len(control) - 1):
        p0, p1, p2 = mids[i - 1], control[i], mids[i] if i < len(mids) else control[-1]
        for s in range(1, steps + 1):
            t = s / steps
            pts.append(tuple((1 - t) ** 2 * p0[k] + 2 * t * (1 - t) * p1[k] + t * t * p2[k] for k in (0, 1)))
    pts.append(control[-1])
    return pts


def arc_lengths(pts):
    out = [0.0]
    for a, b in zip(pts, pts[1:]):
        out.append(out[-1] + math.dist(a, b))
    return out


def at(pts, lengths, d):
    for i in range(1, len(pts)):
        if lengths[i] >= d:
            t = (d - lengths[i - 1]) / max(lengths[i] - lengths[i - 1], 1e-9)
            a, b = pts[i - 1], pts[i]
            ang = math.atan2(b[1] - a[1], b[0] - a[0])
            return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t), ang
    return pts[-1], 0


def band(pts, lengths, middle, length):
    """Both edges of a band about the curve, running clockwise on the page."""
    left, right = [], []
    for i in range(SIDE):
        d = middle - length / 2 + length * i / (SIDE - 1)
        (x, y), a = at(pts, lengths, d)
        nx, ny = -math.sin(a), math.cos(a)
        left.append((x + nx * STROKE / 2, y + ny * STROKE / 2))
        right.append((x - nx * STROKE / 2, y - ny * STROKE / 2))
    outline = right + list(reversed(left))
    area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(outline, outline[1:] + outline[:1]))
    return outline if area > 0 else list(reversed(outline))


def at_index(pts, nodes):
    """How far along the curve the span round the first node reaches."""
    mid = ((nodes[0][0] + nodes[1][0]) / 2, (nodes[0][1] + nodes[1][1]) / 2)
    best = min(range(len(pts)), key=lambda i: math.dist(pts[i], mid))
    return arc_lengths(pts[1:best + 1])[-1]


def fmt(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def main():
    nodes = stem_nodes()
    pts = spline(with_tips(nodes))
    lengths = arc_lengths(pts)
    # The stem's own path point 7 lies between nodes 5 and 6, where the socks meet.
    middle = lengths[-1] / 2
    inner = 2 * (middle - lengths[1] - at_index(pts, nodes))
    chain = sum(math.dist(a, b) for a, b in zip(nodes, nodes[1:]))
    letter = band(pts, lengths, middle, LETTER)
    sleeve = band(pts, lengths, middle, SLEEVE)
    n = len(letter)
    corners = f"0 {SIDE - 1} {SIDE} {n - 1}"
    svg = f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="-300 -460 600 520" fill="#ffe27a" style="background:#4f8a5b">
  <!-- Written by shapes.py: the stem is {chain:.0f} long between its end nodes. -->
  <g id="form.default">
    <polygon data-label="body" data-smooth="" data-corners="{corners}" points="{fmt(letter)}"/>
  </g>
  <g id="form.preSock" data-like="form.default">
    <polygon data-label="body" data-smooth="" data-corners="{corners}" points="{fmt(sleeve)}"/>
  </g>
  <g id="S_stem">
    <polyline data-label="top" fill="none" stroke="#333" points="{fmt(nodes)}"/>
  </g>
</svg>
"""
    pathlib.Path(__file__).with_name("letter.svg").write_text(svg)
    ys = [p[1] for p in letter]
    xs = [p[0] for p in letter]
    print(f"chain {chain:.1f}, S curve {inner:.1f}, letter x {min(xs):.0f}..{max(xs):.0f} y {min(ys):.0f}..{max(ys):.0f}")


main()
