"""Rasterises the card backs for the local game server, from which the game downloads them."""

import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ZOOM = 3


def main():
    folder = ROOT / "server/public/backs"
    folder.mkdir(parents=True, exist_ok=True)
    for back in (ROOT / "assets/pictures/Backs").glob("*.svg"):
        subprocess.run(["rsvg-convert", f"--zoom={ZOOM}", f"--output={folder / back.stem}.png", back], check=True)


if __name__ == "__main__":
    main()
