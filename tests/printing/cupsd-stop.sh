#!/usr/bin/env bash
# Stops the cupsd that cupsd-start.sh started in FOLDER, by its PID, and removes
# the cups-pdf settings it put in /etc/cups. The folder stays, with its logs and
# printed PDFs, until the next start clears it.
#
#   cupsd-stop.sh FOLDER INSTANCE
set -euo pipefail

folder=$1
instance=$2
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo -n"

# Gone, or a zombie that only waits for its parent.
stopped() {
  [ ! -e "/proc/$1" ] || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = "Z" ]
}

pidfile=$folder/state/cupsd.pid
if [ -f "$pidfile" ]; then
  pid=$(cat "$pidfile")
  # Only our own cupsd: the PID may have been reused since a crashed run.
  if [[ "$pid" =~ ^[0-9]+$ ]] && tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -qF "$folder/conf/cupsd.conf"; then
    $sudo kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do
      stopped "$pid" && break
      sleep 0.1
    done
    if ! stopped "$pid"; then
      echo "cupsd-stop: cupsd $pid ignored TERM for 5 s; killing it" >&2
      $sudo kill -KILL "$pid" 2>/dev/null || true
    fi
  fi
fi
$sudo rm -f "/etc/cups/cups-pdf-$instance.conf"
