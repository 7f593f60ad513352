# Shared by ./play and ./check: install what is missing, configure, build.
# shellcheck shell=bash
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Debian 12 packages the build and the game need.
PACKAGES=(
  cmake ninja-build g++ ccache mold pkg-config clang-format
  libsdl2-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  libbullet-dev libbox2d-dev librecast-dev libopenal-dev libglm-dev libfreetype-dev
  libsqlite3-dev libimgui-dev libmeshoptimizer-dev libstb-dev libfmt-dev libspdlog-dev libcli11-dev
  libgtest-dev libbenchmark-dev fonts-inter fonts-material-design-icons-iconfont
)

missing_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This machine has no apt. Install these packages (Debian 12 names) and run again:"
    printf '  %s\n' "${PACKAGES[@]}"
    return 0
  fi
  local missing
  missing="$(missing_packages)"
  [ -z "$missing" ] && return 0
  echo "Installing missing packages: $missing"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  # shellcheck disable=SC2086
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  # shellcheck disable=SC2086
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
}

# The cache is shared by every work tree of the repository.
export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"

JOBS="${SKYWARDEN_JOBS:-$(nproc)}"

configure_and_build() {
  local preset="$1"; shift
  cd "$ROOT"
  if [ ! -f "build/$preset/build.ninja" ]; then
    cmake --preset "$preset" >/dev/null
  fi
  echo "Building ($preset, $JOBS jobs)..."
  cmake --build --preset "$preset" -j "$JOBS" "$@"
}
