# Package lists shared by run.sh and test.sh. dpkg-dev and file are what cpack needs to read the
# Debian package's dependencies off the program (the README's package steps);
# qt6-translations-l10n puts Qt's own dialogs into Japanese; libqt6sql6-sqlite is the SQLite
# driver of the learning record; libespeak-ng-dev, espeak-ng-data and qt6-multimedia-dev are the
# speech module's engine, its voices and its audio output (libpulse-dev: the sound server's
# client library, a connection per word). pulseaudio lets the tests play speech
# into a null sink and record it. libibus-1.0-dev and fcitx5's -dev packages build the
# input-method engines; ibus, ibus-gtk3, fcitx5 with its Qt and GTK frontends, zenity (a GTK
# field), dbus-daemon (private session buses), sway, qt6-wayland and wtype (the Wayland smoke
# test) run them in the tests.
BUILD_PACKAGES=(g++ cmake ninja-build dpkg-dev file qt6-base-dev qt6-translations-l10n libqt6sql6-sqlite libx11-dev libxtst-dev
                pkg-config libespeak-ng-dev espeak-ng-data qt6-multimedia-dev libpulse-dev libibus-1.0-dev
                libgl-dev libfontconfig-dev fonts-noto-cjk fonts-dejavu-core fonts-liberation2
                libfcitx5core-dev libfcitx5utils-dev libfcitx5config-dev fcitx5-modules-dev)
TEST_PACKAGES=(xvfb xauth openbox xdotool xclip wmctrl x11-utils xterm imagemagick poppler-utils sqlite3 pulseaudio pulseaudio-utils desktop-file-utils appstream librsvg2-bin qt6-gtk-platformtheme libbenchmark-dev clang-format
               clang libclang-rt-14-dev ibus ibus-gtk3
               g++-mingw-w64-x86-64
               fcitx5 fcitx5-frontend-qt6 fcitx5-frontend-gtk3 zenity sway dbus-daemon qt6-wayland wtype)
