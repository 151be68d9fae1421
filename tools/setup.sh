# shellcheck shell=bash
# What ./run and ./test share. They source it from the project's root.

has() { command -v "$1" >/dev/null; }

fail() {
    echo "$*" >&2
    exit 1
}

is_debian_12() { grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release; }

has_recent_node() { has node && (($(node -p 'parseInt(process.versions.node)') >= 18)); }

missing_packages() {
    local installed package
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    grep -Ev '^(#|$)' tools/packages.txt | while read -r package; do
        # A Node.js from elsewhere serves as well, and Debian's would conflict with it.
        if [[ $package == nodejs || $package == npm ]] && has_recent_node && has npm; then
            continue
        fi
        grep -qxF "$package" <<<"$installed" || echo "$package"
    done
}

install_packages() {
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        has sudo || fail "Install these packages as root, then try again: ${missing[*]}"
        as_root=(sudo)
    fi
    # A first install lists thousands of lines, which would bury what the build and the tests say.
    local log=build/packages.log
    mkdir -p build
    echo "Installing what is missing, which can take some minutes: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}" >"$log" 2>&1; then
        tail -n 20 "$log" >&2
        fail "The packages could not be installed; $log has all that apt-get said."
    fi
}

# Installs what is missing on Debian 12. Elsewhere packages have other names, so it names the
# missing programs (those of the build, and its arguments) and leaves the libraries to CMake.
prepare_machine() {
    if is_debian_12; then
        install_packages
    else
        require_programs "$@"
    fi
    install_server_modules
}

require_programs() {
    local program missing=()
    for program in cmake ninja clang++-19 npm flock setsid "$@"; do
        has "$program" || missing+=("$program")
    done
    has_recent_node || missing+=("node (18 or later)")
    ((${#missing[@]} == 0)) || fail "Missing: ${missing[*]}. tools/packages.txt has the full list, by Debian 12's names."
}

install_server_modules() {
    local installed=server/node_modules/.package-lock.json
    if [[ ! -e $installed || server/package-lock.json -nt $installed ]]; then
        (cd server && npm ci --no-audit --no-fund)
    fi
}

build_preset() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1"
}
