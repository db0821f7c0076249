#!/usr/bin/env bash
# Installs the build into a scratch prefix, checks what was installed, then
# builds the C example host against the installed files alone, once through
# find_package and once through pkg-config, and runs both on a sample.
#
#   install_test.sh BUILD_DIR SOURCE_DIR WORK_DIR LIBDIR REAL_NAME SONAME LINK_NAME
#
# CC and CFLAGS name the host's compiler and flags (the sanitizer flags of a
# sanitizer build, whose library needs their runtimes).
set -euo pipefail
build=$1 source=$2 work=$3 libdir=$4 real_name=$5 soname=$6 link_name=$7
cc=${CC:-cc}
cflags=${CFLAGS:-}

rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

fail() { echo "install test: $*" >&2; exit 1; }

# The library, its header and the two package descriptions, nothing else: no
# engine archive, no CGAL or Boost header.
expected=$(printf '%s\n' \
  "include/inside_length.h" \
  "$libdir/$real_name" "$libdir/$soname" "$libdir/$link_name" \
  "$libdir/cmake/inside_length/inside_lengthConfig.cmake" \
  "$libdir/cmake/inside_length/inside_lengthConfigVersion.cmake" \
  "$libdir/cmake/inside_length/inside_lengthTargets.cmake" \
  "$libdir/cmake/inside_length/inside_lengthTargets-CONFIG.cmake" \
  "$libdir/pkgconfig/inside_length.pc" | sort)
actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||; s|Targets-[a-z]*\.cmake$|Targets-CONFIG.cmake|' | sort)
if [ "$actual" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$actual") >&2 || true
  fail "installed files differ from the expected set"
fi

lib=$prefix/$libdir
[ -f "$lib/$real_name" ] && [ ! -L "$lib/$real_name" ] || fail "$real_name is not a file"
[ "$(readlink "$lib/$soname")" = "$real_name" ] || fail "$soname does not point to $real_name"
[ "$(readlink "$lib/$link_name")" = "$soname" ] || fail "$link_name does not point to $soname"
readelf -d "$lib/$real_name" | grep -q "(SONAME).*\[$soname\]" || fail "the soname is not $soname"

# L of width 1 and legs 4: sqrt 2 + 5 + two arcs of 0.4257706.
sample=$source/examples/contours/l_shape.txt
check_run() {
  local route=$1 out
  shift
  out=$("$@" "$sample") || fail "the $route build failed on $sample"
  [[ $out =~ inside\ length:\ 7\.2657[56].*arcs:\ 2 ]] || fail "the $route build printed: $out"
}

# Through the CMake package.
cmake -S "$source/tests/install/consumer" -B "$work/find_package" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_C_COMPILER="$cc" -DCMAKE_C_FLAGS="$cflags" \
  -DEXAMPLE_SOURCE="$source/examples/inside_length_example.c" >"$work/find_package.log"
cmake --build "$work/find_package" >>"$work/find_package.log"
check_run find_package "$work/find_package/inside_length_example"

# Through pkg-config, which looks in the scratch prefix only; the program finds
# the library through the loader's path, as one in a custom prefix does.
flags=$(PKG_CONFIG_LIBDIR="$lib/pkgconfig" pkg-config --cflags --libs inside_length) ||
  fail "pkg-config does not know inside_length"
# shellcheck disable=SC2086  # the flags are words
"$cc" $cflags -std=c99 "$source/examples/inside_length_example.c" -o "$work/pkg_config_example" \
  $flags -lm
check_run pkg-config env LD_LIBRARY_PATH="$lib" "$work/pkg_config_example"
