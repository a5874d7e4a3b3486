#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Nuribit Play Lab
"""Opens the audience view in a real headless Chromium, as a phone in the hall and a TV would, and the
overlay as a stream's browser source would: the board's teams and bars, the race as it runs, nothing of
the pending points before the race shows them (in the page or in any message it was sent, read from the
browser's own network log), the message when the program is gone and the page back by itself.

Usage: audience_browser.py ADDRESS PROFILE_DIR SIGNALS_DIR
The board's side (test_audience_browser) watches SIGNALS_DIR: the script writes "race" when the board may
start its race and "drop" when the program should vanish for a moment, and leaves its screenshots there.
Every wait is bounded; the script exits non-zero on the first thing that does not happen."""
import json
import os
import sys

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

address, profile, signals = sys.argv[1:4]
secret = {77, 197}  # the pending points and their sum with the score, 120 + 77

options = webdriver.ChromeOptions()
options.binary_location = "/usr/bin/chromium"
for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             f"--user-data-dir={profile}"):
    options.add_argument(flag)
# The console, so that an error or a refusal by the page's security policy fails the run; the network log,
# where every message the page was sent can be read.
options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
driver.set_page_load_timeout(20)
wait = WebDriverWait(driver, 20, poll_frequency=0.05)


def step(text):
    print("--", text, flush=True)


def screen(width, height, mobile):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile})


def signal(name):
    with open(os.path.join(signals, name), "w") as f:
        f.write(name)


def console_clean(when, program_was_gone=False):
    problems = [entry for entry in driver.get_log("browser")
                if entry["level"] in ("SEVERE", "WARNING") or "Content Security Policy" in entry["message"]]
    # While the program was gone, the page's tries to reach it were refused: that is no fault of the page.
    if program_was_gone:
        problems = [p for p in problems if "ERR_CONNECTION_REFUSED" not in p["message"]]
    assert not problems, f"{when}: the console says {problems}"


def frames_received():
    """Every WebSocket message the page was sent since the last look, from the browser's network log."""
    frames = []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.webSocketFrameReceived":
            frames.append(message["params"]["response"]["payloadData"])
    return frames


def numbers_in(value):
    if isinstance(value, bool):
        return []
    if isinstance(value, (int, float)):
        return [value]
    if isinstance(value, str):
        try:
            return [float(value)]
        except ValueError:
            return []
    if isinstance(value, list):
        return [n for v in value for n in numbers_in(v)]
    if isinstance(value, dict):
        return [n for v in value.values() for n in numbers_in(v)]
    return []


def keeps_the_secret(frames, when):
    for frame in frames:
        view = json.loads(frame)
        assert "pending" not in frame, f"{when}: a message names pending points: {frame}"
        found = secret.intersection(numbers_in(view))
        assert not found, f"{when}: a message holds {found}: {frame}"
    text = driver.find_element(By.TAG_NAME, "body").text
    assert not any(str(n) in text for n in secret), f"{when}: the page shows {text!r}"


def shown():
    return [e.text for e in driver.find_elements(By.CSS_SELECTOR, "#teams .number")]


def bar_share(row):
    return driver.execute_script(
        "const li = document.querySelectorAll('#teams .team')[arguments[0]];"
        "return li.querySelector('.bar').getBoundingClientRect().width /"
        "       li.querySelector('.track').getBoundingClientRect().width;", row)


def pictures():
    """Per row: whether its team's picture shows, loaded, square, no taller than its bar and at least half
    as tall."""
    return driver.execute_script(
        "return [...document.querySelectorAll('#teams .team')].map((li) => {"
        "  const p = li.querySelector('.picture'), box = p.getBoundingClientRect();"
        "  const track = li.querySelector('.track').getBoundingClientRect();"
        "  return !p.hidden && p.complete && p.naturalWidth > 0 && Math.abs(box.width - box.height) < 1 &&"
        "         box.height >= track.height * 0.5 && box.height <= track.height * 1.05; })")


try:
    step("a phone held upright: every team with its name, colour and bar")
    screen(390, 844, True)
    driver.get(address)
    wait.until(lambda d: shown() == ["120", "0", "40"])
    names = [e.text for e in driver.find_elements(By.CSS_SELECTOR, "#teams .name")]
    assert names == ["믿음", "소망", "사랑"], names
    assert driver.find_element(By.ID, "max").text == "최대점수 500"
    # Upright: each name above its bar.
    first = driver.find_elements(By.CSS_SELECTOR, "#teams .team")[0]
    name_box = first.find_element(By.CLASS_NAME, "name").rect
    track_box = first.find_element(By.CLASS_NAME, "track").rect
    assert track_box["y"] >= name_box["y"] + name_box["height"] - 1, (name_box, track_box)
    assert abs(bar_share(0) - 120 / 500) < 0.02, bar_share(0)
    wait.until(lambda d: pictures() == [False, True, False])
    driver.save_screenshot(os.path.join(signals, "audience-phone.png"))
    console_clean("on the phone")
    step("77 pending for 믿음: nowhere in the page or in what it was sent")
    keeps_the_secret(frames_received(), "before the race")

    step("the race: the bars grow as on the board, and 197 stands at the end")
    signal("race")
    wait.until(lambda d: shown()[0] not in ("120", "197"))
    wait.until(lambda d: shown()[0] == "197")
    assert abs(bar_share(0) - 197 / 500) < 0.02, bar_share(0)
    assert "197" in driver.find_element(By.TAG_NAME, "body").text

    step("a TV: the names beside their bars")
    screen(1920, 1080, False)
    first = driver.find_elements(By.CSS_SELECTOR, "#teams .team")[0]
    name_box = first.find_element(By.CLASS_NAME, "name").rect
    track_box = first.find_element(By.CLASS_NAME, "track").rect
    assert track_box["x"] >= name_box["x"] + name_box["width"] - 1, (name_box, track_box)
    assert pictures() == [False, True, False], pictures()
    driver.save_screenshot(os.path.join(signals, "audience-tv.png"))
    console_clean("on the TV")

    step("the program gone for a moment: the page says so and comes back by itself")
    signal("drop")
    wait.until(lambda d: d.find_element(By.ID, "status").text == "연결이 끊겼습니다 — 다시 연결하는 중")
    wait.until(lambda d: d.find_element(By.ID, "status").text == "")
    assert shown() == ["197", "0", "40"], shown()
    console_clean("back after the program was gone", program_was_gone=True)

    step("the overlay: the bars alone on nothing, filling a full-HD source and a lower third")
    driver.execute_cdp_cmd("Emulation.setDefaultBackgroundColorOverride",
                           {"color": {"r": 0, "g": 0, "b": 0, "a": 0}})
    for width, height, name in ((1920, 1080, "overlay-full.png"), (1920, 360, "overlay-third.png")):
        screen(width, height, False)
        driver.get(address + "overlay")
        wait.until(lambda d: shown() == ["197", "0", "40"])
        wait.until(lambda d: pictures() == [False, True, False])
        scrolls = driver.execute_script("return [document.documentElement.scrollHeight, innerHeight,"
                                        " document.documentElement.scrollWidth, innerWidth]")
        assert scrolls[0] <= scrolls[1] and scrolls[2] <= scrolls[3], scrolls
        driver.save_screenshot(os.path.join(signals, name))
    driver.get(address + "overlay?bg=00ff00")
    wait.until(lambda d: shown() == ["197", "0", "40"])
    driver.save_screenshot(os.path.join(signals, "overlay-green.png"))
    console_clean("on the overlay")
    step("done")
finally:
    driver.quit()
