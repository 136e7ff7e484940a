#!/bin/sh
# Installs the build into a scratch folder and checks what a desktop and a
# user see there: the program, its library resolved beside it (not from the
# build folder), the desktop entry, the AppStream file and every icon size.
# Arguments: build folder, scratch folder, then the install layout's bin and
# library folders, data folder and the program's desktop id.
set -eu
yapi=$1 hedef=$2 bin=$3 kitaplik=$4 veri=$5 kimlik=$6
hata() { echo "kurulum: $*" >&2; exit 1; }

rm -rf "$hedef"
cmake --install "$yapi" --prefix "$hedef" >/dev/null || hata "cmake --install failed"

program=$hedef/$bin/Tovarin_TV
[ -x "$program" ] || hata "no program at $program"
[ -f "$hedef/$kitaplik/libApp.so" ] || hata "no libApp.so in $hedef/$kitaplik"
for dosya in applications/$kimlik.desktop metainfo/$kimlik.metainfo.xml icons/hicolor/scalable/apps/$kimlik.svg; do
    [ -f "$hedef/$veri/$dosya" ] || hata "missing $veri/$dosya"
done
for boyut in 16 22 24 32 48 64 128 256 512; do
    png=$hedef/$veri/icons/hicolor/${boyut}x$boyut/apps/$kimlik.png
    [ -f "$png" ] || hata "missing icon $png"
    # Bytes 16-23 of a PNG are its width and height.
    olcu=$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ' | sed 's/^ //')
    [ "$olcu" = "0 0 $((boyut / 256)) $((boyut % 256)) 0 0 $((boyut / 256)) $((boyut % 256))" ] \
        || hata "$png is not ${boyut}x$boyut ($olcu)"
done

# The library is found through the program's own RUNPATH, not the build tree's.
baglar=$(env -u LD_LIBRARY_PATH ldd "$program") || hata "ldd failed on $program"
echo "$baglar" | grep -q "not found" && hata "unresolved libraries: $(echo "$baglar" | grep 'not found')"
bulunan=$(echo "$baglar" | sed -n 's/^[[:space:]]*libApp\.so => \(.*\) (0x[0-9a-f]*)$/\1/p')
[ -n "$bulunan" ] && [ "$(readlink -f "$bulunan")" = "$(readlink -f "$hedef/$kitaplik/libApp.so")" ] \
    || hata "libApp.so not resolved inside the install: $(echo "$baglar" | grep libApp.so)"
echo "kurulum: layout and library resolution fine under $hedef"
rm -rf "$hedef"
