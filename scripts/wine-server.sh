#!/usr/bin/env bash
# Starts or ends the wine server of a prefix for a test run:
#   wine-server.sh start <prefix>   creates the prefix if needed and starts a
#                                   server that stays until it is ended
#   wine-server.sh stop <prefix>    ends the server and waits until it is gone
# CTest runs these as the set-up and clean-up fixtures of every Windows test,
# so that no test meets a server on its way out.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine-env.sh
source "$here/wine-env.sh"

if [[ $# -ne 2 || ( $1 != start && $1 != stop ) ]]; then
    echo "usage: wine-server.sh start|stop <prefix>" >&2
    exit 2
fi
wine_use_prefix "$2"
case $1 in
    start)
        wine_keep_server
        ;;
    stop)
        wineserver -k 2>/dev/null || true
        wineserver --wait 2>/dev/null || true
        ;;
esac
