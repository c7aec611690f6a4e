#!/usr/bin/env python3
"""Writes zebra_body.svg: the zebra's body in all its poses, and the Z it grows out of.

Every pose is one centre line, running from the nose along the head, down the neck and along the body to the
tail, and the top and bottom of the outline across it, at the same stations counted in stripes from the nose.
The zebra at rest gives the stations; the head poses turn those of the head about the neck joint, fading the
turn out down the neck, and the mouth poses split the centre line along the mouth and turn the lower jaw about
its corner. The Z itself is the same stations laid on the letter's outline, so that the zebra grows out of the
Z without a jump. Run it again after changing a number here.
"""
import math
import pathlib

# Stripes along the body, and where each station lies, in stripes from the nose. The outlines have a station
# at the bridge of the nose, the forehead, the poll, the back of the head, halfway down the neck, the withers
# and the shoulder; the centre line at the mouth corner, the neck joint, halfway down the neck, the withers and
# the shoulder.
STRIPES = 28
OUTER_AT = [0, 1, 4, 7, 9, 14, 19, 21, 28]
INNER_AT = [0, 3, 11, 14, 19, 21, 28]

# The zebra at rest, on the letter's stage (y down): at each station the top and the bottom of the outline,
# and how far up from the bottom to the top the centre line runs there. Between stations they run straight.
REST = {0: ((-226, -370), (-224, -336), 0.45), 1: ((-196, -398), (-190, -316), 0.45),
        4: ((-100, -416), (-98, -304), 0.45), 7: ((0, -438), (12, -280), 0.5),
        9: ((72, -414), (-8, -254), 0.62), 14: ((56, -276), (-66, -194), 0.55),
        19: ((20, -150), (-160, -98), 0.5), 21: ((50, -128), (-142, -16), 0.5),
        28: ((226, -74), (218, -24), 0.5)}

MOUTH_CORNER = 3
NECK_JOINT = (70, -326)
HEAD_END, NECK_END = 9, 14   # the head turns whole up to the back of the head, and not at all past mid-neck
REST_GAP = 7                 # half the mouth's gap at the nose at rest, teeth showing
OPEN_TURN = 0.36             # the jaw's turn when the mouth is wide open
SLEEP_DROOP = 0.06           # the sleeping head hangs a little
TILT = math.pi / 12          # the end poses of the head, up and down


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def at(table, stripe):
    """A station's value, or one between stations by stripes."""
    keys = sorted(table)
    if stripe in table:
        return table[stripe]
    lo = max(k for k in keys if k < stripe)
    hi = min(k for k in keys if k > stripe)
    t = (stripe - lo) / (hi - lo)
    a, b = table[lo], table[hi]
    if isinstance(a, tuple):
        return lerp(a, b, t)
    return a + (b - a) * t


def rest_pose():
    """The stations of the zebra at rest: centre, top and bottom points by stripe."""
    pose = {}
    keys = sorted(REST)
    for s in sorted(set(OUTER_AT) | set(INNER_AT)):
        lo = max(k for k in keys if k <= s)
        hi = min(k for k in keys if k >= s)
        t = 0 if hi == lo else (s - lo) / (hi - lo)
        top = lerp(REST[lo][0], REST[hi][0], t)
        btm = lerp(REST[lo][1], REST[hi][1], t)
        share = REST[lo][2] + (REST[hi][2] - REST[lo][2]) * t
        pose[s] = {"inner": lerp(btm, top, share), "top": top, "btm": btm}
    return pose


def across(station):
    """The unit vector from the bottom of the outline to its top at a station."""
    (tx, ty), (bx, by) = station["top"], station["btm"]
    length = math.hypot(tx - bx, ty - by)
    return ((tx - bx) / length, (ty - by) / length)


def turn(point, pivot, angle):
    x, y = point[0] - pivot[0], point[1] - pivot[1]
    c, s = math.cos(angle), math.sin(angle)
    return (pivot[0] + x * c - y * s, pivot[1] + x * s + y * c)


def head_share(stripe):
    if stripe <= HEAD_END:
        return 1.0
    if stripe >= NECK_END:
        return 0.0
    t = (stripe - HEAD_END) / (NECK_END - HEAD_END)
    return 0.5 + 0.5 * math.cos(math.pi * t)


def tilted(pose, angle):
    """The head turned by `angle` (on screen, positive turns the nose down)."""
    out = {}
    for s, station in pose.items():
        share = head_share(s)
        out[s] = {k: turn(p, NECK_JOINT, angle * share) for k, p in station.items()}
    return out


def with_mouth(pose, jaw_turn, gap):
    """Splits the centre line along the mouth: the upper lip keeps it, the lower jaw turns about the corner."""
    out = {}
    corner = pose[MOUTH_CORNER]["inner"]
    for s, station in pose.items():
        st = dict(station)
        st["topInner"] = st["btmInner"] = st.pop("inner")
        if s < MOUTH_CORNER:
            share = 1 - s / MOUTH_CORNER
            lift = gap * share
            n = across(station)
            st["topInner"] = (st["topInner"][0] + n[0] * lift, st["topInner"][1] + n[1] * lift)
            st["btmInner"] = turn((st["btmInner"][0] - n[0] * lift, st["btmInner"][1] - n[1] * lift),
                                  corner, jaw_turn)
            st["btm"] = turn(st["btm"], corner, jaw_turn)
        elif s <= 7:
            share = 1 - (s - MOUTH_CORNER) / (7 - MOUTH_CORNER)
            st["btm"] = turn(st["btm"], corner, jaw_turn * share * 0.5)
        out[s] = st
    return out


