#!/usr/bin/env bash
# Builds Velimora's Debian package the Debian way and checks it with lintian. The source tree is
# copied, without the build folders, to build-deb/velimora-VERSION/; its upstream tarball, the
# source package, the binary package and the .changes are made beside it with dpkg-buildpackage,
# which runs the tests (debian/rules says which). lintian then reads the whole upload and any error
# or warning fails the script. Prints the path of the .deb last. Needs what `setup.sh --test`
# installs.
#
#   DEB_BUILD_OPTIONS=nocheck   build without building or running the tests
#   VELIMORA_WERROR=ON          compiler warnings are errors (CI)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build-deb
bash "$root/scripts/require-tools.sh" package.sh dpkg-buildpackage:dpkg-dev dh:debhelper \
    lintian:lintian

# Every package the set-up installs to build the program is a build dependency of the package
# (build-essential always is one, by policy): a new one must go into debian/control too.
build_depends=$(cd "$root" && perl -MDpkg::Control::Info -MDpkg::Deps -e '
    my $deps = deps_parse(Dpkg::Control::Info->new("debian/control")->get_source->{"Build-Depends"},
                          build_dep => 1, reduce_profiles => 0);
    deps_iterate($deps, sub { print $_[0]->{package}, "\n"; 1 });')
missing=$(bash "$root/scripts/setup.sh" --list | grep -vx build-essential |
    grep -vxF -f <(printf '%s\n' "$build_depends") || true)
if [ -n "$missing" ]; then
    echo "FAILED: scripts/setup.sh installs what debian/control's Build-Depends lack:" $missing
    exit 1
fi

version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
upstream=${version%-*}
tree=$out/velimora-$upstream
rm -rf "$out"
mkdir -p "$tree"
# The sources without .git and what .gitignore leaves out: the build folders (build*/, and obj-*/
# of a package built in place) and the tools' files.
tar -C "$root" --exclude=./.git --exclude='./build*' --exclude='./obj-*' --exclude=./.cache \
    --exclude=./Testing --exclude=./compile_commands.json -cf - . | tar -C "$tree" -xf -
tar -C "$out" --exclude="velimora-$upstream/debian" -cJf "$out/velimora_$upstream.orig.tar.xz" \
    "velimora-$upstream"

log=$out/build.log
echo "building velimora $version (log: $log)"
from=$SECONDS
if ! (cd "$tree" && dpkg-buildpackage -us -uc) >"$log" 2>&1; then
    tail -n 150 "$log"
    echo "FAILED: the package build (the whole log: $log)"
    exit 1
fi
echo "built in $((SECONDS - from)) s"
# The tests' summary, and every skipped test with its reason (Qt Test's SKIP lines, and the line
# after GoogleTest's "Skipped").
awk '/^[0-9]+: SKIP /{ print; next } /^[0-9]+: .*: Skipped$/{ getline; print; next }
     /^[0-9]+% tests passed|^Total Test time/' "$log"

changes=$out/velimora_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).changes
echo "lintian $(basename "$changes"):"
lintian --fail-on error,warning --display-info "$changes" ||
    { echo "FAILED: lintian"; exit 1; }
echo "lintian: no error, no warning"
ls "$out"/velimora_"$version"_*.deb
