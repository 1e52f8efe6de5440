"""plot_curve.py HOST OUT.png: plots Vell's response to an impulse, as measured through the offline host."""

import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import numpy as np
from matplotlib.figure import Figure
from matplotlib.style import use

RATE = 48000
LENGTH = 10 * RATE  # The lowest bands ring for seconds.
COLOURS = {100: "#f0ec7f", 50: "#b0ac27", 25: "#6f6d22"}
PANEL = "#1b1d1f"


def measure(host, grease):
    """Returns the gain in dB at each of the FFT's frequencies."""
    impulse = np.zeros(LENGTH, "<i2")
    impulse[0] = 16384

    with tempfile.TemporaryDirectory() as folder:
        source, result = Path(folder, "in.wav"), Path(folder, "out.wav")

        with wave.open(str(source), "wb") as file:
            file.setparams((1, 2, RATE, LENGTH, "NONE", ""))
            file.writeframes(impulse.tobytes())

        subprocess.run([host, source, result, "--grease", str(grease)], check=True, stdout=subprocess.DEVNULL)

        # The wave module cannot read floats, but the samples are the last thing in the file.
        response = np.frombuffer(result.read_bytes()[-4 * LENGTH :], "<f4")

    return 20 * np.log10(np.abs(np.fft.rfft(response / 0.5)))


def main(host, picture):
    use("dark_background")
    figure = Figure(figsize=(8.6, 3.4), dpi=200, layout="constrained")
    axes = figure.add_subplot(facecolor=PANEL, xscale="log", xlim=(10, 20000), xlabel="Hz", ylabel="dB")
    frequencies = np.fft.rfftfreq(LENGTH, 1 / RATE)

    for grease, colour in COLOURS.items():
        axes.plot(frequencies[1:], measure(host, grease)[1:], color=colour, zorder=grease, label=f"Grease {grease} %")

    ticks = [10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000]
    axes.set_xticks(ticks, [f"{tick // 1000}k" if tick >= 1000 else str(tick) for tick in ticks])
    axes.grid(color="#34373a", linewidth=0.6)
    axes.spines[:].set_color("#55595c")
    axes.legend(frameon=False)
    figure.savefig(picture, facecolor=PANEL, metadata={"Software": None})


if __name__ == "__main__":
    main(*sys.argv[1:])
