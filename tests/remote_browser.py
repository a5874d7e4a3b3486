#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Nuribit Play Lab
"""Drives the remote's page in a real headless Chromium, as the operator's phone would: pairs with the
six-digit code, gives points, starts a race, waits for the scores, and saves.

Usage: remote_browser.py ADDRESS CODE PROFILE_DIR [SCREENSHOT_DIR]
A CODE starting with "#" is the QR code's part of the address instead: the page pairs by itself.
The phone's browser speaks Korean, or the languages PHONE_LANGUAGES names ("en-US,en"): then the page
and the program's answers must come in English.
Every wait is bounded; the script exits non-zero on the first thing that does not happen."""
import os
import sys

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

address, code, profile = sys.argv[1:4]
shots = sys.argv[4] if len(sys.argv) > 4 else None
languages = os.environ.get("PHONE_LANGUAGES", "ko-KR,ko")
english = languages.startswith("en")

options = webdriver.ChromeOptions()
options.binary_location = "/usr/bin/chromium"
for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--window-size=390,844", f"--user-data-dir={profile}"):
    options.add_argument(flag)
# The languages the browser asks for (Accept-Language), as a phone set to them would.
options.add_experimental_option("prefs", {"intl.accept_languages": languages})
# Every message of the page's console, so that an error or a refusal by the page's own security policy
# fails the run.
options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
# Headless Chromium does not give the page the window size asked for: a phone's screen is set as the
# page sees it, so the page is tried at a phone's width.
driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                       {"width": 390, "height": 844, "deviceScaleFactor": 2, "mobile": True})
driver.set_page_load_timeout(20)
wait = WebDriverWait(driver, 20, poll_frequency=0.05)


def step(text):
    print("--", text, flush=True)


def text_of(element_id):
    return driver.find_element(By.ID, element_id).text


def console_clean(when):
    """Fails on any error the page's console logged since the last look: a script error, a resource
    refused by the content security policy, a failed request of the page's own."""
    problems = [entry for entry in driver.get_log("browser")
                if entry["level"] in ("SEVERE", "WARNING") or "Content Security Policy" in entry["message"]]
    # A refused request is the page's answer when the program says no (a wrong code, bad points): the
    # console notes the status of such a fetch, which is not a fault of the page.
    problems = [p for p in problems if not (p["source"] == "network" and
                                            any(f" {status} " in p["message"] for status in ("400", "403")))]
    assert not problems, f"{when}: the console says {problems}"


def shot(name):
    if shots:
        driver.save_screenshot(f"{shots}/{name}.png")


