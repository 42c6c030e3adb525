# Sourced by every script that runs sanitizer builds: leaks are checked, and the first report ends the run with
# its stack. The one leak let pass is libdbus's own, below the window's start (lsan_suppressions.txt).
fg_sanitizer_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$fg_sanitizer_dir/lsan_suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
unset fg_sanitizer_dir
# Without a session bus, libdbus (asked by SDL as the window starts) forks to launch one, and the forked child of
# a sanitized program can wait for ever on the sanitizer's allocator lock, and the window with it. Where there is
# no bus, an address that names no socket fails at once instead.
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-unix:path=/nonexistent/fieldguide-no-session-bus}
