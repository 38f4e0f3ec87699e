"""A desktop of the checks' own: processes started and ended together, a private X server,
and keys pressed as a finger presses them. Shared by tools/orca-check and tools/check-sound."""

import os
import signal
import subprocess
import time


class CheckFailed(Exception):
    pass


def fail(message):
    raise CheckFailed(message)


def wait_until(what, test, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if test():
            return
        time.sleep(0.1)
    fail(f"{what} did not happen within {seconds} s")


class Processes:
    """Every process the check starts, ended in the reverse order."""

    def __init__(self):
        self.started = []

    def start(self, name, args, **kwargs):
        process = subprocess.Popen(args, start_new_session=True, **kwargs)
        self.started.append((name, process))
        return process

    def check_running(self):
        for name, process in self.started:
            if process.poll() is not None:
                fail(f"{name} ended early (exit status {process.returncode})")

    def end_all(self):
        for _name, process in reversed(self.started):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        deadline = time.monotonic() + 5
        for _name, process in reversed(self.started):
            try:
                process.wait(max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait()
        self.started = []


def start_x(processes, env, scratch):
    """An X server of its own; sets DISPLAY in `env`."""
    display_file = scratch / "display"
    with open(display_file, "w") as out:
        processes.start("Xvfb", ["Xvfb", "-displayfd", str(out.fileno()), "-screen", "0",
                                 "1024x768x24", "-nolisten", "tcp"],
                        pass_fds=(out.fileno(),), env=env, stderr=subprocess.DEVNULL)
    wait_until("Xvfb's start", lambda: display_file.read_text().strip() != "", 15)
    env["DISPLAY"] = ":" + display_file.read_text().split()[0]


def game_window(env):
    """The game's window, once it shows."""
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--class",
                             "kranvik"], env=env, capture_output=True, text=True, timeout=30)
    if window.returncode != 0 or not window.stdout.split():
        fail("the game's window did not show")
    return window.stdout.split()[0]


def press(env, key):
    """A press and its release apart, as a finger makes them; in a chord ("Insert+KP_Home"),
    the held keys go down first and up last."""
    *held, key = key.split("+")
    for modifier in held:
        subprocess.run(["xdotool", "keydown", modifier], env=env, check=True, timeout=10)
        time.sleep(0.1)
    subprocess.run(["xdotool", "keydown", key], env=env, check=True, timeout=10)
    time.sleep(0.08)
    subprocess.run(["xdotool", "keyup", key], env=env, check=True, timeout=10)
    for modifier in reversed(held):
        time.sleep(0.1)
        subprocess.run(["xdotool", "keyup", modifier], env=env, check=True, timeout=10)