def letter_pose():
    """The stations laid on the Z: the top outline round the top of the top bar, down the right of the
    diagonal and along the top of the bottom bar; the bottom outline along the bottom of the top bar, down the
    left of the diagonal and round the bottom bar. Where one outline turns a corner the other waits at the
    concave corner across it."""
    top_corners = [(0, (-150, -400)), (7, (150, -400)), (9, (150, -326)), (19, (-26, -88)), (21, (-26, -88)),
                   (28, (150, -88))]
    btm_corners = [(0, (-150, -312)), (7, (26, -312)), (9, (26, -312)), (19, (-150, -74)), (21, (-150, 0)),
                   (28, (150, 0))]
    pose = {}
    for s in sorted(set(OUTER_AT) | set(INNER_AT)):
        top, btm = at(dict(top_corners), s), at(dict(btm_corners), s)
        pose[s] = {"top": top, "btm": btm, "inner": lerp(top, btm, 0.5)}
    return pose


def path(label, points, smooth, sharp=(), ends=None):
    """A path through the points, each span a cubic: with `smooth`, its handles a third of the span long along
    the line through the neighbours, so that the curve bends at the stations without overshooting them; else
    straight. `ends` gives the directions in which a smooth path leaves its first point and reaches its last:
    round the nose and the rump."""
    def handle(i, towards):
        span = math.hypot(points[towards][0] - points[i][0], points[towards][1] - points[i][1]) / 3
        if smooth and ends and i in (0, len(points) - 1):
            dx, dy = ends[0] if i == 0 else ends[1]
            sign = 1 if i == 0 else -1
            return (points[i][0] + sign * dx * span, points[i][1] + sign * dy * span)
        if not smooth or i in sharp or i == 0 or i == len(points) - 1:
            return points[i]
        (ax, ay), (bx, by) = points[i - 1], points[i + 1]
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy) or 1
        sign = 1 if towards > i else -1
        return (points[i][0] + sign * dx / length * span, points[i][1] + sign * dy / length * span)

    d = f"M{points[0][0]:.1f},{points[0][1]:.1f}"
    for i in range(len(points) - 1):
        c1, c2 = handle(i, i + 1), handle(i + 1, i)
        d += f" C{c1[0]:.1f},{c1[1]:.1f} {c2[0]:.1f},{c2[1]:.1f} {points[i + 1][0]:.1f},{points[i + 1][1]:.1f}"
    return f'    <path data-label="{label}" d="{d}"/>'


def samples(stations):
    return " ".join(str(b - a) for a, b in zip(stations, stations[1:]))


def group(name, pose, smooth, like=None):
    out_samples = samples(OUTER_AT)
    in_samples = samples(INNER_AT)
    like_attr = f' data-like="{like}"' if like else ""
    lines = [f'  <g id="{name}"{like_attr}>']
    # The jaw's back corner, where the outline turns from under the head down the throat, below the poll.
    jaw = OUTER_AT.index(7)
    top = [pose[s]["top"] for s in OUTER_AT]
    btm = [pose[s]["btm"] for s in OUTER_AT]
    lines.append(path("topOuter", top, smooth, (), ((0.3, -1), (0.2, 1))).replace("<path", f'<path data-samples="{out_samples}"'))
    lines.append(path("btmOuter", btm, smooth, (jaw,), ((0.3, 1), (-0.2, -1))).replace("<path", f'<path data-samples="{out_samples}"'))
    for label in (["inner"] if "inner" in pose[0] else ["topInner", "btmInner"]):
        pts = [pose[s][label] for s in INNER_AT]
        lines.append(path(label, pts, smooth, [1])
                     .replace("<path", f'<path data-samples="{in_samples}"'))
    lines.append("  </g>")
    return "\n".join(lines)


def main():
    rest = rest_pose()
    poses = {
        "Z_zebraBase": with_mouth(rest, 0.05, REST_GAP),
        "Z_zebraSleep": with_mouth(tilted(rest, SLEEP_DROOP), 0, 0),
        "Z_zebraOpen": with_mouth(rest, OPEN_TURN, REST_GAP * 1.5),
        "Z_zebraUpA": with_mouth(tilted(rest, -TILT / 2), 0.05, REST_GAP),
        "Z_zebraUpB": with_mouth(tilted(rest, -TILT), 0.05, REST_GAP),
        "Z_zebraDownA": with_mouth(tilted(rest, TILT / 2), 0.05, REST_GAP),
        "Z_zebraDownB": with_mouth(tilted(rest, TILT), 0.05, REST_GAP),
    }
    body = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="-300 -500 600 560" fill="none" stroke="#333"'
            ' style="background:#b8762a">',
            "  <!-- Written by zebra_body.py. Each pose: the outlines above and below the centre line, from the nose"
            " (node 0) to the tail, in whole stripes. -->",
            group("Z_zebraIntro", letter_pose(), False)]
    for name, pose in poses.items():
        body.append(group(name, pose, True, None if name == "Z_zebraBase" else "Z_zebraBase"))
    body.append("</svg>\n")
    pathlib.Path(__file__).with_name("zebra_body.svg").write_text("\n".join(body))


if __name__ == "__main__":
    main()
