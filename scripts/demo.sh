#!/usr/bin/env bash
# Runs the TV client against the bundled local operator (open demo mode).
# Called by ./tovarin demo with the build folder; stops the operator when the
# client's window closes.
set -euo pipefail
YAPI="$1"
shift || true

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: run the demo on a desktop, or under a virtual one with: xvfb-run -a -s '-screen 0 1280x760x24' ./tovarin demo" >&2
    exit 1
fi

veri="${XDG_DATA_HOME:-$HOME/.local/share}"
mkdir -p "$veri"
cikti="$(mktemp)"
"$YAPI/sunucu/tovarin_operator" --demo --port 0 >"$cikti" 2>/dev/null &
operator=$!
trap 'kill "$operator" 2>/dev/null || true; rm -f "$cikti"' EXIT

panel=""
for _ in $(seq 1 100); do
    panel="$(sed -n 's/^PANEL //p' "$cikti")"
    if [ -n "$panel" ] && grep -q '^HAZIR' "$cikti"; then
        break
    fi
    sleep 0.1
done
if [ -z "$panel" ]; then
    echo "The local operator did not start." >&2
    exit 1
fi

echo "Local operator at $panel; starting Tovarin TV." >&2
ZELVOR_PANEL="$panel" "$YAPI/Tovarin_TV" "$@"
