# shellcheck shell=bash
# Sourced by the other scripts: moves to the project's root and gives them set-up and build steps.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# packages_for PURPOSE...: prints the packages of those sections of the package list.
packages_for() {
    awk -v wanted=" $* " '
        /^#/ { next }
        /^\[/ { gsub(/[][]/, ""); on = index(wanted, " " $0 " "); next }
        on { for (i = 1; i <= NF; i++) print $i }' scripts/packages.txt
}

# install_packages PURPOSE...: installs those of their packages that are missing.
install_packages() {
    local package missing=() as_root=()
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. Install the equivalents of: $(packages_for "$@" | xargs)" >&2
        return
    fi
    for package in $(packages_for "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:-all}"
}
