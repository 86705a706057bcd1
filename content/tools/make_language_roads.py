#!/usr/bin/env python3
"""Writes the road tests of the language screens (tests/roads/language-*.txt): in English, Arabic, Hebrew and
Simplified Chinese, at 1280 x 800, 2400 x 1080 and on a portrait tablet, each road reaches the first-launch
screen and the chooser by presses and leaves them by the back key."""
from pathlib import Path

ROADS = Path(__file__).resolve().parents[2] / "tests" / "roads"
LANGUAGES = {  # road name: device language, country
    "en": ("Arabic", "EG"),  # an Arabic device on which English is chosen
    "ar": ("Arabic", "EG"),
    "iw": ("Hebrew", "IL"),
    "zhsi": ("ChineseSimplified", "CN"),
}
SIZES = {"wide": "--size 2400x1080", "normal": "--size 1280x800", "tablet": "--device tablet --size 800x1280"}


def presses(lang: str, size: str) -> str:
    device, country = LANGUAGES[lang]
    lines = [
        f"# args: --device-language {device} --country {country} {SIZES[size]}",
        "# The language screens by presses: the first-launch screen and the chooser over it, then Continue.",
        "wait-screen InitialLanguageSelect",
        "wait 300",
    ]
    if lang == "en":
        lines += ["press LeftBox", "wait 20"]
    lines += ["shot first-launch", "press btnMoreLanguages", "wait-screen SelectLanguagePopup", "wait 60"]
    if lang == "en":
        lines += ["press btnEnglishLang", "wait 40"]
    lines += ["expect-screen SelectLanguagePopup", "shot chooser", "press btnContinue"]
    # The device pack arrived while the first-launch screen was shown and the language is already in force:
    # Continue closes the chooser and the onboarding follows.
    lines += ["wait-screen OnBoardingHelpPopup"]
    return "\n".join(lines) + "\n"


def download(lang: str, size: str) -> str:
    code = {"ar": "AR", "iw": "IW", "zhsi": "ZHsi"}[lang]
    return "\n".join([
        f"# args: --device-language English --country US {SIZES[size]}",
        "# The download popup, speaking the language chosen on the first-launch chooser of an English device.",
        "wait-screen SelectLanguagePopup",
        "wait 300",
        f"press {code}",
        "wait 40",
        "shot chooser",
        "press btnContinue",
        "wait-screen DownloadingLanguage 5",
        "shot downloading",
        "wait-screen OnBoardingHelpPopup",
    ]) + "\n"


def back_key(lang: str) -> str:
    device, country = LANGUAGES[lang]
    return "\n".join([
        f"# args: --device-language {device} --country {country}",
        "# The back key leaves the first-launch screen: it continues in English and the onboarding follows.",
        "wait-screen InitialLanguageSelect",
        "wait 300",
        "key Escape",
        "wait-screen OnBoardingHelpPopup",
    ]) + "\n"


def chooser_back_key(lang: str) -> str:
    device, country = LANGUAGES[lang]
    return "\n".join([
        f"# args: --device-language {device} --country {country}",
        "# The back key on the first-launch chooser continues in English.",
        "wait-screen InitialLanguageSelect",
        "wait 300",
        "press btnMoreLanguages",
        "wait-screen SelectLanguagePopup",
        "wait 90",
        "key Escape",
        "wait-screen OnBoardingHelpPopup",
    ]) + "\n"


CUTOUT = """# args: --device-language Arabic --country EG --size 2400x1080 --cutout both --cutout-depth 120
# A wide phone with a cut-out on each short side: the first-launch screen and the chooser stay clear of both.
wait-screen InitialLanguageSelect
wait 300
shot first-launch
press btnMoreLanguages
wait-screen SelectLanguagePopup
wait 90
shot chooser
key Escape
wait-screen OnBoardingHelpPopup
"""

KEYBOARD = """# args: --device chromebook --device-language Arabic --country EG
# Keyboard mode on an Arabic device: after the keyboard help the first-launch screen takes the arrows (the focus
# starts on Continue) and Return presses the focused control; the more-languages button opens the chooser, whose
# back key continues in English.
wait-screen KeyBoardIntialHelp
key Space
wait-screen InitialLanguageSelect
wait 300
key UpArrow
wait 10
shot focus-continue
key UpArrow
wait 40
key Return
wait-screen SelectLanguagePopup
wait 90
shot chooser
key Escape
wait-screen OnBoardingHelpPopup
"""


def main() -> None:
    for lang in LANGUAGES:
        for size in SIZES:
            (ROADS / f"language-{lang}-{size}.txt").write_text(presses(lang, size))
        if lang != "en":
            for size in SIZES:
                (ROADS / f"language-download-{lang}-{size}.txt").write_text(download(lang, size))
            (ROADS / f"language-back-{lang}.txt").write_text(back_key(lang))
            (ROADS / f"language-chooser-back-{lang}.txt").write_text(chooser_back_key(lang))
    (ROADS / "language-keyboard-arabic.txt").write_text(KEYBOARD)
    (ROADS / "language-cutout-arabic.txt").write_text(CUTOUT)


if __name__ == "__main__":
    main()
