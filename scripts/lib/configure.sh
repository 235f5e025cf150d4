# Sourced by scripts/run, scripts/test and scripts/fuzz: the one way a build tree is configured, so
# that a tree one script configured is the tree the next one finds (same generator, same compiler
# cache launcher, same options) and nothing is compiled twice.
#
#   zq_configure DIR [cmake options...]

# Compiles go through ccache (installed by bootstrap), with paths below the checkout made relative so
# that another clone of the same sources reuses what an earlier run compiled.
zq_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$zq_root} CCACHE_NOHASHDIR=1
zq_launcher=()
if command -v ccache >/dev/null; then
  zq_launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

zq_configure() {
  local dir=$1
  shift
  cmake -S "$zq_root" -B "$dir" -G Ninja "${zq_launcher[@]}" "$@" >/dev/null
}

# The optimised tree that scripts/run builds zqclient in and scripts/test builds everything in.
zq_configure_release() {
  zq_configure build/release -DCMAKE_BUILD_TYPE=Release
}
