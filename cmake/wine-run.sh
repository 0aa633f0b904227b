#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# Runs a Windows program under Wine, headless; the cross build's CMAKE_CROSSCOMPILING_EMULATOR.
#   wine-run.sh [--wineprefix DIR] [--dll-dir DIR]... [--] PROGRAM.exe [ARGS...]
# The Wine prefix (default: $TAV_WINEPREFIX or ./wineprefix) is made on first use, with Wine's
# null display driver: Qt's event dispatcher needs a window station, and nothing may wait for a
# person (no crash dialog, no offer to install Wine's .NET or HTML engines). The --dll-dir
# directories go to WINEPATH, where Windows looks for the DLLs the program imports.
# Wine keeps the QT_ variables of the environment from Windows programs (they would be a Unix
# Qt's) unless they are named WINEQT_: each is passed on as such. Qt's messages and QtTest's
# report go to the standard streams (QT_FORCE_STDERR_LOGGING) unless the caller says otherwise:
# without a console Qt for Windows sends them to the debugger, and under Wine none listens.
# One thing still waits for ever: a Qt program that finds no platform plugin shows a message box
# before it stops, and under the null driver no one closes it. Callers set a time limit (every
# test has a TIMEOUT).
set -euo pipefail

wineprefix="${TAV_WINEPREFIX:-}"
dll_dirs=()
while [ $# -gt 0 ]; do
    case "$1" in
    --wineprefix)
        [ -n "${TAV_WINEPREFIX:-}" ] || wineprefix="$2"
        shift 2
        ;;
    --dll-dir)
        dll_dirs+=("$2")
        shift 2
        ;;
    --)
        shift
        break
        ;;
    *) break ;;
    esac
done
if [ $# -eq 0 ]; then
    echo "usage: wine-run.sh [--wineprefix DIR] [--dll-dir DIR]... [--] PROGRAM [ARGS...]" >&2
    exit 2
fi

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
[ -x "$wine" ] || wine="$(command -v wine64 || command -v wine)"
[ -x "$wineserver" ] || wineserver="$(command -v wineserver)"

windows_path() { # a Unix path as Wine's drive Z: shows it
    local path
    path="$(cd "$1" 2>/dev/null && pwd || echo "$1")"
    printf 'Z:%s' "${path//\//\\}"
}

export WINEPREFIX="$(mkdir -p "${wineprefix:-wineprefix}" && cd "${wineprefix:-wineprefix}" && pwd)"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml=;${WINEDLLOVERRIDES:-}"
winepath=""
for dir in "${dll_dirs[@]}"; do
    winepath+="$(windows_path "$dir");"
done
export WINEPATH="$winepath${WINEPATH:-}"

export QT_FORCE_STDERR_LOGGING="${QT_FORCE_STDERR_LOGGING-1}"
while IFS= read -r -d '' entry; do
    name="${entry%%=*}"
    case "$name" in
    QT_*) export "WINE$name=${entry#*=}" ;;
    esac
done < <(env -0)

set_up_prefix() { # what Wine says goes to $WINEPREFIX.setup.log
    "$wine" wineboot --init &&
        "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f &&
        "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f &&
        "$wineserver" -w
}

# One set-up per prefix, however many tests start at once. A set-up that fails is tried once
# more, then reported: the program would otherwise fail without a word.
if [ ! -e "$WINEPREFIX/.tav-ready" ]; then
    exec 9>"$WINEPREFIX.lock"
    flock 9
    if [ ! -e "$WINEPREFIX/.tav-ready" ]; then
        if ! set_up_prefix >"$WINEPREFIX.setup.log" 2>&1; then
            "$wineserver" -k >/dev/null 2>&1 || true
            if ! set_up_prefix >>"$WINEPREFIX.setup.log" 2>&1; then
                echo "wine-run.sh: cannot set up the Wine prefix $WINEPREFIX:" >&2
                cat "$WINEPREFIX.setup.log" >&2
                exit 1
            fi
        fi
        touch "$WINEPREFIX/.tav-ready"
    fi
    flock -u 9
    exec 9>&-
fi

exec "$wine" "$@"
