#!/usr/bin/env bash
# Checks src/ and tools/ against .clang-tidy. JOBS limits the processes.
#
# Nearly all of clang-tidy's time goes on library headers, so sources are checked in batches that read them once.
# A batch that was clean is not checked again until something that it includes changes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/common.sh"
cd "$root"

tidy=clang-tidy-19
clang=clang++-19
work=build/tidy
batch_size=40

includes() { printf '#include "%s"\n' "${@/#/$root/}"; }

# check_batch SOURCE...
check_batch() {
    local unit=$work/units/${1//\//-} flags key
    mapfile -t flags <$work/flags
    includes "$@" >"$unit"
    key=$({ $tidy --version; cat .clang-tidy $work/flags; $clang "${flags[@]}" -E -C "$unit"; } | sha256sum | cut -c-64)
    [ ! -e "$work/clean/$key" ] || return 0

    # Private names of two sources can clash. Those that do not compile in this company get a batch of their own.
    local errors source together=() apart=() status=0
    errors=$($clang "${flags[@]}" -fsyntax-only -w -ferror-limit=0 "$unit" 2>&1 | grep ' error: ' || true)
    for source in "$@"; do
        if [[ $source != "$1" && $errors == *"/$source:"* ]]; then apart+=("$source"); else together+=("$source"); fi
    done
    if [ ${#apart[@]} -gt 0 ]; then
        check_batch "${together[@]}" || status=1
        check_batch "${apart[@]}" || status=1
    elif ! $tidy --quiet "$unit" -- "${flags[@]}" >"$unit.log" 2>&1; then
        grep -v 'generated\.$' "$unit.log"
        status=1
    fi
    [ $status -ne 0 ] || touch "$work/clean/$key"
    return $status
}

install_packages $(game_packages) $tidy clang-19
[ -f build/release/compile_commands.json ] || configure release
mkdir -p $work/units $work/clean
# The engine's definitions and include paths serve every layer. The remaining flags are GCC's own.
grep '"command".*/engine/core/App\.cpp' build/release/compile_commands.json | tr -d '\\' |
    grep -oP ' \K(-D\S+|-std=\S+|-isystem \S+)' | tr -d ' ' >$work/flags
printf -- '-I%s\n' "$root/src" "$root/tools" >>$work/flags

export root tidy clang work
export -f includes check_batch
for folder in src/* tools/*; do find "$folder" -name '*.cpp' | sort | xargs -r -n $batch_size; done |
    xargs -L 1 -P "${JOBS:-$(nproc)}" bash -c 'check_batch "$@"' _ || { echo "clang-tidy found faults" >&2; exit 1; }
echo "clang-tidy is clean"
