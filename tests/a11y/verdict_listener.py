#!/usr/bin/python3
"""Writes, to the file named, the moment (time.monotonic) each notification window of
Verbarium is heard on the accessibility bus as showing: one line "seconds name"."""
import sys
import time

import pyatspi

out = open(sys.argv[1], "w", buffering=1)
debug = open(sys.argv[2], "w", buffering=1) if len(sys.argv) > 2 else None


def heard(event):
    at = time.monotonic()
    try:
        role = event.source.getRole()
        name = event.source.name
    except Exception:
        return
    if debug:
        debug.write("%.4f %s %s %s %s\n" % (at, event.type, event.detail1, role, name))
    if not event.detail1 or role != pyatspi.ROLE_NOTIFICATION:
        return
    out.write("%.4f %s\n" % (at, name))


pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing")
if debug:
    # Everything else the program says, to see what comes in bursts.
    def logged(event):
        at = time.monotonic()
        debug.write("%.4f %s %s\n" % (at, event.type, event.detail1))
    pyatspi.Registry.registerEventListener(
        logged, "object:children-changed", "object:property-change", "object:text-changed",
        "object:state-changed:focused", "object:state-changed:visible", "window", "focus")
out.write("ready\n")
pyatspi.Registry.start()
