#!/usr/bin/env bash
# Builds the RTF reader's fuzzer with clang and libFuzzer, and runs it for a while:
#   tests/platform/rtf/fuzz/bauen.sh [seconds]
# Crashing inputs land in the work folder (crash-*); copy them to ../fixtures/fuzz/ so the
# test "RtfLesen.FuzzerEingaben" keeps them.
set -euo pipefail
hier="$(cd "$(dirname "$0")" && pwd)"
quelle="$(cd "$hier/../../../.." && pwd)"
arbeit="${FUZZ_ARBEIT:-/tmp/velmaro-rtf-fuzz}"
mkdir -p "$arbeit/korpus"
cp "$quelle"/tests/platform/rtf/fixtures/*.rtf "$arbeit/korpus/" 2>/dev/null || true
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -DQT_NO_CAST_FROM_ASCII -DQT_NO_CAST_TO_ASCII -DQT_NO_KEYWORDS \
  -I"$quelle/src" $(pkg-config --cflags Qt6Gui) \
  "$hier/RtfFuzz.cpp" "$quelle/src/platform/rtf/RtfLeser.cpp" "$quelle/src/platform/rtf/RtfSchreiber.cpp" \
  "$quelle/src/platform/vb/Dateien.cpp" \
  $(pkg-config --libs Qt6Gui) -o "$arbeit/rtf_fuzz"
cd "$arbeit"
./rtf_fuzz -dict="$hier/rtf.dict" -max_total_time="${1:-600}" -max_len=4096 -timeout=10 -rss_limit_mb=4096 korpus
