#!/usr/bin/env python3
"""The game in the page, played by touches (Input.dispatchTouchEvent, as a phone's finger):
a new player opens the menu, taps to play and follows the first-run guide's gestures (swipe
left, right, up, down, the double tap that puts the hoverboard on, a tap on the head start's
button when the player has one); the page's hook
(window.zandeck.state()) must show the run started, the guide finished and the score rising.
The game's requests must reach the server; a hidden tab must stop the frames and pause the
run. The saved progress is written back, the page loaded again, and the finished guide must
still be finished (the save survived the reload). Pictures of the menu, of the guide's first prompt
and of the run after the guide go to OUT (web-menu.png, web-guide.png, web-run.png).

  play.py BASE_URL OUT_DIR [--size WxH] [--phone RATIO]
Every wait is bounded; exits non-zero with the reason on the first failure.
"""
import argparse, json, os, sys, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page import Browser  # noqa: E402

PLAY = 2  # StatusGame::play


def state(b):
    return json.loads(b.evaluate("JSON.stringify(window.zandeck.state())") or "null")


def fail(why):
    sys.exit("FAIL: " + why)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("base")
    ap.add_argument("out")
    ap.add_argument("--size", default="405x720")
    ap.add_argument("--phone", type=float, metavar="RATIO",
                    help="a phone's screen: that many device pixels per CSS pixel, touch, mobile layout")
    a = ap.parse_args()
    w, h = (int(v) for v in a.size.split("x"))
    os.makedirs(a.out, exist_ok=True)
    url = a.base + "/play/?--seed&7&--menu"
    with Browser(w, h, 120) as b:
        if a.phone:
            b.ws.send("Emulation.setDeviceMetricsOverride", width=w, height=h, deviceScaleFactor=a.phone, mobile=True)
            b.ws.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        begun = time.monotonic()
        b.ws.send("Page.navigate", url=url)
        b.wait_for("window.zandeck && window.zandeck.game && window.zandeck.state().frames > 0", 60,
                   "the game drew no frame")
        first = time.monotonic() - begun
        ready = b.evaluate("window.zandeck.readyMs")
        print(f"menu: first frame {first * 1000:.0f} ms after navigating (page ready at {ready:.0f} ms)")
        b.wait_for("window.zandeck.state().frames > 90", 60, "the menu stopped drawing")
        b.screenshot(os.path.join(a.out, "web-menu.png"))
        s = state(b)
        if not s["guide"]:
            fail("a new player's game does not start with the guide")

        # Tap to play: the menu's touch area covers the middle of the screen.
        b.tap(w / 2, h * 0.55)
        b.wait_for(f"window.zandeck.state().status == {PLAY}", 30, "the tap did not start a run")
        print("run: started")
        # The guide's first prompt stands until the swipe comes: the run's picture to compare
        # with the desktop's at the same point.
        b.wait_for("window.zandeck.state().frames > 0 && new Promise(r => setTimeout(() => r(true), 5000))",
                   30, "the run stopped drawing")
        b.screenshot(os.path.join(a.out, "web-guide.png"))

        # The guide's steps, each by its gesture, repeated until the guide moves on (it
        # takes a gesture only once the runner is free to move).
        cx, cy, d = w / 2, h * 0.6, min(w, h) * 0.3
        gestures = {0: (cx + d / 2, cy, cx - d / 2, cy), 1: (cx - d / 2, cy, cx + d / 2, cy),
                    2: (cx, cy + d / 2, cx, cy - d / 2), 3: (cx, cy - d / 2, cx, cy + d / 2)}
        deadline = time.monotonic() + 90
        while time.monotonic() < deadline:
            s = state(b)
            if not s["guide"]:
                break
            if s["status"] != PLAY:
                fail(f"the run left play during the guide (status {s['status']})")
            step = s["guideStep"]
            button = b.evaluate("window.zandeck.touchPointOf('ClickButton')") if step >= 5 else ""
            if step in gestures:
                b.swipe(*gestures[step])
            elif button:  # the guide's last step: the head start's button
                x, y = (float(v) for v in button.split(","))
                b.tap(x, y)
            else:
                b.tap(cx, cy)
                time.sleep(0.08)
                b.tap(cx, cy)
            time.sleep(0.6)
        else:
            fail(f"the guide did not finish (left at step {state(b)['guideStep']})")
        print(f"guide: finished by touches after {state(b)['frames']} frames")

        score0 = state(b)["score"]
        b.wait_for(f"window.zandeck.state().score > {score0} + 10", 30, "the score did not rise")
        time.sleep(1.0)
        b.screenshot(os.path.join(a.out, "web-run.png"))  # after the guide, for the eye
        s = state(b)
        print(f"run: score {score0:.0f} -> {s['score']:.0f}, coins {s['coins']}, status {s['status']}")

        # The game's requests reached the page's server through the browser's fetch.
        asked = b.evaluate("performance.getEntriesByType('resource').filter(e => e.name.endsWith('/GetMissions.php')"
                           " && e.responseStatus == 200).length")
        if not asked:
            fail("the game's missions request got no answer from the server")

        # A hidden tab stops the game and pauses the run (the browser says so with
        # visibilitychange; here the page is told it is hidden as a phone's switcher would).
        flip = ("Object.defineProperty(document, 'hidden', {value: %s, configurable: true});"
                "Object.defineProperty(document, 'visibilityState', {value: '%s', configurable: true});"
                "document.dispatchEvent(new Event('visibilitychange')); true")
        frames = state(b)["frames"]
        b.evaluate(flip % ("true", "hidden"))
        time.sleep(0.5)
        if state(b)["frames"] > frames + 2:
            fail("the game went on drawing in a hidden tab")
        b.evaluate(flip % ("false", "visible"))
        b.wait_for("window.zandeck.state().paused", 10, "coming back to the tab, the run was not paused")
        print("hidden tab: the game stopped and the run paused")

        # The guide's end was saved; the page writes /save back to IndexedDB, then loads again.
        if not b.wait_for("new Promise(r => window.zandeck.save(r))", 20, "the save was not written"):
            fail("the save was not written")
        b.ws.send("Page.navigate", url=url)
        b.wait_for("window.zandeck && window.zandeck.game && window.zandeck.state().frames > 5", 60,
                   "the reloaded page drew no frame")
        s = state(b)
        if s["guide"]:
            fail("after the reload the guide starts again: the save did not survive")
        print("reload: the finished guide was kept")


if __name__ == "__main__":
    main()
