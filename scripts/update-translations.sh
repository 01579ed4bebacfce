#!/usr/bin/env bash
# Brings every translation source src/app/translations/lumeno_*.ts in step with the code: lupdate
# reads every tr(), translate() and QT_TRANSLATE_NOOP text and every translatable string of the
# .ui files under src/, adds the new ones (as unfinished, to be translated) and drops the ones the
# code no longer has. Line numbers are left out so that a moved text does not touch 16 files.
# The build compiles the .ts files into the program's catalogues; tests/app/translationstest.cpp
# fails while a text of the code is missing from a catalogue or an entry is left unfinished.
# Usage: scripts/update-translations.sh [lupdate options...]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
      lupdate=$candidate
      break
    fi
  done
fi
if [ -z "$lupdate" ]; then
  echo "error: lupdate not found (scripts/install-deps.sh installs qt6-l10n-tools)" >&2
  exit 1
fi

cd "$root"
shopt -s nullglob
catalogues=(src/app/translations/lumeno_*.ts)
if [ ${#catalogues[@]} -eq 0 ]; then
  echo "error: no src/app/translations/lumeno_*.ts" >&2
  exit 1
fi
"$lupdate" -locations none -no-obsolete -no-ui-lines "$@" src -ts "${catalogues[@]}"
