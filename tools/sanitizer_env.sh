# Sourced by every script that runs sanitizer builds: leaks are checked, and the first report ends the run with
# its stack. The one leak let pass is libdbus's own, below the window's start (lsan_suppressions.txt).
fg_sanitizer_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$fg_sanitizer_dir/lsan_suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
unset fg_sanitizer_dir
