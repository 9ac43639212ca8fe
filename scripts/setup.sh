# Installs the Debian packages the editor and its tests need, only those that are missing.
# Sourced by the scripts; $1 is what they do: run, test, bench or fuzz. Each needs what the
# editor needs to run, plus its own.

run_packages="cmake g++ make qt6-base-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev librsvg2-bin fonts-liberation fonts-dejavu-core libfreetype-dev libpng-dev libcli11-dev nlohmann-json3-dev libfontconfig-dev"
test_packages="libgtest-dev xvfb xdotool x11-utils dpkg-dev file appstream desktop-file-utils groff-base acl xfonts-base xfonts-terminus pcf2bdf strace xkb-data libxkbcommon-dev"
bench_packages="libbenchmark-dev xfonts-base pcf2bdf xvfb libxtst-dev libxdamage-dev"
fuzz_packages="clang-16 libclang-rt-16-dev"
windows_packages="g++-mingw-w64-x86-64-posix wine wine64 nsis icoutils ninja-build googletest zip unzip zlib1g-dev"

install_missing_packages() {
    local wanted="$run_packages"
    case "$1" in
        test) wanted="$wanted $test_packages" ;;
        bench) wanted="$wanted $bench_packages" ;;
        fuzz) wanted="$wanted $fuzz_packages" ;;
        windows) wanted="$wanted $test_packages $windows_packages" ;;
    esac
    local missing=""
    for package in $wanted; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing="$missing $package"
    done
    [ -z "$missing" ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing:$missing"
    $sudo apt-get update -q
    # shellcheck disable=SC2086
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
}

project_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
