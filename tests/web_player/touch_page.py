#!/usr/bin/env python3
"""Drives a page in headless Chromium through the DevTools protocol with touch emulation on.

usage: touch_page.py ADDRESS STEP...

Steps, run in order once the page has loaded:
  press:SELECTOR      a touch starts at the centre of the element
  release:SELECTOR    that touch ends
  touch:X,Y           a touch starts at the canvas's pixel X,Y
  lift:X,Y            that touch ends
  mousedown:X,Y       the mouse's left button goes down at the canvas's pixel X,Y
  mouseup:X,Y         and comes up there
  width:PIXELS        the screen becomes that wide, as a phone's is
  wait:SECONDS        lets the page run
  shot:PATH           a PNG of the canvas as the page shows it
  count:SELECTOR      prints how many elements match, as "count SELECTOR N"
  key:CODE            a key with that virtual-key code is pressed and released
Exit status 0 when every step was done, 1 (with the reason on standard error) otherwise.
"""
import base64
import json
import os
import subprocess
import sys
import tempfile
import time


class Browser:
    def __init__(self, profile):
        to_browser_read, self.to_browser = os.pipe()
        self.from_browser, from_browser_write = os.pipe()
        command = ['chromium', '--headless', '--disable-gpu', '--use-angle=swiftshader',
                   '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required',
                   '--no-first-run', '--disable-background-networking', '--disable-component-update',
                   '--disable-sync', '--disable-quic', '--window-size=800,900', '--hide-scrollbars',
                   '--user-data-dir=' + profile, '--remote-debugging-pipe', 'about:blank']
        if os.geteuid() == 0:
            command.insert(1, '--no-sandbox')

        def pipes():  # the protocol's file descriptors 3 and 4 in the browser
            os.dup2(to_browser_read, 3)
            os.dup2(from_browser_write, 4)

        self.process = subprocess.Popen(command, preexec_fn=pipes, pass_fds=(3, 4), stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self.buffer = b''
        self.next_id = 0
        self.session = None

    def call(self, method, **params):
        self.next_id += 1
        message = {'id': self.next_id, 'method': method, 'params': params}
        if self.session:
            message['sessionId'] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b'\0')
        while True:
            reply = self.receive()
            if reply.get('id') == self.next_id:
                if 'error' in reply:
                    raise RuntimeError(method + ': ' + reply['error'].get('message', ''))
                return reply.get('result', {})

    def receive(self):
        while b'\0' not in self.buffer:
            chunk = os.read(self.from_browser, 65536)
            if not chunk:
                raise RuntimeError('the browser went away')
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b'\0', 1)
        return json.loads(message)

    def evaluate(self, expression):
        return self.call('Runtime.evaluate', expression=expression, returnByValue=True)['result'].get('value')

    def close(self):
        try:
            self.session = None
            self.call('Browser.close')
        except RuntimeError:
            pass
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()


def box(browser, selector):
    found = browser.evaluate('(function () { var e = document.querySelector(%s); if (!e) return null;'
                             ' var r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()'
                             % json.dumps(selector))
    if found is None:
        raise RuntimeError('no element ' + selector)
    return found


def centre(browser, selector):
    left, top, width, height = box(browser, selector)
    return [left + width / 2, top + height / 2]


CANVAS_WIDTH = 800


def canvas_point(browser, value):
    """The page's point over the canvas's pixel "X,Y", however the page shows the canvas."""
    left, top, width, _ = box(browser, '#canvas')
    x, y = (float(v) * width / CANVAS_WIDTH for v in value.split(','))
    return [left + x, top + y]


def touch(browser, kind, point):
    points = [{'x': point[0], 'y': point[1], 'id': 1}] if kind != 'touchEnd' else []
    browser.call('Input.dispatchTouchEvent', type=kind, touchPoints=points)


def run(address, steps):
    with tempfile.TemporaryDirectory() as profile:
        browser = Browser(profile)
        try:
            page = next(t for t in browser.call('Target.getTargets')['targetInfos'] if t['type'] == 'page')
            browser.session = browser.call('Target.attachToTarget', targetId=page['targetId'], flatten=True)['sessionId']
            browser.call('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
            browser.call('Page.navigate', url=address)
            for _ in range(200):
                if browser.evaluate('document.readyState') == 'complete':
                    break
                time.sleep(0.05)
            for step in steps:
                action, _, value = step.partition(':')
                if action == 'press':
                    touch(browser, 'touchStart', centre(browser, value))
                elif action == 'release':
                    touch(browser, 'touchEnd', centre(browser, value))
                elif action in ('touch', 'lift'):
                    touch(browser, 'touchStart' if action == 'touch' else 'touchEnd', canvas_point(browser, value))
                elif action in ('mousedown', 'mouseup'):
                    x, y = canvas_point(browser, value)
                    for kind in ('mouseMoved', 'mousePressed' if action == 'mousedown' else 'mouseReleased'):
                        browser.call('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left', clickCount=1)
                elif action == 'width':
                    browser.call('Emulation.setDeviceMetricsOverride', width=int(value), height=900,
                                 deviceScaleFactor=1, mobile=True)
                elif action == 'wait':
                    time.sleep(float(value))
                elif action == 'shot':
                    left, top, width, height = box(browser, '#canvas')
                    clip = {'x': left, 'y': top, 'width': width, 'height': height, 'scale': CANVAS_WIDTH / width}
                    picture = browser.call('Page.captureScreenshot', format='png', clip=clip)['data']
                    with open(value, 'wb') as file:
                        file.write(base64.b64decode(picture))
                elif action == 'key':
                    for kind in ('rawKeyDown', 'keyUp'):
                        browser.call('Input.dispatchKeyEvent', type=kind, windowsVirtualKeyCode=int(value),
                                     nativeVirtualKeyCode=int(value))
                elif action == 'count':
                    count = browser.evaluate('document.querySelectorAll(%s).length' % json.dumps(value))
                    print('count', value, count, flush=True)
                else:
                    raise RuntimeError('unknown step ' + step)
        finally:
            browser.close()


if __name__ == '__main__':
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    try:
        run(sys.argv[1], sys.argv[2:])
    except (RuntimeError, StopIteration, OSError, ValueError) as error:
        sys.exit('touch_page.py: ' + str(error))
