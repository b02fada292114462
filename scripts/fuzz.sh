#!/usr/bin/env bash
# Builds the fuzz targets of the file readers with clang (libFuzzer, AddressSanitizer, UBSan) into
# build-fuzz/ and runs each for a fixed time from its seeds in tests/fuzz/seeds/<target>/. Exits
# non-zero when a target finds a fault; the input that caused it is kept in build-fuzz/crashes/.
#
#   scripts/fuzz.sh                     every target, RIVOD_FUZZ_SECONDS (default 25) each
#   scripts/fuzz.sh fuzz_ini_file ...   only these targets
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${RIVOD_FUZZ_SECONDS:-25}"

bash scripts/install-debian-packages.sh clang libclang-rt-14-dev
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DRIVOD_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --target fuzz_targets -j"$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in tests/fuzz/seeds/*/; do
    targets+=("$(basename "$dir")")
  done
fi

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
failed=()
for target in "${targets[@]}"; do
  # New inputs the run finds go to a scratch corpus; the seeds in the tree are only read.
  corpus=$(mktemp -d)
  crashes=build-fuzz/crashes/$target
  log=build-fuzz/$target.log
  mkdir -p "$crashes"
  if build-fuzz/tests/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
      -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" "tests/fuzz/seeds/$target" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$target: ${runs:-?} inputs in ${seconds} s, no fault"
  else
    echo "$target: FAULT (input kept in $crashes/, log in $log)"
    tail -n 60 "$log"
    failed+=("$target")
  fi
  rm -rf "$corpus"
done

echo "fuzzers: $((${#targets[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found faults in: ${failed[*]}"
  exit 1
fi
