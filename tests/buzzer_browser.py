#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Nuribit Play Lab
"""Opens a team's buzzer in a real headless Chromium on a phone held upright, as a player would: the team's
name, colour and picture from what the program published, one round button filling the screen, a finger's press
sent the moment it touches (before it lifts) with the program's answer shown, the program's change of
state, the program gone for a moment and back, and at last the address ended: the page says so and stops
trying.

Usage: buzzer_browser.py ADDRESS PROFILE_DIR SIGNALS_DIR
The program's side (test_buzzer_browser) watches SIGNALS_DIR: the script writes "first" when the program
may tell the page it pressed first, "drop" when the program should vanish for a moment and "end" when it
should end the address. Its screenshots are left there.
Every wait is bounded; the script exits non-zero on the first thing that does not happen."""
import json
import os
import sys
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

address, profile, signals = sys.argv[1:4]

options = webdriver.ChromeOptions()
options.binary_location = "/usr/bin/chromium"
for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             f"--user-data-dir={profile}"):
    options.add_argument(flag)
# The console, so that an error or a refusal by the page's security policy fails the run; the network log,
# where the page's tries to open the push can be counted.
options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
# A phone set to Korean: the page speaks its phone's language.
options.add_experimental_option("prefs", {"intl.accept_languages": "ko-KR,ko"})
driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
driver.set_page_load_timeout(20)
wait = WebDriverWait(driver, 20, poll_frequency=0.05)


def step(text):
    print("--", text, flush=True)


def signal(name):
    with open(os.path.join(signals, name), "w") as f:
        f.write(name)


def console_clean(when, allowed=()):
    problems = [entry for entry in driver.get_log("browser")
                if entry["level"] in ("SEVERE", "WARNING") or "Content Security Policy" in entry["message"]]
    problems = [p for p in problems if not any(text in p["message"] for text in allowed)]
    assert not problems, f"{when}: the console says {problems}"


def pushes_opened():
    """How many times the page opened the push since the last look, from the browser's network log."""
    return sum(1 for entry in driver.get_log("performance")
               if json.loads(entry["message"])["message"]["method"] == "Network.webSocketCreated")


def status():
    return driver.find_element(By.ID, "status").text


def button():
    return driver.find_element(By.ID, "buzzer")


def style(name):
    return driver.execute_script("return getComputedStyle(arguments[0])[arguments[1]]", button(), name)


try:
    step("a phone held upright: the team's name and colour, one round button filling the screen")
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    driver.get(address)
    wait.until(lambda d: status() == "버저가 열렸습니다")
    assert driver.find_element(By.ID, "name").text == "소망"
    assert "open" in button().get_attribute("class").split()
    assert style("backgroundColor") == "rgb(255, 192, 128)", style("backgroundColor")
    assert style("color") == "rgb(0, 0, 0)", style("color")
    box = button().rect
    assert box["width"] >= 0.85 * 390 and abs(box["width"] - box["height"]) < 2, box
    assert style("borderTopLeftRadius") != "0px"
    # The team's picture on the button, fetched from the team's own address.
    wait.until(lambda d: d.execute_script(
        "const p = document.getElementById('picture'); return !p.hidden && p.complete && p.naturalWidth > 0"))
    picture = driver.find_element(By.ID, "picture").rect
    assert picture["width"] >= 40 and abs(picture["width"] - picture["height"]) < 2, picture
    assert box["x"] < picture["x"] and picture["x"] + picture["width"] < box["x"] + box["width"], (picture, box)
    # Nothing but the button and its line: the whole page fits the screen without scrolling.
    extent = driver.execute_script("return [document.documentElement.scrollWidth, innerWidth,"
                                   " document.documentElement.scrollHeight, innerHeight]")
    assert extent[0] <= extent[1] and extent[2] <= extent[3], extent
    assert [e.get_attribute("id") for e in driver.find_elements(By.CSS_SELECTOR, "button, a, input")] == ["buzzer"]
    driver.save_screenshot(os.path.join(signals, "buzzer-open.png"))
    console_clean("on opening")

    step("a finger on the button: the press goes before the finger lifts, and its answer shows")
    finger = ActionBuilder(driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
    finger.pointer_action.move_to(button()).pointer_down()
    finger.perform()
    wait.until(lambda d: status() == "눌렀습니다! 진행자를 보세요")
    lift = ActionBuilder(driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
    lift.pointer_action.pointer_up()
    lift.perform()
    console_clean("after the press")

    step("the program says this team was first")
    signal("first")
    wait.until(lambda d: "first" in button().get_attribute("class").split())
    wait.until(lambda d: status() == "가장 먼저 눌렀습니다")
    driver.save_screenshot(os.path.join(signals, "buzzer-first.png"))

    step("the program gone for a moment: the page says so and comes back by itself")
    signal("drop")
    wait.until(lambda d: status() == "연결이 끊겼습니다 — 다시 연결하는 중")
    wait.until(lambda d: status() == "가장 먼저 눌렀습니다")
    assert "first" in button().get_attribute("class").split()
    # While the program was gone, the page's tries to reach it were refused: no fault of the page.
    console_clean("back after the program was gone", allowed=("ERR_CONNECTION_REFUSED",))

    step("the address ended: the page says so and stops trying")
    pushes_opened()
    signal("end")
    wait.until(lambda d: status() == "이 버저 주소는 더 쓸 수 없습니다. 진행자에게 새 QR 코드를 받으세요.")
    assert button().get_attribute("disabled") is not None
    driver.save_screenshot(os.path.join(signals, "buzzer-ended.png"))
    # Nothing to wait for here but the absence of a try: a page that went on trying would have tried
    # twice in this time (after one second, then two).
    time.sleep(3)
    assert pushes_opened() == 0, "the page tried again after its address ended"
    console_clean("after the address ended")
    step("done")
finally:
    driver.quit()
