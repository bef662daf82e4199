#!/usr/bin/env bash
# The simulation needs no window, GPU or sound card, so the test programs of its folders load no GL, EGL or SDL
# library. Only the programs of the folders that draw, read the devices or play sound may.
set -u
bin=$1
window_side=" gpu_tests devices_tests sound_card_tests window_tests "
window_libraries='lib(GL|EGL|SDL)[^ /]*\.so[.0-9]*'
failures=0
checked=0

for program in "$bin"/*_tests; do
    [ -x "$program" ] || continue
    name=$(basename "$program")
    listing=$(ldd "$program") || { echo "FAILED: ldd cannot read $name"; failures=$((failures + 1)); continue; }
    linked=$(grep -oE "$window_libraries" <<<"$listing" | sort -u | tr '\n' ' ')
    if [[ $window_side == *" $name "* ]]; then
        # A program that draws shows the libraries, or the pattern no longer finds them in any program.
        [ -n "$linked" ] || { echo "FAILED: $name links no GL or SDL library: the pattern finds nothing"; failures=$((failures + 1)); }
        continue
    fi
    checked=$((checked + 1))
    [ -z "$linked" ] || { echo "FAILED: $name draws nothing but links $linked"; failures=$((failures + 1)); }
done

[ "$checked" -gt 0 ] || { echo "FAILED: no test programs in $bin"; failures=$((failures + 1)); }
[ "$failures" = 0 ] || exit 1
echo "$checked test programs link no GL, EGL or SDL library"
