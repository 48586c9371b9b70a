#!/usr/bin/env bash
# The Debian package: cpack makes quillmaren_<version>_amd64.deb with dependencies read off the
# program's shared libraries and the whole installed tree; unpacked into a scratch root, the
# program starts from there on a real X display and installs its samples from that tree.
set -euo pipefail
build_dir=$(cd "$1" && pwd)
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (./test.sh installs it)"; exit 77; }
done
source "$(dirname "$0")/../e2e/desktop.sh"

version=$(grep -o 'project(Quillmaren VERSION [0-9.]*' "$(dirname "$0")/../../CMakeLists.txt" | grep -o '[0-9.]*$')
# A package of an earlier run goes before packing, so that a run that stops leaves none behind.
mkdir -p "$E2E_ROOT/package"
echo old >"$E2E_ROOT/package/quillmaren_0.0.1_amd64.deb"
(cd "$build_dir" && cpack -G DEB -B "$E2E_ROOT/package" >"$E2E_ROOT/cpack.log" 2>&1) ||
  fail "cpack failed: $(tail -n 20 "$E2E_ROOT/cpack.log")"
[ ! -e "$E2E_ROOT/package/quillmaren_0.0.1_amd64.deb" ] || fail "the earlier package was left"
deb="$E2E_ROOT/package/quillmaren_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$E2E_ROOT/package")"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libx11-6 libxtst6 libfontconfig1 qt6-translations-l10n \
  libespeak-ng1 libqt6multimedia6; do
  grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done
# The voices are recommended: without them the program runs and says what is missing.
dpkg-deb -f "$deb" Recommends | grep -q "\bespeak-ng-data\b" || fail "Recommends lacks espeak-ng-data"
[ "$(dpkg-deb -f "$deb" Package Architecture | tr '\n' ' ')" = "Package: quillmaren Architecture: amd64 " ] ||
  fail "wrong package name or architecture"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in usr/bin/quillmaren \
  usr/lib/quillmaren/quillmaren-speech.so \
  usr/share/applications/com.bertovan.Quillmaren.desktop \
  usr/share/metainfo/com.bertovan.Quillmaren.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/com.bertovan.Quillmaren.svg \
  usr/share/icons/hicolor/48x48/apps/com.bertovan.Quillmaren.png \
  usr/share/Bertovan/Quillmaren/Help/HowToUse2.pdf \
  usr/share/Bertovan/Quillmaren/Tbl/ipa_cand1.txt \
  usr/share/Bertovan/Quillmaren/Shelf/German/bookS/ \
  usr/share/doc/quillmaren/copyright; do
  grep -qx "./$path" <<<"$contents" || fail "the package lacks /$path"
done
[ "$(grep -c '\.utx$' <<<"$contents")" -ge 30 ] || fail "the package lacks sample books"
! grep -qE 'make_manual|make_icons|tst_|paste_target' <<<"$contents" || fail "the package holds build tools or tests"

# The input-method engines come as packages of their own wherever their framework's headers
# were there to build them; the program's package holds none of their files and needs neither.
! grep -qE 'ibus|fcitx5' <<<"$contents" || fail "the program's package holds an input-method engine's files"
! grep -qE '\b(ibus|fcitx5)\b' <<<"$depends" || fail "the program's package depends on an input-method framework: $depends"
# Checks the engine package $1 for the framework $2: its dependency on the framework, its files.
check_engine_package() {
  local engine="$E2E_ROOT/package/${1}_${version}_amd64.deb"
  [ -f "$engine" ] || fail "no $(basename "$engine"): $(ls "$E2E_ROOT/package")"
  grep -q "\b$2\b" <<<"$(dpkg-deb -f "$engine" Depends)" || fail "$1 does not depend on $2"
  grep -q "\blibc6\b" <<<"$(dpkg-deb -f "$engine" Depends)" || fail "$1's library dependencies were not computed"
  engine_root="$E2E_ROOT/$1"
  dpkg -x "$engine" "$engine_root"
  [ -f "$engine_root/usr/share/doc/$1/copyright" ] || fail "$1 lacks its copyright file"
}
if pkg-config --exists ibus-1.0; then
  check_engine_package quillmaren-ibus ibus
  component="$engine_root/usr/share/ibus/component/quillmaren.xml"
  [ -f "$component" ] || fail "quillmaren-ibus lacks /usr/share/ibus/component/quillmaren.xml"
  engine_exec=$(grep -o '<exec>[^<]*</exec>' "$component" | sed 's/<[/]*exec>//g')
  [ "${engine_exec%% *}" = /usr/lib/quillmaren/ibus-engine-quillmaren ] || fail "the component starts $engine_exec"
  [ -x "$engine_root/usr/lib/quillmaren/ibus-engine-quillmaren" ] || fail "quillmaren-ibus lacks the engine it starts"
  for engine_name in quillmaren-accent quillmaren-ipa; do
    grep -q "<name>$engine_name</name>" "$component" || fail "the component lacks the engine $engine_name"
  done
fi
if pkg-config --exists Fcitx5Core; then
  check_engine_package quillmaren-fcitx5 fcitx5
  addon="$engine_root/usr/share/fcitx5/addon/quillmaren.conf"
  [ -f "$addon" ] || fail "quillmaren-fcitx5 lacks /usr/share/fcitx5/addon/quillmaren.conf"
  library=$(sed -n 's/^Library=//p' "$addon")
  ls "$engine_root/usr/lib/"*/fcitx5/"$library".so >/dev/null 2>&1 ||
    fail "quillmaren-fcitx5 lacks the addon library $library"
  for engine_name in quillmaren-accent quillmaren-ipa; do
    [ -f "$engine_root/usr/share/fcitx5/inputmethod/$engine_name.conf" ] || fail "quillmaren-fcitx5 lacks $engine_name"
  done
fi

# The release date is the sources' date (the last commit's), not the day of the build.
source_dir="$(dirname "$0")/../.."
if git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
  commit_date=$(TZ=UTC git -C "$source_dir" log -1 --date=format-local:%Y-%m-%d --format=%cd)
  released=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/metainfo/com.bertovan.Quillmaren.metainfo.xml |
    grep -o 'date="[0-9-]*"')
  [ "$released" = "date=\"$commit_date\"" ] || fail "the AppStream release $released is not the commit's date $commit_date"
fi

# A package whose dependencies were not computed is refused with the reason, and none is left.
(cd "$build_dir" && cpack -G DEB -B "$E2E_ROOT/bare" -D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF >"$E2E_ROOT/bare.log" 2>&1) &&
  fail "cpack made a package without dependencies"
grep -q "dpkg-dev" "$E2E_ROOT/bare.log" || fail "cpack did not say why: $(tail -n 5 "$E2E_ROOT/bare.log")"
! ls "$E2E_ROOT/bare/"*.deb >/dev/null 2>&1 || fail "a package without dependencies was left behind"

# Unpacked into a scratch root, the program starts there and reads that tree.
root="$E2E_ROOT/root"
dpkg -x "$deb" "$root"
# The launcher starts the packaged program.
exec_line=$(grep '^Exec=' "$root/usr/share/applications/com.bertovan.Quillmaren.desktop")
[ -x "$root/usr/bin/${exec_line#Exec=}" ] || fail "the launcher's $exec_line is not the packaged program"
program="$root/usr/bin/quillmaren"
start_desktop
start_quill
quill=$(wait_window Quillmaren)
ls "$HOME/Documents/Bertovan/Quillmaren/German/bookS/"*.utx >/dev/null 2>&1 ||
  fail "the program from the package did not install its sample books"
close_quill "$quill" "$QUILL_PID"
echo "PASS"
