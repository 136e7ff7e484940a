#!/usr/bin/env bash
# Runs both README commands on a brand-new minimal Debian 12, as a newcomer
# would meet them: a debootstrap system with nothing but the base, a clone of
# this repository's HEAD, and an empty environment. The test command runs in
# the form CI runs (./tovarin test --tam: the suite, then the suite under the
# sanitizers), so the sanitizer build is tried on a fresh machine too. Too
# slow for every CI run (about 1 GB of packages and a build from nothing);
# run it before a release.
#
#   sudo scripts/temiz-makine.sh [DIR]     (default: a new folder under /var/tmp)
#
# Needs root and debootstrap on the host. Leaves the system in DIR for a look
# afterwards; the logs and the demo's screenshot are printed at the end.
set -euo pipefail

KOK="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
hata() { printf 'temiz-makine: %s\n' "$*" >&2; exit 1; }
bilgi() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }
trap 'durum=$?; printf "temiz-makine: stopped: \"%s\" failed with status %d (line %d)\n" "$BASH_COMMAND" "$durum" "$LINENO" >&2' ERR

[ "$(id -u)" -eq 0 ] || hata "run as root (debootstrap and chroot need it)."
command -v debootstrap >/dev/null || hata "debootstrap is not installed (apt-get install debootstrap)."

HEDEF="${1:-$(mktemp -d /var/tmp/tovarin-temiz.XXXXXX)}"
mkdir -p "$HEDEF"
HEDEF="$(cd "$HEDEF" && pwd)"
KAYIT="$HEDEF.kayit"
mkdir -p "$KAYIT"

# The archive apt is configured with on this host (deb822 or one-line form).
ayna() {
    local u
    u="$(grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{print $2}' | grep -v security | head -n1 || true)"
    [ -n "$u" ] || u="$(grep -hs '^deb ' /etc/apt/sources.list | awk '{print $2}' | grep -v security | head -n1 || true)"
    echo "${u:-http://deb.debian.org/debian}"
}

if [ ! -x "$HEDEF/bin/bash" ]; then
    bilgi "debootstrap --variant=minbase bookworm into $HEDEF"
    debootstrap --variant=minbase bookworm "$HEDEF" "$(ayna)" >"$KAYIT/debootstrap.log" 2>&1 \
        || hata "debootstrap failed; see $KAYIT/debootstrap.log"
fi

bagla() {
    for d in proc sys dev dev/pts; do
        mountpoint -q "$HEDEF/$d" || mount --bind "/$d" "$HEDEF/$d"
    done
}
coz() {
    for d in dev/pts dev sys proc; do
        mountpoint -q "$HEDEF/$d" && umount -l "$HEDEF/$d" || true
    done
}
trap coz EXIT
bagla
cp -L /etc/resolv.conf "$HEDEF/etc/resolv.conf"

bilgi "Cloning the committed tree into /root/tovarin"
rm -rf "$HEDEF/root/tovarin"
git clone -q --no-local "$KOK" "$HEDEF/root/tovarin"

# A command inside the fresh system, with nothing of this shell's environment.
icinde() {
    chroot "$HEDEF" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c "cd /root/tovarin && $1"
}

bilgi "./tovarin test --tam (log: $KAYIT/test.log)"
b=$SECONDS
icinde "./tovarin test --tam" >"$KAYIT/test.log" 2>&1 \
    || hata "./tovarin test --tam failed after $((SECONDS - b)) s; see $KAYIT/test.log"
test_s=$((SECONDS - b))

# The demo under a virtual display, as the README says for a machine without
# a desktop: started, given time to sign in, photographed, then stopped.
bilgi "xvfb-run ./tovarin demo (log: $KAYIT/demo.log)"
b=$SECONDS
icinde "xvfb-run -a -s '-screen 0 1280x760x24' bash -c '
    ./tovarin demo & demo=\$!
    sleep \${TOVARIN_DEMO_BEKLE:-40}
    if ! kill -0 \$demo 2>/dev/null; then wait \$demo; echo \"the demo exited early with status \$?\"; exit 1; fi
    import -window root /root/demo.png
    for p in /proc/[0-9]*; do
        [ \"\$(cat \$p/comm 2>/dev/null)\" = Tovarin_TV ] && kill -TERM \${p#/proc/}
    done
    wait \$demo || true'" >"$KAYIT/demo.log" 2>&1 || hata "./tovarin demo failed; see $KAYIT/demo.log"
demo_s=$((SECONDS - b))
cp "$HEDEF/root/demo.png" "$KAYIT/demo.png"

# The Debian package as a user gets it: built with CPack from the tree the
# test built, installed with apt (which pulls the dependencies dpkg-shlibdeps
# found), then the installed program started against a local operator of its
# own and photographed.
bilgi "cpack, apt-get install the .deb, start /usr/bin/Tovarin_TV (log: $KAYIT/paket.log)"
icinde "rm -rf /root/paket && mkdir -p /root/paket && cd build && cpack -B /root/paket \
        && apt-get install -y /root/paket/tovarin-tv_*.deb \
        && xvfb-run -a -s '-screen 0 1280x760x24' bash -c '
    cikti=\$(mktemp)
    ./sunucu/tovarin_operator --demo --port 0 >\$cikti 2>/dev/null & operator=\$!
    for _ in \$(seq 1 100); do grep -q ^HAZIR \$cikti && break; sleep 0.1; done
    panel=\$(sed -n \"s/^PANEL //p\" \$cikti)
    [ -n \"\$panel\" ] || { echo \"the local operator did not start\"; exit 1; }
    ZELVOR_PANEL=\$panel /usr/bin/Tovarin_TV & tv=\$!
    sleep \${TOVARIN_DEMO_BEKLE:-40}
    if ! kill -0 \$tv 2>/dev/null; then wait \$tv; echo \"the installed program exited early with status \$?\"; exit 1; fi
    import -window root /root/kurulu.png
    kill -TERM \$tv \$operator; wait \$tv || true'" >"$KAYIT/paket.log" 2>&1 \
    || hata "the Debian package did not build, install or start; see $KAYIT/paket.log"
cp "$HEDEF/root/kurulu.png" "$KAYIT/kurulu.png"

echo "fresh system: $HEDEF"
echo "./tovarin test --tam: passed in $test_s s (the suite, then the suite under the sanitizers)"
echo "./tovarin demo: ran for $demo_s s; screenshot $KAYIT/demo.png"
echo "Debian package: $(cd "$HEDEF/root/paket" && ls tovarin-tv_*.deb) installed and started; screenshot $KAYIT/kurulu.png"
grep -E '^(==> Installing|[0-9]+% tests passed|Total Test time)' "$KAYIT/test.log" || true
