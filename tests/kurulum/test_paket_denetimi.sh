#!/usr/bin/env bash
# The package check of ./tovarin against stub dpkg-query, apt-get, id and
# sudo: what it installs, with what, and that it never stops without a line
# that says why.
#   test_paket_denetimi.sh <repository root>
set -uo pipefail

KAYNAK="$1"
GECICI="$(mktemp -d)"
trap 'rm -rf "$GECICI"' EXIT
basarisiz=0

# The stubs: dpkg-query knows the packages of KURULU (installed) and BILINEN
# (known, not installed) and, as the real one, exits 1 when it has never heard
# of a name. apt-get and sudo write what they were asked to do to CAGRILAR.
mkdir -p "$GECICI/taslak" "$GECICI/arac"
cat >"$GECICI/taslak/dpkg-query" <<'SON'
#!/bin/bash
shift 2 # -W -f=...
durum=0
for p in "$@"; do
    if grep -qxF "$p" <<<"${KURULU// /$'\n'}"; then echo "$p installed"
    elif grep -qxF "$p" <<<"${BILINEN// /$'\n'}"; then echo "$p not-installed"
    else echo "dpkg-query: no packages found matching $p" >&2; durum=1
    fi
done
exit $durum
SON
cat >"$GECICI/taslak/apt-get" <<'SON'
#!/bin/bash
echo "apt-get $*" >>"$CAGRILAR"
[ "${APT_BOZUK:-}" = "$1" ] && exit 100
exit 0
SON
cat >"$GECICI/taslak/id" <<'SON'
#!/bin/bash
echo "${KULLANICI:-0}"
SON
cat >"$GECICI/sudo" <<'SON'
#!/bin/bash
echo "sudo $1" >>"$CAGRILAR"
exec "$@"
SON
chmod +x "$GECICI/taslak/"* "$GECICI/sudo"
# Only the ordinary tools the script uses; no real dpkg, apt or sudo.
for a in bash env grep tr sed awk dirname cat; do
    ln -s "$(command -v "$a")" "$GECICI/arac/$a"
done

printf '# a comment line\nalfa beta\n\tgama  delta\n' >"$GECICI/liste.txt"

# One case: the stubs' state, then what must have happened.
#   ad, KURULU, BILINEN, KULLANICI, sudo var mi, APT_BOZUK,
#   beklenen cikis kodu, beklenen cagrilar (| ayrili), hata satirinda aranan
durum() {
    local ad="$1" kurulu="$2" bilinen="$3" kullanici="$4" sudo_var="$5" apt_bozuk="$6"
    local kod="$7" cagrilar="$8" aranan="$9"
    local yol="$GECICI/taslak:$GECICI/arac"
    if [ "$sudo_var" = evet ]; then
        mkdir -p "$GECICI/sudolu"; ln -sf "$GECICI/sudo" "$GECICI/sudolu/sudo"; yol="$GECICI/sudolu:$yol"
    fi
    : >"$GECICI/cagrilar"
    local hata gercek
    hata="$(env -i PATH="$yol" HOME="$GECICI" KURULU="$kurulu" BILINEN="$bilinen" KULLANICI="$kullanici" \
        APT_BOZUK="$apt_bozuk" CAGRILAR="$GECICI/cagrilar" KAYNAK="$KAYNAK" LISTE="$GECICI/liste.txt" \
        bash -c 'source "$KAYNAK/tovarin"; PAKETLER="$LISTE"; kur' 2>&1 >/dev/null)"
    gercek=$?
    local cagri
    cagri="$(sed 's/ -q\b//g; s/ -y\b//g; s/ --no-install-recommends\b//g' "$GECICI/cagrilar" | paste -sd'|' -)"
    if [ "$gercek" != "$kod" ] || [ "$cagri" != "$cagrilar" ] || { [ -n "$aranan" ] && ! grep -qF -- "$aranan" <<<"$hata"; } \
        || { [ "$kod" != 0 ] && [ -z "$hata" ]; }; then
        echo "FAIL $ad: exit $gercek (want $kod)"
        echo "     calls: '$cagri'"
        echo "     want:  '$cagrilar'"
        echo "     stderr: $hata"
        basarisiz=$((basarisiz + 1))
    else
        echo "PASS $ad"
    fi
}

durum "none missing" "alfa beta gama delta" "" 0 hayir "" \
    0 "" ""
durum "some missing, root" "alfa gama" "beta delta" 0 hayir "" \
    0 "apt-get update|apt-get install beta delta" "Installing 2 Debian packages: beta delta"
durum "some unknown to dpkg (a fresh system)" "alfa" "" 0 hayir "" \
    0 "apt-get update|apt-get install beta gama delta" "Installing 3 Debian packages"
durum "missing, no root, no sudo" "alfa beta" "" 1000 hayir "" \
    1 "" "installing them needs root (or sudo): gama delta"
durum "missing, no root, sudo" "alfa beta gama" "" 1000 evet "" \
    0 "sudo apt-get|apt-get update|sudo apt-get|apt-get install delta" ""
durum "apt-get install fails" "" "" 0 hayir install \
    1 "apt-get update|apt-get install alfa beta gama delta" "apt-get could not install: alfa beta gama delta"
durum "apt-get update fails" "" "" 0 hayir update \
    1 "apt-get update" "apt-get update failed"

[ "$basarisiz" -eq 0 ] && echo "7 passed, 0 failed" || { echo "$((7 - basarisiz)) passed, $basarisiz failed"; exit 1; }
