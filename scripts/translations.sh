#!/usr/bin/env bash
# The window library's message catalogues, translations/duovex_<lang>.ts.
#   translations.sh update   brings every catalogue up to the texts of the sources (new texts
#                            come in unfinished, texts gone from the sources are dropped)
#   translations.sh check    fails when a catalogue lacks a text of the sources, holds a text
#                            they no longer have, or leaves one untranslated
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
mapfile -t sources < <(find src -type f \( -name '*.cpp' -o -name '*.h' \) \
  \( -path 'src/ui/*' -o -path 'src/*/ui/*' -o -path 'src/platform/qt/*' \) | sort)
catalogues=(translations/duovex_de.ts translations/duovex_fr.ts)

case "${1:-check}" in
  update)
    "$lupdate" -silent -I src -locations none -no-obsolete "${sources[@]}" -ts "${catalogues[@]}" 2>&1 |
      { grep -v "Qualifying with unknown" >&2 || true; }
    ;;
  check)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    status=0
    for ts in "${catalogues[@]}"; do
      copy=$work/$(basename "$ts")
      cp "$ts" "$copy"
      # Updating a copy marks what the sources added (unfinished) and dropped (vanished).
      "$lupdate" -silent -I src -locations none "${sources[@]}" -ts "$copy" >/dev/null 2>&1
      open=$(grep -c -E 'type="(unfinished|vanished|obsolete)"' "$copy" || true)
      if [ "$open" -ne 0 ]; then
        echo "$ts: $open texts untranslated, missing or no longer used:" >&2
        grep -B2 -E 'type="(unfinished|vanished|obsolete)"' "$copy" | grep '<source>' | head -40 >&2
        status=1
      fi
    done
    exit $status
    ;;
  *)
    echo "usage: $0 update|check" >&2
    exit 2
    ;;
esac
