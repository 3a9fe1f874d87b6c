#!/usr/bin/env bash
# Makes a throw-away CA and a server certificate signed by it, for runs on loopback.
#   make-certs.sh DIR [NAME ...]
# NAME is a subjectAltName entry such as IP:127.0.0.1 or DNS:localhost (default: both).
# Writes DIR/ca.pem, DIR/server.pem and DIR/server.key (keys readable by the owner only).
# A CA already in DIR (ca.pem and ca.key) signs the certificate instead of a fresh one, so
# certificates for other names can share one trusted CA. CA_NAME names a fresh CA.
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: $0 DIR [NAME ...]" >&2
  exit 2
fi
dir=$1; shift
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(IP:127.0.0.1 DNS:localhost)
san=$(IFS=,; echo "${names[*]}")
cn=${names[0]#*:}

umask 077
mkdir -p "$dir"
cd "$dir"
curve=(-newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes)

if [ ! -s ca.pem ] || [ ! -s ca.key ]; then
  openssl req -x509 "${curve[@]}" -days 3 -sha256 -subj "/CN=${CA_NAME:-Tezro Test CA}" \
    -keyout ca.key -out ca.pem \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
fi
openssl req "${curve[@]}" -subj "/CN=$cn" -keyout server.key -out server.csr 2>/dev/null
printf 'subjectAltName=%s\nbasicConstraints=critical,CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\n' \
  "$san" > server.ext
openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -set_serial "0x$(openssl rand -hex 8)" \
  -days 2 -sha256 -extfile server.ext -out server.pem 2>/dev/null
rm -f server.csr server.ext
chmod 644 ca.pem server.pem