try:
    if code.startswith("#"):
        step("pair with the QR code's address: no typing, and the secret leaves the address bar")
        driver.get(address + code)
        wait.until(lambda d: d.find_element(By.ID, "board").is_displayed())
        wait.until(lambda d: [e.text for e in d.find_elements(By.CSS_SELECTOR, "#teams li .score")] ==
                   ["0", "510", "112"])
        assert "#" not in driver.current_url, driver.current_url
        if english:
            # The page's own words from its table, the program's answer made in English.
            assert driver.execute_script("return document.documentElement.lang") == "en"
            assert driver.title == "Scoreboard remote", driver.title
            assert text_of("undo") == "Undo" and text_of("start") == "Start", (text_of("undo"), text_of("start"))
            assert text_of("message") == "Connected.", text_of("message")
            gives = [e.text for e in driver.find_elements(By.CSS_SELECTOR, "#teams li button.add")]
            assert gives == ["Give"] * 3, gives
            shot("phone-english")
        console_clean("after pairing by the QR code")
        step("done")
        sys.exit(0)

    step("open the page")
    driver.get(address)
    wait.until(lambda d: d.find_element(By.ID, "pairing").is_displayed())
    console_clean("after loading the page")
    shot("phone-pairing")

    step("a wrong code is refused in Korean")
    wrong = "000000" if code != "000000" else "111111"
    driver.find_element(By.ID, "code").send_keys(wrong)
    driver.find_element(By.ID, "pair").click()
    wait.until(lambda d: "틀리면" in text_of("message"))

    step("pair with the code")
    box = driver.find_element(By.ID, "code")
    box.clear()
    box.send_keys(code)
    driver.find_element(By.ID, "pair").click()
    wait.until(lambda d: d.find_element(By.ID, "board").is_displayed())
    wait.until(lambda d: len(d.find_elements(By.CSS_SELECTOR, "#teams li")) == 3)
    wait.until(lambda d: text_of("status") == "최대점수 500")
    rows = driver.find_elements(By.CSS_SELECTOR, "#teams li")
    # The row colours are the board's, sent by the program.
    colours = [driver.execute_script("return arguments[0].style.getPropertyValue('--row')", r) for r in rows]
    assert colours == ["#ffc080", "#80ff80", "#ffff80"], colours

    step("give points")
    rows = driver.find_elements(By.CSS_SELECTOR, "#teams li")
    rows[1].find_element(By.TAG_NAME, "input").send_keys("30")
    rows[1].find_element(By.CSS_SELECTOR, "button.add").click()
    wait.until(lambda d: d.find_elements(By.CSS_SELECTOR, "#teams li .pending")[1].text == "+30")
    rows[2].find_element(By.TAG_NAME, "input").send_keys("abc")
    rows[2].find_element(By.CSS_SELECTOR, "button.add").click()
    wait.until(lambda d: "숫자가 아닙니다" in text_of("message"))
    rows[2].find_element(By.TAG_NAME, "input").clear()
    rows[2].find_element(By.TAG_NAME, "input").send_keys("12.5")
    rows[2].find_element(By.CSS_SELECTOR, "button.add").click()
    wait.until(lambda d: d.find_elements(By.CSS_SELECTOR, "#teams li .pending")[2].text == "+12")
    wait.until(lambda d: text_of("status") == "최대점수 610")
    shot("phone-board")

    step("start the race: the page shows it and its buttons wait")
    driver.find_element(By.ID, "start").click()
    wait.until(lambda d: "경주 중" in text_of("status"))
    assert not driver.find_element(By.ID, "start").is_enabled(), "start must wait during the race"
    shot("phone-racing")
    wait.until(lambda d: text_of("status") == "최대점수 610")
    scores = [e.text for e in driver.find_elements(By.CSS_SELECTOR, "#teams li .score")]
    assert scores == ["0", "510", "112"], scores

    step("save")
    driver.find_element(By.ID, "save").click()
    wait.until(lambda d: "저장했습니다" in text_of("message"))
    shot("phone-saved")

    step("the quiz's part: a length of 10 seconds, the timer started on the phone and stopped")
    def press(element_id):
        element = driver.find_element(By.ID, element_id)
        driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", element)
        element.click()
    driver.find_element(By.ID, "quiz-length").clear()
    driver.find_element(By.ID, "quiz-length").send_keys("10")
    driver.find_element(By.ID, "quiz-length").submit()
    wait.until(lambda d: text_of("message") == "타이머 길이: 10초")
    press("quiz-timer")
    wait.until(lambda d: text_of("quiz-seconds") in ("10초", "9초"))
    shot("phone-quiz")
    press("quiz-timer-stop")
    wait.until(lambda d: text_of("quiz-seconds") == "꺼짐 · 10초")

    step("the evening's awards, newest first; take back the last one, raced already")
    awards = [e.text for e in driver.find_elements(By.CSS_SELECTOR, "#awards li")]
    assert len(awards) == 2 and "사랑 +12" in awards[0] and "소망 +30" in awards[1], awards
    driver.find_element(By.ID, "undo").click()
    wait.until(lambda d: text_of("message").startswith("취소: 사랑 +12점 ("))
    wait.until(lambda d: "taken-back" in d.find_elements(By.CSS_SELECTOR, "#awards li")[0].get_attribute("class"))
    wait.until(lambda d: d.find_elements(By.CSS_SELECTOR, "#teams li .pending")[2].text == "-12")
    shot("phone-taken-back")
    console_clean("at the end")
    step("done")
finally:
    driver.quit()
