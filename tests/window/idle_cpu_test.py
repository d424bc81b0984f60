"""The title left alone in a window under Xvfb, a virtual screen that cannot sync to a display:
once it has faded in and its buttons have settled, over 5 s of idling the game takes less than one
core on average, every thread of the software renderer included. The start-up before it (shaders
compiled by the software renderer, fonts and pictures loaded) is not idling and is not counted. Run it alone: beside other
work the renderer's threads wait for cores and the figure says little.

usage: idle_cpu_test.py PATH/TO/quenhollow"""

import sys
import time

from xsession import TestFailure, run_with_game

SECONDS = 5.0
MOST_CORES = 1.0
SETTLE_SECONDS = 1.0  # the buttons grow in over about 0.7 s after the start sound


def measure(game):
    game.trace.wait_for("trace: scene loaded Quenhollow_Title", timeout=60)
    # The start sound plays when the fade-in ends and the buttons begin to grow in.
    game.trace.wait_for("trace: play StartButton on SE1", timeout=60)
    time.sleep(SETTLE_SECONDS)
    cpu_start, wall_start = game.cpu_seconds(), time.monotonic()
    time.sleep(SECONDS)
    cpu, wall = game.cpu_seconds() - cpu_start, time.monotonic() - wall_start
    cores = cpu / wall
    print(f"title idle in a window: {cores:.2f} cores on average over {wall:.1f} s ({cpu:.2f} s of CPU)")
    if cores >= MOST_CORES:
        raise TestFailure(f"the idle title takes {cores:.2f} cores; it should take less than {MOST_CORES}")


if __name__ == "__main__":
    sys.exit(run_with_game(__doc__, "idle title", measure))
