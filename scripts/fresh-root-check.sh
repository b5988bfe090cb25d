#!/usr/bin/env bash
# Builds and tests Velimora as a user of a Debian release would, in a fresh root of that release
# (Debian 13, trixie, unless told): makes the minimal root with debootstrap, clones this tree's
# committed HEAD into /root/velimora there and, as root in it, runs the README's test command
# (scripts/test.sh: the set-up, the build and every test, the printing tests through the root's
# own CUPS queue), then builds the Debian package with its tests and checks it with lintian
# (scripts/package.sh). Says how long each step took and how many packages the root gained.
# Run as root; needs debootstrap and network access to the Debian archive.
#
#   fresh-root-check.sh [--release NAME] [--root DIR] [--keep] [--package] [COMMAND...]
#
# --package is Debian's own check, CI's: the root gets only the package's build dependencies (apt
# reads them from debian/control) and lintian, and the one command is scripts/package.sh, the build
# with the tests that run in a package build.
# COMMAND, run in the clone instead of the test command and the package build, e.g.
# "bash scripts/start.sh". DIR is where the root is made (build-root-NAME/ in this tree unless
# given; it must not exist yet); it is removed afterwards unless --keep is given.
# Every mount the root needs (/proc, /sys, /dev) is made in a mount namespace of the commands run
# there, so none outlives them; after the set-up, which downloads packages, the commands also run
# in a network namespace of their own, so their CUPS scheduler, X displays and D-Bus buses never
# meet the machine's. The exit trap stops whatever still runs in the root and unmounts whatever
# is still mounted under it.
#
#   VELIMORA_ROOT_MIRROR   the archive debootstrap and apt use (http://deb.debian.org/debian)
#   VELIMORA_ROOT_CCACHE   a developer's shortcut, never CI's: a ccache folder on this machine
#                          that the root's builds share (ccache is installed in the root for it,
#                          after the packages are counted); the times are then not a user's
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
release=trixie
dir=
keep=0
package=0
while (($#)); do
    case $1 in
    --release) release=$2; shift 2 ;;
    --root) dir=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    --package) package=1; shift ;;
    -*) echo "usage: fresh-root-check.sh [--release NAME] [--root DIR] [--keep] [--package]" \
        "[COMMAND...]" >&2
        exit 2 ;;
    *) break ;;
    esac
