#!/usr/bin/python3
"""Runs /usr/bin/orca with its debug file (the one argument) written line by line: Orca
opens it block-buffered, so what it has just spoken may wait for kilobytes more of debug
output before the test can read it.

Orca also refuses to start while any process of the user is called "orca" (it asks
pgrep), which on a shared machine may be another session's screen reader. This Orca has a
session of its own, so that question is answered with "none"; no other process is
touched.

Orca runs without a speech server: the test reads only the debug file, where every
utterance is logged before it would go to one. A speech server with a synthesiser but no
sound device (speech-dispatcher with espeak-ng on a machine without audio) blocks in its
first utterance and Orca with it; one that Orca spawned would also outlive the test."""

import builtins
import os
import runpy
import subprocess
import sys

log = sys.argv[1]
_open = builtins.open


def _line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        kwargs["buffering"] = 1
        return _open(file, mode, **kwargs)
    return _open(file, mode, *args, **kwargs)


builtins.open = _line_buffered

_popen = subprocess.Popen


def _own_session_only(args, *rest, **kwargs):
    if isinstance(args, str) and args.startswith("pgrep -u ") and args.endswith(" -x orca"):
        args = "true"
    return _popen(args, *rest, **kwargs)


subprocess.Popen = _own_session_only

from orca import debug, speech  # noqa: E402  (the same modules /usr/bin/orca imports)


def _no_speech_server(module_name, info):
    debug.println(debug.LEVEL_INFO, "SPEECH: none for the test (%s not started)" % module_name,
                  True)


# ORCA_SPEECH=1 keeps the speech server, for a measurement with one that can speak.
if os.environ.get("ORCA_SPEECH") != "1":
    speech._initSpeechServer = _no_speech_server
sys.argv = ["orca", "--debug-file=" + log, "-d", "braille", "-d", "mouse-review"]
runpy.run_path("/usr/bin/orca", run_name="__main__")
