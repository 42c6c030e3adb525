# Sourced by every script that runs sanitizer builds: leaks are checked, and the first report ends the run with
# its stack.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
