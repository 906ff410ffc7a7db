"""Ballistics of the player's shot, the same as the aiming preview draws: a point under constant gravity.

The preview puts dot i at start + v*t + g*t^2/2 for t = i * DOT_INTERVAL, so two dots give the exact start
and launch velocity of the shot being aimed; the bot reads them back and corrects its drag.
"""

import math

DOT_INTERVAL = 0.05
STRENGTH_PER_UNIT = 100.0  # strength of the shot per world unit of drag
MIN_STRENGTH, MAX_STRENGTH = 50.0, 400.0


def launch_from_dots(dot0, dot1, gravity):
    """Start point and launch velocity of the previewed flight."""
    t = DOT_INTERVAL
    vx = (dot1[0] - dot0[0]) / t - 0.5 * gravity[0] * t
    vy = (dot1[1] - dot0[1]) / t - 0.5 * gravity[1] * t
    return (dot0[0], dot0[1]), (vx, vy)


def solve_angle(start, target, speed, gravity_y, high=False):
    """Launch angle (radians from +x) that passes through target at this speed, or None when out of reach."""
    dx = target[0] - start[0]
    dy = target[1] - start[1]
    g = -gravity_y
    if abs(dx) < 1e-6:
        return math.pi / 2 if dy > 0 else -math.pi / 2
    s2 = speed * speed
    disc = s2 * s2 - g * (g * dx * dx + 2.0 * dy * s2)
    if disc < 0:
        return None
    root = math.sqrt(disc)
    tangent = (s2 + root) / (g * dx) if high else (s2 - root) / (g * dx)
    angle = math.atan(tangent)
    if dx < 0:
        angle += math.pi
    return angle


def flight_time(start, target, angle, speed):
    vx = speed * math.cos(angle)
    if abs(vx) < 1e-6:
        return 0.0
    return max(0.0, (target[0] - start[0]) / vx)


def point_at(start, velocity, gravity, t):
    return (start[0] + velocity[0] * t + 0.5 * gravity[0] * t * t,
            start[1] + velocity[1] * t + 0.5 * gravity[1] * t * t)


def height_at_x(start, velocity, gravity, x):
    """Height of the flight where it passes x, or None if it never gets there."""
    if abs(velocity[0]) < 1e-6:
        return None
    t = (x - start[0]) / velocity[0]
    if t < 0:
        return None
    return point_at(start, velocity, gravity, t)[1]


def drag_for(angle, strength):
    """The drag (world units) that aims at this angle with this strength: against the shot's direction."""
    length = strength / STRENGTH_PER_UNIT
    return (-math.cos(angle) * length, -math.sin(angle) * length)
