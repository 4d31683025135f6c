# Shared by the scripts; expects $root to be the repository's root.

# Installs whichever of the named Debian packages are missing.
install_packages() {
    local missing=() package sudo=()
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [ -d "$root/build" ] || echo "This is not Debian: install your system's equivalents of: $*" >&2
        return
    fi
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "As root, run: apt-get install ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

game_packages() { sed '/^# tests/,$d; /^#/d' "$root/scripts/packages.txt"; }
all_packages() { sed '/^#/d' "$root/scripts/packages.txt"; }

# Debian's Node.js is wanted only where no other is on the path.
node_packages() {
    command -v node >/dev/null || echo nodejs
    command -v npm >/dev/null || echo npm
}

# Installs the socket channel's test peer when it is missing or older than its lock file.
install_socket_server() {
    local folder=$root/tests/sdk/socket-server
    [ "$folder/node_modules/.package-lock.json" -nt "$folder/package-lock.json" ] ||
        (cd "$folder" && npm ci --ignore-scripts --no-audit --no-fund >&2)
}

# configure PRESET
configure() {
    local werror=OFF
    [ -z "${CI:-}" ] || werror=ON
    cmake -S "$root" --preset "$1" -DFABLERUN_WERROR=$werror --log-level=WARNING >/dev/null
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    configure "$preset"
    cmake --build "$root/build/$preset" --target "${@:-all}" >&2
}
