#!/usr/bin/env bash
# Installs what is missing, checks formatting and layering, builds everything and runs the tests.
#   ./test.sh [--sanitize] [CTEST OPTION...]
#   ./test.sh --tidy    runs clang-tidy instead
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/common.sh"
cd "$root"

[ "${1:-}" != --tidy ] || exec scripts/tidy.sh

preset=release
if [ "${1:-}" = --sanitize ]; then
    preset=sanitize
    shift
fi

install_packages $(all_packages) $(node_packages)
install_socket_server
find src tools tests bench \( -name node_modules -prune \) -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 40 -P "$(nproc)" clang-format --dry-run --Werror
cmake -P cmake/CheckLayers.cmake
build $preset
ctest --test-dir build/$preset --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
