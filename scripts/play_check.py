#!/usr/bin/env python3
"""Plays the real game at one screen size the way a person would, by what is on screen.

The game runs in a window on its own virtual display and keeps a list of where its tappable
buttons and its texts are drawn (--ui-list). This driver reads only that list, and acts only
through synthetic pointer presses and key presses at screen coordinates (xdotool), with a
person's timing: at least 0.3 s from seeing a button to pressing it, each press held 80-150 ms.

Steps: walk to the road, buy an affordable meme, see it seated at home, walk over it to
collect its income, tap a shop tile and see it answered, open and close the pause menu.
Prints one line for the size and exits non-zero when a step does not happen.

Usage: play_check.py <memeroad binary> <WxH> <display number> <work dir>
"""
import os
import random
import re
import subprocess
import sys
import time

REACTION = 0.3          # seconds from seeing a button to pressing it, at least
GAME_LIMIT = 300.0      # every step within this much game time
WALL_LIMIT = 290.0      # and this much real time, whatever the game's frame rate
ROAD_WALK = 1.6         # seconds of "forward" from the home spot to the middle of the road
# Where a meme walking past the character shows its price: this share of the screen's height
# above the middle, give or take ROAD_SLACK.
ON_ROAD_ABOVE = 0.04
ROAD_SLACK = 0.06
ROAD_STEPS = 6          # steps of that kind at most, either way
SLOT_BACK = 0.62        # seconds of "back" from the home spot to the back row of slots
SLOT_LEFT = 0.5         # and of "left" from there to the first slot

MONEY = re.compile(r"^\$([0-9][0-9.,]*)([KMBT]?)$")
SCALE = {"": 1, "K": 1e3, "M": 1e6, "B": 1e9, "T": 1e12}


class Failed(Exception):
    pass


def money_value(text):
    m = MONEY.match(text.strip())
    if not m:
        return None
    try:
        return float(m.group(1).replace(",", "")) * SCALE[m.group(2)]
    except ValueError:
        return None


class Screen:
    """One reading of the game's list."""

    def __init__(self, lines):
        self.real = self.game = 0.0
        self.size = (0, 0)
        self.buttons, self.world, self.texts, self.labels = [], [], [], []
        for line in lines:
            f = line.rstrip("\n").split("\t")
            if f[0] == "time" and len(f) >= 3:
                self.real, self.game = float(f[1]), float(f[2])
            elif f[0] == "screen" and len(f) >= 3:
                self.size = (int(f[1]), int(f[2]))
            elif f[0] in ("button", "world", "text") and len(f) >= 7:
                item = {"box": tuple(float(v) for v in f[1:5]), "path": f[5], "text": f[6]}
                {"button": self.buttons, "world": self.world, "text": self.texts}[f[0]].append(item)
            elif f[0] == "label" and len(f) >= 5:
                self.labels.append({"at": (float(f[1]), float(f[2])), "path": f[3], "text": f[4]})

    def button(self, name=None, text=None, world=False):
        for b in self.world if world else self.buttons:
            if name and not b["path"].endswith(name):
                continue
            if text is not None and b["text"] != text:
                continue
            return b
        return None

    def balance(self):
        for t in self.texts:
            if t["path"].endswith("Value/Text"):
                return money_value(t["text"])
        return None

    def all_texts(self):
        return sorted(t["path"] + "=" + t["text"] for t in self.texts)


def centre(item):
    x0, y0, x1, y1 = item["box"]
    return ((x0 + x1) / 2, (y0 + y1) / 2)


