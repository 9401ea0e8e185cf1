#!/usr/bin/env bash
# Serves the browser build on this machine only, for a try:
#   scripts/packaging/web/serve.sh [folder] [port]   (default: dist/vortan-<version>-web, 8030)
# Any static web server serves the folder as well; a page from file:// has
# no service worker and no IndexedDB in some browsers.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
version=$(sed -n 's/^project(vortan VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
folder=${1:-$root/dist/vortan-$version-web}
port=${2:-8030}
if [ ! -f "$folder/index.html" ]; then
  echo "serve-web: no build in $folder; run scripts/packaging/web/build.sh first" >&2
  exit 1
fi
echo "serve-web: VORTAN at http://127.0.0.1:$port/ (Ctrl+C ends)" >&2
# .wasm as application/wasm, which the browser's streaming compile wants.
exec python3 - "$folder" "$port" <<'PY'
import functools, http.server, sys
folder, port = sys.argv[1], int(sys.argv[2])
class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, '.wasm': 'application/wasm',
                      '.webmanifest': 'application/manifest+json', '.js': 'text/javascript'}
    def log_message(self, *args):
        pass
class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
Server(('127.0.0.1', port), functools.partial(Handler, directory=folder)).serve_forever()
PY
