#!/usr/bin/env bash
# The message catalogues, translations/duovex_<lang>.ts: the window library loads them built to
# .qm, the program's modes without windows built to gettext's .mo. The texts come from the window
# sources (tr, QT_TRANSLATE_NOOP) and from the program and the platform layer, where Translated()
# and DUOVEX_TRANSLATE_NOOP mark them in the same context.
#   translations.sh update   brings every catalogue up to the texts of the sources (new texts
#                            come in unfinished, texts gone from the sources are dropped)
#   translations.sh check    fails when a catalogue lacks a text of the sources, holds a text
#                            they no longer have, or leaves one untranslated
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
mapfile -t sources < <(find src -type f \( -name '*.cpp' -o -name '*.h' \) \
  \( -path 'src/ui/*' -o -path 'src/*/ui/*' -o -path 'src/platform/qt/*' -o -path 'src/app/*' \
  -o -regex 'src/platform/[^/]*' \) | sort)
# The engine side's marks, read as Qt's.
aliases=(-tr-function-alias "QT_TRANSLATE_NOOP+=DUOVEX_TRANSLATE_NOOP,translate+=Translated")
catalogues=(translations/duovex_de.ts translations/duovex_fr.ts)

case "${1:-check}" in
  update)
    "$lupdate" -silent -I src -locations none -no-obsolete "${aliases[@]}" "${sources[@]}" -ts "${catalogues[@]}" 2>&1 |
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
      "$lupdate" -silent -I src -locations none "${aliases[@]}" "${sources[@]}" -ts "$copy" >/dev/null 2>&1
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
