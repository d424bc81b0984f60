"""A player at a real window: under Xvfb, the game driven only by X input events, from the title's
fade-in through the settings menu into the stage, a drag that turns the view, the map and a warp,
to the window manager's close request, which ends the game with exit code 0.

usage: real_window_test.py PATH/TO/quenhollow

Button positions come from the reference layout scaled to the window. The game answers in its
own time (dialogs load over a frame or more, the title's buttons grow in after the fade), so each
step waits for the trace line that shows the last one took effect before the next press."""

import sys
import time

from xsession import TestFailure, run_with_game

# Reference-layout centres (units from the canvas centre, y up) of what the player presses.
START_BUTTON = (0, -40)
CONFIG_BUTTON = (0, -180)
CONFIG_BACK_BUTTON = (0, -320)
MAP_BUTTON = (800, 385)
SPOT_BUTTON_NO03 = (-250, 95)  # the spot list's third button: the Bedroom

# A moment for the game to take the last step in: a few frames even on a loaded machine.
SETTLE = 0.7


def step(text):
    print(f"real window: {text}", flush=True)


def play(game):
    trace = game.trace

    loaded = trace.wait_for("trace: scene loaded Quenhollow_Title", timeout=60)
    early = game.capture()
    trace.wait_for("trace: play StartButton on SE1", loaded, timeout=60)  # played when the fade has ended
    time.sleep(1.0)  # the buttons grow in over 0.6 s
    late = game.capture()
    shown_early, shown_late = game.bright_pixels(early), game.bright_pixels(late)
    if shown_late < 2000 or shown_early * 2 > shown_late:
        raise TestFailure(f"the title did not fade in: {shown_early} bright pixels at first, {shown_late} after")
    step(f"the title faded in ({shown_early} bright pixels, then {shown_late})")

    mark = trace.end()
    game.click(*game.at(*CONFIG_BUTTON))
    opened = trace.wait_for("trace: instantiate Prefabs/Dialogs/ConfigDialog/ConfigDialogPrefab", mark, timeout=15)
    shown = trace.wait_for("trace: play ItemOpen on SE1", opened, timeout=15)
    step("Config opened the settings menu")
    time.sleep(SETTLE)
    game.click(*game.at(*CONFIG_BACK_BUTTON))
    trace.wait_for("trace: play ItemOpen on SE1", shown + 1, timeout=15)  # the menu closes with OK
    step("Back closed it")
    time.sleep(SETTLE)

    mark = trace.end()
    game.click(*game.at(*START_BUTTON))
    trace.wait_for("trace: play MapOpen on SE1", mark, timeout=15)
    stage = trace.wait_for("trace: scene loaded Quenhollow_Stage01", mark, timeout=30)
    trace.wait_for("trace: play Warp on SE1", stage, timeout=30)  # the play begins at its first spot
    step("Start loaded the stage")
    time.sleep(SETTLE)

    # The view turns only by the drag: two pictures without input match, the one after differs.
    top, bottom = round(game.height * 0.2), round(game.height * 0.8)  # clear of the head-up display
    before = game.capture()
    time.sleep(0.3)
    still = game.capture()
    game.drag(game.width // 2, round(game.height * 0.28), dx=120, steps=40)
    time.sleep(SETTLE)
    after = game.capture()
    idle, turned = game.changed_share(before, still, top, bottom), game.changed_share(still, after, top, bottom)
    if idle > 0.01 or turned < 0.05:
        raise TestFailure(f"the drag did not turn the view: {idle:.1%} of the view changed without input, "
                          f"{turned:.1%} with the drag")
    step(f"a drag turned the view ({turned:.0%} of it changed, {idle:.1%} without input)")

    mark = trace.end()
    game.click(*game.at(*MAP_BUTTON))
    trace.wait_for("trace: play MapOpen on SE1", mark, timeout=15)
    step("MAP opened the map")
    time.sleep(SETTLE)
    mark = trace.end()
    game.click(*game.at(*SPOT_BUTTON_NO03))
    trace.wait_for("trace: play Warp on SE1", mark, timeout=15)
    step("a spot button warped")
    time.sleep(SETTLE)

    game.request_close()
    code = game.wait_exit(timeout=30)
    if code != 0:
        raise TestFailure(f"the close request ended the game with exit code {code}")
    failures = [line for line in game.out.lines if line.startswith(("error:", "exception:"))]
    if failures:
        raise TestFailure("the game logged failures:\n" + "\n".join(failures))
    step("the close request ended the game with exit code 0")


if __name__ == "__main__":
    sys.exit(run_with_game(__doc__, "real window", play, log_on_failure=True))
