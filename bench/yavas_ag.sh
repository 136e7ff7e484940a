#!/bin/sh
# bench_uygulama's sign-in through a slow link: 20 Mbit/s each way with a
# 40 ms round trip, between two network namespaces of its own (this kernel
# has no netem: a VDE switch and wirefilter carry the link). The operator,
# with its large catalogue, runs in one namespace, the program in the other;
# both on the benchmark's cores. Before the runs it fetches the big lists
# gzipped one after another (curl), the floor for fetching them in a row.
#
# Needs root and Debian's vde-switch and vde-wirefilter (only for this
# benchmark). Usage: bench/yavas_ag.sh [build folder] [runs]
# Environment: CEKIRDEKLER (default 11,12), HIZ in bytes per second (default
# 2500000), GECIKME in ms each way (default 20).
set -eu

B=$(cd "${1:-build}" && pwd)
KEZ=${2:-3}
CEKIRDEKLER=${CEKIRDEKLER:-11,12}
HIZ=${HIZ:-2500000}
GECIKME=${GECIKME:-20}
ISTEMCI=tovarin-istemci-$$
SUNUCU=tovarin-sunucu-$$
ADRES=198.18.0.2 # the benchmarking range, inside these namespaces only
PORT=8787
D=$(mktemp -d)

temizle() {
    for ns in "$SUNUCU" "$ISTEMCI"; do
        for pid in $(ip netns pids "$ns" 2>/dev/null); do
            kill "$pid" 2>/dev/null || true
        done
    done
    sleep 1
    ip netns del "$SUNUCU" 2>/dev/null || true
    ip netns del "$ISTEMCI" 2>/dev/null || true
    rm -rf "$D"
}
trap temizle EXIT INT TERM

ip netns add "$ISTEMCI"
ip netns add "$SUNUCU"
ip -n "$ISTEMCI" link set lo up
ip -n "$SUNUCU" link set lo up
ip -n "$ISTEMCI" tuntap add dev vde0 mode tap
ip -n "$SUNUCU" tuntap add dev vde0 mode tap
ip -n "$ISTEMCI" addr add 198.18.0.1/24 dev vde0
ip -n "$SUNUCU" addr add "$ADRES/24" dev vde0
ip -n "$ISTEMCI" link set vde0 up
ip -n "$SUNUCU" link set vde0 up
ip netns exec "$ISTEMCI" vde_switch --daemon --hub --tap vde0 --sock "$D/vde" </dev/null >"$D/switch.log" 2>&1
# wirefilter wants a console on its standard input.
ip netns exec "$SUNUCU" setsid -f sh -c \
    "sleep infinity | exec wirefilter -v '$D/vde:tap://vde0' -d $GECIKME -b $HIZ" </dev/null >"$D/wirefilter.log" 2>&1

ip netns exec "$SUNUCU" taskset -c "$CEKIRDEKLER" "$B/sunucu/tovarin_operator" --host "$ADRES" --port "$PORT" \
    --scale large --mode open --data "$D/veri" --media "$B/test-medya" >"$D/operator.log" 2>&1 &
i=0
until grep -q '^KATALOG' "$D/operator.log"; do
    i=$((i + 1))
    if [ "$i" -gt 600 ]; then
        echo "the operator did not build its lists" >&2
        cat "$D/operator.log" >&2
        exit 1
    fi
    sleep 0.1
done

PANEL="http://$ADRES:$PORT"
ic() { ip netns exec "$ISTEMCI" "$@"; }
giris=$(ic curl -s -d 'mac=00:00:00:00:00:01&key=k&belirtec=b' "$PANEL/api/v1/aktivasyon")
kullanici=$(echo "$giris" | sed -n 's/.*"username":"\([^"]*\)".*/\1/p')
sifre=$(echo "$giris" | sed -n 's/.*"password":"\([^"]*\)".*/\1/p')
API="$PANEL/player_api.php?username=$kullanici&password=$sifre"
echo "link: $HIZ bytes/s each way, $GECIKME ms each way"
ic curl -s -o /dev/null -w 'round trip (TCP connect): %{time_connect} s\n' "$API"
toplam=0
for eylem in get_live_categories get_live_streams get_vod_categories get_vod_streams get_series_categories get_series; do
    satir=$(ic curl -s --compressed -o /dev/null -w '%{size_download} %{time_total}' "$API&action=$eylem")
    echo "  $eylem gzipped: ${satir% *} bytes in ${satir#* } s"
    toplam=$(echo "$toplam ${satir#* }" | awk '{ print $1 + $2 }')
done
echo "the lists gzipped, one after another: $toplam s"

n=1
while [ "$n" -le "$KEZ" ]; do
    echo "run $n:"
    ic taskset -c "$CEKIRDEKLER" xvfb-run -a -s '-screen 0 1280x760x24' "$B/bench/bench_uygulama" --panel "$PANEL"
    n=$((n + 1))
done
