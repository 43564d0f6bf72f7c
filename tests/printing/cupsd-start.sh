#!/usr/bin/env bash
# Starts a print system of the tests' own: a cupsd whose configuration, socket,
# spool, logs and output all live in FOLDER, with one cups-pdf queue as the
# default printer. Each PDF it prints lands in FOLDER/output.
#
#   cupsd-start.sh FOLDER INSTANCE
#
# cups-pdf runs as root and reads its settings from /etc/cups only, from
# cups-pdf-INSTANCE.conf for the device cups-pdf:/INSTANCE; that one file lies
# outside FOLDER, and cupsd-stop.sh removes it. Whatever an earlier, crashed run
# left behind is stopped and cleared first.
set -euo pipefail

folder=$1
instance=$2
here=$(cd "$(dirname "$0")" && pwd)
queue=stackwright
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
socket=$folder/cups.sock

fail() {
  echo "cupsd-start: $*" >&2
  exit 1
}

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null ||
    fail "the printing tests start cupsd, whose cups-pdf backend must run as root: run them as root or with password-less sudo"
  sudo="sudo -n"
fi
for tool in /usr/sbin/cupsd /usr/sbin/lpadmin /usr/bin/lpstat /usr/lib/cups/backend/cups-pdf; do
  [ -x "$tool" ] || $sudo test -x "$tool" || fail "$tool is missing; tools/setup-debian.sh installs it"
done
[ -r "$ppd" ] || fail "$ppd is missing; tools/setup-debian.sh installs printer-driver-cups-pdf"
# A Unix socket's path holds at most 107 bytes.
[ ${#socket} -le 100 ] || fail "the socket path $socket is too long for a Unix socket; use a shorter build folder"

"$here/cupsd-stop.sh" "$folder" "$instance"
$sudo rm -rf "$folder"
mkdir -p "$folder"/{conf,spool,cache,state,logs,output,cups-pdf-spool,tmp}
# Filters run as the lp user and write their temporary files here.
chmod 1777 "$folder/tmp"

cat >"$folder/conf/cupsd.conf" <<CONF
LogLevel info
Listen $socket
Browsing No
WebInterface No
DefaultAuthType None
# A job that fails is dropped instead of stopping the queue, so a broken job
# shows at once rather than as a queue that never empties.
ErrorPolicy abort-job
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

cat >"$folder/conf/cups-files.conf" <<CONF
ServerRoot $folder/conf
RequestRoot $folder/spool
CacheDir $folder/cache
StateDir $folder/state
TempDir $folder/tmp
AccessLog $folder/logs/access_log
ErrorLog $folder/logs/error_log
PageLog $folder/logs/page_log
CONF

$sudo tee "/etc/cups/cups-pdf-$instance.conf" >/dev/null <<CONF
Out $folder/output
AnonDirName $folder/output
Spool $folder/cups-pdf-spool
Log $folder/logs
CONF

# Without -f cupsd returns once it listens; it writes its PID to the state folder.
$sudo /usr/sbin/cupsd -c "$folder/conf/cupsd.conf" -s "$folder/conf/cups-files.conf" \
  </dev/null >>"$folder/logs/cupsd.out" 2>&1 ||
  fail "cupsd did not start: $(cat "$folder/logs/cupsd.out" "$folder/logs/error_log" 2>/dev/null)"

export CUPS_SERVER=$socket
for _ in $(seq 1 100); do
  lpstat -r >/dev/null 2>&1 && break
  sleep 0.1
done
lpstat -r >/dev/null 2>&1 || fail "cupsd does not answer on $socket: $(cat "$folder/logs/error_log" 2>/dev/null)"

lpadmin -p "$queue" -E -v "cups-pdf:/$instance" -P "$ppd" 2>"$folder/logs/lpadmin.out" ||
  fail "lpadmin could not add the queue: $(cat "$folder/logs/lpadmin.out")"
lpadmin -d "$queue"
[ "$(lpstat -d)" = "system default destination: $queue" ] || fail "the queue is not the default: $(lpstat -d)"
echo "cupsd $(cat "$folder/state/cupsd.pid") listens on $socket; PDFs go to $folder/output"
