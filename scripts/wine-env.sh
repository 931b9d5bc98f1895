# Sourced by the wine scripts: wine_use_prefix <prefix> sets up wine's
# environment for that prefix and creates the prefix once (under a lock, since
# CTest starts many programs at once); wine_keep_server then makes sure the
# prefix's wine server stays up between programs.
#
# A wine server ends a few seconds after its last program, and a program that
# starts while it is shutting down loses its connection ("recvmsg: Connection
# reset by peer"). The test run therefore starts one persistent server per
# prefix before its first Windows test and ends it after its last
# (wine-server.sh, as CTest fixtures); wine_keep_server covers the programs
# that run outside those fixtures, such as the listing of a test program's
# cases when CTest starts.

# How long a server started here outlives its last program: long enough for
# any gap in a test run, short enough not to linger after one.
WINE_SERVER_IDLE_SECONDS=900

wine_use_prefix() {
    export WINEPREFIX=$1
    export WINEDEBUG=${HOLDRIX_WINEDEBUG:--all}
    # No installer dialogs for the .NET and HTML engines when the prefix is made.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    if [[ -z ${HOLDRIX_WINE_DISPLAY:-} ]]; then
        unset DISPLAY WAYLAND_DISPLAY
    fi
    if [[ ! -f $WINEPREFIX/system.reg ]]; then
        mkdir -p "$(dirname "$WINEPREFIX")"
        (
            flock 9
            if [[ ! -f $WINEPREFIX/system.reg ]]; then
                wineboot --init >/dev/null 2>&1 || true
                # The server wineboot started ends on its own; waiting for
                # it lets the next start be a persistent one.
                wineserver --wait || true
            fi
        ) 9>"$WINEPREFIX.lock"
    fi
}

# Starts the prefix's server, persistent for the given idle time (seconds;
# empty: until it is ended with wineserver -k), unless one is running already:
# wineserver then exits with 2 and the running one stays.
# The server keeps the standard error it was started with for as long as it
# runs; it writes to a log of the prefix's, not to the pipe of whoever started
# it, who would otherwise wait for that pipe to close.
wine_keep_server() {
    local status=0
    local log=$WINEPREFIX/wineserver.log
    wineserver "-p${1:-}" </dev/null >>"$log" 2>&1 || status=$?
    if [[ $status -ne 0 && $status -ne 2 ]]; then
        echo "wine: could not start the wine server of $WINEPREFIX (exit status $status; see $log)" >&2
        return "$status"
    fi
}
