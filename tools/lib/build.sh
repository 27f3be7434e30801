# shellcheck shell=bash
# What ./play, ./check and the tools share: installing packages and building. All of it writes to standard error, so
# that standard output belongs to the program that is run afterwards.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

say() {
    echo "==> $*" >&2
}

fail() {
    echo "$*" >&2
    exit 1
}

# Prints the packages that packages.txt lists under the section $1.
packages_of() {
    awk -v section="[$1]" '/^\[/ { wanted = ($1 == section); next } wanted && !/^#/' "$root/packages.txt"
}

as_root() {
    if [[ $EUID -eq 0 ]]; then
        "$@"
    else
        sudo "$@"
    fi
}

# Installs whatever is missing of the given sections of packages.txt.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not a Debian system; assuming that the equivalents of packages.txt are installed"
        return
    fi
    local installed section package missing=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
    for section; do
        for package in $(packages_of "$section"); do
            grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
        done
    done
    [[ ${#missing[@]} -gt 0 ]] || return 0
    # Whoever cannot install them is told the whole command, not just the step that failed.
    local by_hand="apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    if [[ $EUID -ne 0 ]] && ! command -v sudo >/dev/null; then
        fail "Some Debian packages are missing, and installing them needs root. Please run as root, then try again:
    $by_hand"
    fi
    say "Installing ${missing[*]}"
    as_root apt-get update </dev/null >&2 || say "Could not refresh the package lists; trying with those at hand"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" </dev/null >&2 ||
        fail "Could not install the missing Debian packages. Please run as root, then try again:
    $by_hand"
}

# One job a processor, but no more than the memory holds at about a gigabyte each.
job_count() {
    local processors gigabytes
    processors=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo "${TARVELON_JOBS:-$((processors < gigabytes ? processors : gigabytes))}"
}

# build PRESET [--with-tests] TARGET...
# A folder is configured without the tests until somebody asks for them, since they need more packages than the game.
build() (
    local preset=$1 folder=$root/build/$1 tests=OFF
    shift
    if [[ $1 == --with-tests ]]; then
        tests=ON
        shift
    fi
    cd "$root" || exit
    mkdir -p "$folder"
    exec 9>"$folder/.lock" </dev/null >&2
    flock 9
    if [[ ! -f $folder/build.ninja ]] || { [[ $tests == ON ]] && ! grep -qx 'TARVELON_TESTS:BOOL=ON' "$folder/CMakeCache.txt"; }; then
        say "Configuring build/$preset"
        cmake --preset "$preset" --log-level=WARNING "-DTARVELON_TESTS=$tests" || exit
    fi
    say "Building $* in build/$preset"
    cmake --build --preset "$preset" --parallel "$(job_count)" --target "$@"
)
