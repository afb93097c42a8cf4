#!/usr/bin/env python3
"""Opens a page in headless Chromium and talks to it over the DevTools protocol: waits until
the page's hook (window.zandeck) says main has ended, across the page's own reloads, and prints
its log. Bounded in time at every step; standard library only (a small WebSocket client).

  page.py URL [--seconds S] [--screenshot FILE] [--size WxH]

Browser is also the other scripts' way in (tests/web/play.py: the game driven by touches).
"""
import argparse, base64, json, os, shutil, signal, socket, struct, subprocess, sys, tempfile, time, urllib.request


class Socket:
    def __init__(self, url, timeout):
        host, _, path = url[len("ws://"):].partition("/")
        name, _, port = host.partition(":")
        self.s = socket.create_connection((name, int(port)), timeout=timeout)
        key = base64.b64encode(os.urandom(16)).decode()
        self.s.sendall((f"GET /{path} HTTP/1.1\r\nHost: {host}\r\nUpgrade: websocket\r\n"
                        f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                        "Sec-WebSocket-Version: 13\r\n\r\n").encode())
        head = b""
        while b"\r\n\r\n" not in head:
            chunk = self.s.recv(1)
            if not chunk:
                raise RuntimeError("the browser closed the connection")
            head += chunk
        if b" 101 " not in head.split(b"\r\n")[0]:
            raise RuntimeError("no WebSocket: " + head.decode(errors="replace"))
        self.next_id = 0

    def _read(self, n):
        data = b""
        while len(data) < n:
            chunk = self.s.recv(n - len(data))
            if not chunk:
                raise RuntimeError("the browser closed the connection")
            data += chunk
        return data

    def send(self, method, **params):
        self.next_id += 1
        payload = json.dumps({"id": self.next_id, "method": method, "params": params}).encode()
        mask = os.urandom(4)
        n = len(payload)
        head = bytes([0x81]) + (bytes([0x80 | n]) if n < 126 else
                                bytes([0x80 | 126]) + struct.pack(">H", n) if n < 65536 else
                                bytes([0x80 | 127]) + struct.pack(">Q", n))
        self.s.sendall(head + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(payload)))
        while True:  # the answer to this call; events in between are dropped
            message = json.loads(self.receive())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})

    def receive(self):
        data = b""
        while True:
            b0, b1 = self._read(2)
            n = b1 & 0x7F
            if n == 126:
                n = struct.unpack(">H", self._read(2))[0]
            elif n == 127:
                n = struct.unpack(">Q", self._read(8))[0]
            data += self._read(n)
            if b0 & 0x80:
                return data.decode()


def evaluate(ws, expression):
    result = ws.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
    return result.get("result", {}).get("value")


class Browser:
    """Headless Chromium with one page, driven over the DevTools protocol; a context manager
    that takes the browser and its helper processes down on leaving."""

    def __init__(self, width, height, timeout):
        self.width, self.height, self.timeout = width, height, timeout

    def __enter__(self):
        self.profile = tempfile.mkdtemp(prefix="zandeck-page-")
        self.process = subprocess.Popen(
            [os.environ.get("CHROMIUM", "chromium-headless-shell"), "--no-sandbox", "--use-angle=swiftshader",
             "--enable-unsafe-swiftshader", f"--user-data-dir={self.profile}", "--remote-debugging-port=0",
             f"--window-size={self.width},{self.height}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        signal.signal(signal.SIGTERM, lambda *_: sys.exit("page.py: stopped"))
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while not os.path.exists(port_file) or not open(port_file).read().strip():
            if time.monotonic() > deadline or self.process.poll() is not None:
                self.__exit__()
                sys.exit("page.py: the browser did not start")
            time.sleep(0.05)
        port = open(port_file).read().split()[0]
        pages = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json", timeout=10))
        target = next(p for p in pages if p.get("type") == "page")
        self.ws = Socket(target["webSocketDebuggerUrl"], timeout=self.timeout)
        return self

    def __exit__(self, *_):
        os.killpg(self.process.pid, signal.SIGTERM)
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGKILL)
        shutil.rmtree(self.profile, ignore_errors=True)

    def evaluate(self, expression):
        return evaluate(self.ws, expression)

    def wait_for(self, expression, seconds, what):
        """The expression's value once it is truthy; exits with `what` after `seconds`."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            value = self.evaluate(expression)
            if value:
                return value
            time.sleep(0.1)
        sys.exit(f"page.py: {what} (not within {seconds} s)")

    def screenshot(self, path):
        shot = self.ws.send("Page.captureScreenshot", format="png")
        with open(path, "wb") as f:
            f.write(base64.b64decode(shot["data"]))

    def touch(self, kind, points):
        """kind: touchStart, touchMove, touchEnd; points: [(x, y, id)] in CSS pixels."""
        self.ws.send("Input.dispatchTouchEvent", type=kind,
                     touchPoints=[{"x": x, "y": y, "id": i} for x, y, i in points])

    def swipe(self, x0, y0, x1, y1, steps=6, step_seconds=0.016):
        self.touch("touchStart", [(x0, y0, 1)])
        for k in range(1, steps + 1):
            time.sleep(step_seconds)
            self.touch("touchMove", [(x0 + (x1 - x0) * k / steps, y0 + (y1 - y0) * k / steps, 1)])
        time.sleep(step_seconds)
        self.touch("touchEnd", [])

    def tap(self, x, y):
        self.touch("touchStart", [(x, y, 1)])
        time.sleep(0.05)
        self.touch("touchEnd", [])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("url")
    ap.add_argument("--seconds", type=float, default=120)
    ap.add_argument("--screenshot")
    ap.add_argument("--size", default="540x960")
    a = ap.parse_args()
    w, h = (int(v) for v in a.size.split("x"))
    with Browser(w, h, a.seconds) as b:
        b.ws.send("Page.navigate", url=a.url)
        # Done means main ended and the save was written; a page that reloads itself starts
        # again with done false, so the wait runs on until the last load is over.
        done = b.wait_for("window.zandeck && window.zandeck.done && !window.zandeck.reloading"
                          " ? window.zandeck.lines.join('\\n') : null", a.seconds, "the page did not finish")
        print(done)
        timing = b.evaluate("[window.zandeck.readyMs, window.zandeck.mainMs]")
        print(f"page: ready after {timing[0]:.0f} ms, main ran {timing[1]:.0f} ms", file=sys.stderr)
        if a.screenshot:
            b.screenshot(a.screenshot)


if __name__ == "__main__":
    main()
