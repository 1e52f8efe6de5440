# Shared by the scripts in this folder and by .ci/run. Source it; it is not a command.
# shellcheck shell=bash disable=SC2034

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
offline_host=$root/build/release/Host/VellHost
standalone=$root/build/release/Vell_artefacts/Release/Standalone/Vell

# Everything that configuring and compiling needs. JUCE's package brings the X11, ALSA and FreeType headers.
build_packages=(g++ cmake ninja-build pkg-config juce-modules-source libsndfile1-dev libgtest-dev libbenchmark-dev)

# Installs whichever of the given Debian packages are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Make sure you have the equivalents of these Debian packages: $*" >&2
        return
    fi

    local package missing=() as_root=()

    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
    done

    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || as_root=(sudo)

    echo "Installing ${missing[*]}" >&2
    # One unreachable third-party source fails the update, though Debian's own lists have arrived.
    "${as_root[@]}" apt-get update -qq >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Ninja notices neither a library that has been installed since nor a change in the environment.
is_configured() {
    [[ $1/build.ninja -nt /var/lib/dpkg/status ]] &&
        grep -qx "VELL_WARNINGS_AS_ERRORS:BOOL=${VELL_WARNINGS_AS_ERRORS:-}" "$1/CMakeCache.txt"
}

# build PRESET [TARGET...]
build() (
    cd "$root"
    is_configured "build/$1" || cmake --preset "$1" || exit
    cmake --build --preset "$1" ${2:+--target} "${@:2}"
)

# Passes a build's output through. A terminal also gets each of Ninja's steps, on one line that is wiped at the end.
show_progress() {
    if [[ ! -t 2 || ${TERM:-dumb} == dumb ]]; then
        cat
        return
    fi

    local line wipe=$'\r\e[K' wrap_off=$'\e[?7l' wrap_on=$'\e[?7h'

    while IFS= read -r line; do
        printf '%s\n' "$line"
        [[ $line != \[[0-9]* ]] || printf %s "$wipe$wrap_off$line$wrap_on" >&2
    done

    printf %s "$wipe" >&2
}

# Builds release targets, and shows the build's whole output only if it fails.
build_quietly() {
    local log
    [[ -d $root/build/release/Vell_artefacts/Release/VST3 ]] || echo "Building Vell. The first time takes a few minutes." >&2

    if ! log=$(build release "$@" 2>&1 | show_progress); then
        echo "$log" >&2
        return 1
    fi
}