done
commands=("$@")
setup="bash scripts/setup.sh --test"
setup_name="scripts/setup.sh --test"
if ((package)); then
    setup_name="the package's build dependencies and lintian"
    setup="apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        --no-install-recommends build-essential dpkg-dev lintian >/dev/null &&
        DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends ./ >/dev/null"
    ((${#commands[@]})) || commands=("bash scripts/package.sh")
fi
((${#commands[@]})) || commands=("bash scripts/test.sh" "bash scripts/package.sh")
mirror=${VELIMORA_ROOT_MIRROR:-http://deb.debian.org/debian}
dir=$(realpath -m "${dir:-$tree/build-root-$release}")
[ "$(id -u)" = 0 ] || { echo "fresh-root-check.sh: run it as root" >&2; exit 1; }
bash "$tree/scripts/require-tools.sh" fresh-root-check.sh debootstrap:debootstrap \
    unshare:util-linux ip:iproute2 git:git
[ ! -e "$dir" ] || { echo "fresh-root-check.sh: $dir already exists" >&2; exit 1; }

# Processes still running in the root (a scheduler or a display a failed test left) keep its
# namespace's mounts alive: they are stopped first, each by its id.
in_root_pids() {
    local link pid
    for link in /proc/[0-9]*/root; do
        pid=${link#/proc/}
        pid=${pid%/root}
        [ "$(readlink "$link" 2>/dev/null)" = "$dir" ] && echo "$pid"
    done
    return 0
}
cleanup() {
    local pids mount
    pids=$(in_root_pids)
    if [ -n "$pids" ]; then
        kill $pids 2>/dev/null || true
        sleep 2
        kill -KILL $(in_root_pids) 2>/dev/null || true
    fi
    # Mounts made in the namespaces are gone with them; this catches any made outside. (Usually
    # there is none: grep then finds nothing, which is no failure of the trap.)
    if [ -d "$dir" ]; then
        { findmnt -rn -o TARGET | grep -F "$dir/" || true; } | sort -r | while read -r mount; do
            umount -l "$mount" || true
        done
    fi
    if ((!keep)) && [ -d "$dir" ]; then
        rm -rf --one-file-system "$dir"
    fi
}
trap cleanup EXIT

step() { # step NAME COMMAND...: runs one step and tells how long it took
    local name=$1 from=$SECONDS
    shift
    echo "==== $release: $name"
    "$@"
    echo "==== $release: $name: $((SECONDS - from)) s"
}

# in_root [--isolated] COMMAND: runs a shell command in the clone, as root with a fresh login's
# environment, in a mount namespace (and with --isolated a network namespace) of its own.
in_root() {
    local net=()
    if [ "$1" = --isolated ]; then
        net=(--net)
        shift
    fi
    local environment=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
        HOME=/root TERM=dumb)
    [ -n "${VELIMORA_WERROR:-}" ] && environment+=("VELIMORA_WERROR=$VELIMORA_WERROR")
    [ -n "${DEB_BUILD_OPTIONS:-}" ] && environment+=("DEB_BUILD_OPTIONS=$DEB_BUILD_OPTIONS")
    if [ -n "${VELIMORA_ROOT_CCACHE:-}" ]; then
        environment+=(CCACHE_DIR=/var/cache/velimora-ccache CCACHE_BASEDIR=/root
            CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache)
    fi
    unshare --mount --propagation private "${net[@]}" -- \
        env ROOT="$dir" CCACHE="${VELIMORA_ROOT_CCACHE:-}" NET="${#net[@]}" bash -euc '
        if [ "$NET" = 1 ]; then ip link set lo up; fi
        mount -t proc proc "$ROOT/proc"
        mount -t sysfs sysfs "$ROOT/sys"
        mount --rbind /dev "$ROOT/dev"
        if [ -n "$CCACHE" ]; then
            mkdir -p "$ROOT/var/cache/velimora-ccache"
            mount --bind "$CCACHE" "$ROOT/var/cache/velimora-ccache"
        fi
        exec chroot "$ROOT" "$@"' in_root env -i "${environment[@]}" \
        bash -euc "cd /root/velimora && $1"
}

count_packages() {
    chroot "$dir" dpkg-query -W -f '${db:Status-Abbrev}\n' | grep -c '^ii'
}

started=$SECONDS
bootstrap() {
    local log
    log=$(mktemp)
    if ! debootstrap --variant=minbase "$release" "$dir" "$mirror" >"$log" 2>&1; then
        tail -n 30 "$log"
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
}
step "debootstrap --variant=minbase $release" bootstrap
# A root without an init: no daemon starts while packages install (the tests start the CUPS
# scheduler they need themselves).
printf '#!/bin/sh\nexit 101\n' >"$dir/usr/sbin/policy-rc.d"
chmod +x "$dir/usr/sbin/policy-rc.d"
cp /etc/resolv.conf "$dir/etc/resolv.conf"
base=$(count_packages)

step "clone" git clone -q "$tree" "$dir/root/velimora"
git -C "$dir/root/velimora" checkout -q "$(git -C "$tree" rev-parse HEAD)"

# What the README's test command installs first, here with the network; the commands after it
# then find nothing missing.
step "set-up ($setup_name)" in_root "$setup"
echo "==== $release: the root has $(($(count_packages) - base)) packages more than debootstrap's"
if [ -n "${VELIMORA_ROOT_CCACHE:-}" ]; then
    in_root "apt-get install -y -qq ccache >/dev/null"
fi
for command in "${commands[@]}"; do
    step "$command" in_root --isolated "$command"
done
echo "==== $release: passed in $((SECONDS - started)) s"
