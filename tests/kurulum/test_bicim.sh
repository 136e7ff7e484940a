#!/usr/bin/env bash
# Every C++ source follows .clang-format. The layout differs from one
# clang-format release to the next, so the check uses the one the package list
# installs; `clang-format-14 -i <file>` puts a file right.
#   test_bicim.sh <repository root>
set -euo pipefail
cd "$1"
if ! command -v clang-format-14 >/dev/null; then
    echo "clang-format-14 is missing: ./tovarin installs it (scripts/paketler.txt)" >&2
    exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t dosyalar < <(git ls-files '*.cpp' '*.h')
else
    mapfile -t dosyalar < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
clang-format-14 --dry-run -Werror "${dosyalar[@]}"
