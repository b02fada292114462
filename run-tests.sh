#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build's tests, the same tests
# built with AddressSanitizer and UBSan, and each file reader's fuzzer for a fixed time.
# Exits non-zero when any of them fails.
#
#   ./run-tests.sh           all three
#   ./run-tests.sh --quick   the normal build's tests only
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-debian-packages.sh
bash scripts/build.sh

failed=()
step() {
  local name=$1
  shift
  local start=$SECONDS
  echo "== $name"
  if "$@"; then
    echo "== $name: passed in $((SECONDS - start)) s"
  else
    echo "== $name: FAILED after $((SECONDS - start)) s"
    failed+=("$name")
  fi
}

step "tests" ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 600
if [ "${1:-}" != "--quick" ]; then
  step "tests under AddressSanitizer and UBSan" bash scripts/sanitizer-tests.sh
  step "fuzzers" bash scripts/fuzz.sh
fi

if [ ${#failed[@]} -ne 0 ]; then
  echo "failed: ${failed[*]}"
  exit 1
fi