class Player:
    def __init__(self, binary, size, display, work):
        self.size = size
        self.w, self.h = (int(v) for v in size.split("x"))
        self.work = work
        self.list = os.path.join(work, "ui.txt")
        self.env = dict(os.environ, DISPLAY=":%d" % display)
        self.xvfb = subprocess.Popen(
            ["Xvfb", ":%d" % display, "-screen", "0", "%dx%dx24" % (self.w, self.h), "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        log = open(os.path.join(work, "game.log"), "w")
        self.game = subprocess.Popen(
            [binary, "--size", size, "--data-dir", os.path.join(work, "data"), "--seed", "11", "--online",
             "--ui-list", self.list, "--seconds", str(GAME_LIMIT + 30)],
            env=self.env, stdout=log, stderr=subprocess.STDOUT)
        self.start = time.time()
        self.held = set()
        self.ad_seen = None
        self.ads = 0

    def close(self):
        for k in list(self.held):
            self.xdo("keyup", k)
        for p in (self.game, self.xvfb):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()

    def xdo(self, *args):
        subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def read(self):
        if self.game.poll() is not None:
            raise Failed("the game stopped (exit %s)" % self.game.returncode)
        if time.time() - self.start > WALL_LIMIT:
            raise Failed("out of time")
        try:
            with open(self.list) as f:
                s = Screen(f.readlines())
        except (OSError, ValueError):
            return None
        if s.game > GAME_LIMIT:
            raise Failed("not within %d s of game time" % GAME_LIMIT)
        close = s.button("Ads/Close")
        if close:
            # A full-screen ad: close it as a person would, then look again.
            if self.ad_seen is None:
                self.ad_seen = time.time()
            if time.time() - self.ad_seen >= REACTION:
                self.press(*centre(close))
                self.ad_seen = None
                self.ads += 1
                time.sleep(0.3)
            return None
        self.ad_seen = None
        return s

    def wait(self, what, timeout, poll=0.05):
        """The first reading for which `what` returns something, and that thing. `timeout` is
        counted on the game's own clock, which runs slow when its frames do (a busy machine),
        with a bound in real time besides."""
        wall_end = time.time() + timeout * 30 + 10
        start = None
        while time.time() < wall_end:
            s = self.read()
            if s:
                found = what(s)
                if found:
                    return s, found
                if start is None:
                    start = s.real
                elif s.real - start >= timeout:
                    break
            time.sleep(poll)
        return None, None

    def press(self, x, y):
        self.xdo("mousemove", int(x), int(y))
        time.sleep(0.02)
        self.xdo("mousedown", 1)
        time.sleep(random.uniform(0.08, 0.15))
        self.xdo("mouseup", 1)

    def tap(self, seen_at, find):
        """Presses what `find` finds, no sooner than REACTION after it was first seen; aims
        where it is drawn at the moment of pressing, as an eye following it would."""
        time.sleep(max(0.0, seen_at + REACTION - time.time()) + random.uniform(0.0, 0.1))
        s = self.read()
        item = find(s) if s else None
        if not item:
            return False
        self.press(*centre(item))
        return True

    def hold(self, key, seconds):
        self.xdo("keydown", key)
        self.held.add(key)
        time.sleep(seconds)
        self.xdo("keyup", key)
        self.held.discard(key)

    def walk(self, key, seconds):
        """Holds a key for `seconds` of the game's time, however slowly its frames come."""
        s = None
        while not s:
            s = self.read()
        start = s.game
        self.xdo("keydown", key)
        self.held.add(key)
        end = time.time() + seconds * 20 + 5
        while time.time() < end:
            s = self.read()
            if s and s.game - start >= seconds - 0.02:
                break
            time.sleep(0.01)
        self.xdo("keyup", key)
        self.held.discard(key)


def dismiss_hints(p):
    """First-run hints close with a tap; tap each one seen."""
    for _ in range(4):
        s, hint = p.wait(lambda s: next((t for t in s.texts + s.buttons if "tap to close" in t["text"].lower()), None), 1.0)
        if not hint:
            return
        p.tap(time.time(), lambda s: next((t for t in s.texts + s.buttons if "tap to close" in t["text"].lower()), None))
        time.sleep(0.4)


def price_near(s, at):
    best, best_d = None, 1e18
    for l in s.labels:
        if l["path"].endswith("Price/Text"):
            v = money_value(l["text"])
            d = (l["at"][0] - at[0]) ** 2 + (l["at"][1] - at[1]) ** 2
            if v is not None and d < best_d:
                best, best_d = v, d
    return best


def buy_button(s):
    return s.button("BuyButton", "BUY", world=True)


def moving_prices(before, now):
    """Price labels that moved sideways since the last look: memes walking the road, not
    ones sitting in a house."""
    out = []
    for l in now.labels:
        if not l["path"].endswith("Price/Text"):
            continue
        for b in before.labels:
            if b["text"] == l["text"] and b["path"] == l["path"]:
                dx, dy = l["at"][0] - b["at"][0], l["at"][1] - b["at"][1]
                if 1.0 < abs(dx) < 0.1 * now.size[0] and abs(dy) < 0.02 * now.size[1]:
                    out.append(l)
                    break
    return out


class RoadKeeper:
    """Steps toward the line the memes walk when none comes within reach: a meme passing the
    character on that line has its price drawn just above the middle of the screen; one
    passing farther off, higher up (beyond the character) or lower (before it)."""

    def __init__(self, p):
        self.p = p
        self.before = None
        self.steps = 0

    def look(self, s):
        p = self.p
        before, self.before = self.before, s
        if not before or abs(self.steps) >= ROAD_STEPS:
            return
        cx, cy = p.w / 2, p.h / 2
        line = cy - ON_ROAD_ABOVE * p.h
        ys = [l["at"][1] for l in moving_prices(before, s)
              if abs(l["at"][0] - cx) < 0.12 * p.w and abs(l["at"][1] - line) < 0.2 * p.h]
        if not ys:
            return
        off = min(ys, key=lambda y: abs(y - cy)) - (cy - ON_ROAD_ABOVE * p.h)
        if off < -ROAD_SLACK * p.h:
            p.walk("w", 0.1)
            self.steps += 1
        elif off > ROAD_SLACK * p.h:
            p.walk("s", 0.1)
            self.steps -= 1
        if os.environ.get("PLAY_CHECK_VERBOSE"):
            print("road: price %.0f px off its line, steps %d" % (off, self.steps), file=sys.stderr)
        # The view moved with the step: compare only readings taken after it settles.
        self.before = None
        time.sleep(0.4)


def buy(p):
    """Waits on the road for a meme whose price the wallet can pay and taps its BUY."""
    end = time.time() + 120
    keeper = RoadKeeper(p)
    while time.time() < end:
        s, b = p.wait(buy_button, 0.2)
        if not b:
            s = p.read()
            if s:
                keeper.look(s)
            continue
        seen = time.time()
        money = s.balance()
        price = price_near(s, centre(b))
        if money is not None and price is not None and price > money:
            # Too dear: let it walk past.
            p.wait(lambda s: not buy_button(s), 10)
            continue
        if not p.tap(seen, buy_button):
            continue
        s2, paid = p.wait(lambda s: s.balance() is not None and money is not None and s.balance() < money, 1.5)
        if paid:
            return s2.game, money - s2.balance()
        time.sleep(0.3)
    raise Failed("no affordable meme's BUY could be tapped on the road")


def seated(s):
    """A seated meme of the player's shows its income counter, or its SELL button when the
    character stands by it."""
    return s.button("SellButton", "SELL", world=True) or next(
        (l for l in s.labels if "MoneyInfo/" in l["path"]), None)


def walk_to_first_slot(p):
    # The first slot is in the back row on the left, seen from the home spot facing the road.
    p.walk("s", SLOT_BACK)
    time.sleep(0.2)
    p.walk("a", SLOT_LEFT)


def collect(p, start):
    """Walks onto the seated meme, steered by where its SELL button or income counter is
    drawn (the character stands at the middle of the screen), until the wallet grows."""
    end = time.time() + 60
    margin = 0.03 * min(p.w, p.h)
    cx, cy = p.w / 2, p.h / 2
    while time.time() < end:
        s, grown = p.wait(lambda s: s.balance() is not None and s.balance() > start, 0.3)
        if grown:
            return s.game, s.balance() - start
        s = p.read()
        if not s:
            continue
        sell = s.button("SellButton", "SELL", world=True)
        label = next((l for l in s.labels if "MoneyInfo/" in l["path"]), None)
        if sell:
            tx, ty = centre(sell)
        elif label:
            tx, ty = label["at"]
        else:
            # Lost sight of it: back toward the slot row.
            p.walk("s", 0.15)
            continue
        dx, dy = tx - cx, ty - cy
        # A button filling the view: the camera is right at the character, which is on it.
        close = sell and sell["box"][2] - sell["box"][0] > 0.5 * p.w
        if close or (abs(dx) < margin and abs(dy) < margin):
            # On it and nothing came: step off and on again.
            p.walk("d", 0.25)
            p.walk("a", 0.25)
        elif abs(dy) >= abs(dx):
            p.walk("s" if dy > 0 else "w", 0.06)
        else:
            p.walk("d" if dx > 0 else "a", 0.06)
    raise Failed("walking over the seated meme collected nothing")


def shop(p):
    s, b = p.wait(lambda s: s.button("SHOP"), 5)
    if not b or not p.tap(time.time(), lambda s: s.button("SHOP")):
        raise Failed("no SHOP button")
    # The first place that a tap reaches: its buy control, or the cover of a locked one.
    def tile(s):
        return s.button("BuyButton") or s.button("Cover")
    s, found = p.wait(tile, 5)
    if not found:
        raise Failed("the shop showed no tile to tap")
    before = s.all_texts()
    p.tap(time.time(), tile)
    s, changed = p.wait(lambda s: s.all_texts() != before, 2.5)
    if not changed:
        raise Failed("a tapped shop tile gave no answer")
    time.sleep(0.5)
    s, close = p.wait(lambda s: s.button("CloseButton"), 3)
    if close:
        p.tap(time.time(), lambda s: s.button("CloseButton"))
    if not p.wait(lambda s: s.button("PauseButton"), 4)[1]:
        raise Failed("the shop did not close")


def pause(p):
    s, b = p.wait(lambda s: s.button("PauseButton"), 5)
    if not b or not p.tap(time.time(), lambda s: s.button("PauseButton")):
        raise Failed("no pause button")
    s, resume = p.wait(lambda s: s.button("ResumeButton"), 4)
    if not resume:
        raise Failed("the pause menu did not open")
    p.tap(time.time(), lambda s: s.button("ResumeButton"))
    if not p.wait(lambda s: not s.button("ResumeButton") and s.button("PauseButton"), 4)[1]:
        raise Failed("the pause menu did not close")


def play(p, steps):
    s, hud = p.wait(lambda s: s.button("PauseButton"), 90)
    if not hud:
        raise Failed("the main level never showed its controls")
    dismiss_hints(p)
    # The camera faces the road from the home spot.
    p.xdo("mousemove", p.w // 2, p.h // 2)
    p.walk("w", ROAD_WALK)
    bought_at, paid = buy(p)
    steps.append("bought at %.1f s" % bought_at)
    # Back the way it came, home, and on to the slot it was given.
    time.sleep(0.5)
    start = p.read().balance()
    p.walk("s", ROAD_WALK)
    walk_to_first_slot(p)
    s, seat = p.wait(seated, 60)
    if not seat:
        raise Failed("the bought meme was never seen seated at home")
    steps.append("seated at %.1f s" % s.game)
    # Let it earn a little first.
    time.sleep(3)
    collected_at, amount = collect(p, start)
    steps.append("collected $%.0f at %.1f s" % (amount, collected_at))
    shop(p)
    steps.append("shop answered")
    pause(p)
    steps.append("pause ok")


def main():
    binary, size, display, work = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    os.makedirs(work, exist_ok=True)
    random.seed(size)
    p = Player(binary, size, display, work)
    steps = []
    try:
        play(p, steps)
        print("%s: %s" % (size, ", ".join(steps)), flush=True)
        return 0
    except Failed as e:
        print("%s: FAILED: %s (so far: %s; screen and list kept in %s)" % (size, e, ", ".join(steps) or "nothing", work),
              flush=True)
        # What the screen showed, for whoever looks into it.
        p.xdo("key", "F12")
        time.sleep(1.0)
        try:
            with open(p.list) as f, open(os.path.join(work, "ui-at-failure.txt"), "w") as out:
                out.write(f.read())
        except OSError:
            pass
        return 1
    finally:
        p.close()


if __name__ == "__main__":
    sys.exit(main())
