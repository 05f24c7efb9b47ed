#!/usr/bin/env bash
# Writes cmake/StartupOrder.list: the program's functions in the order the headless modes first
# call them (--version, then --diff, --compare and --report on small inputs), as callgrind sees
# them in BUILD's program (a Release build linked with lld). The linker places them in this order
# at the start of the code, so that a run touches few pages of it. Functions the list names and
# the program lacks are skipped by the linker, so a list made before a change still serves; make
# it again when the start-up path or a mode's main path has changed much.
# Usage: bench/startup_order.sh [BUILD]   (default build-bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
exe=$(realpath "${1:-build-bench}/duovex")
command -v valgrind >/dev/null || { echo "startup_order.sh needs valgrind" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/duovex-order.XXXXXX")
trap 'rm -rf "$work"' EXIT

python3 - "$work" <<'EOF'
import os, sys
w = sys.argv[1]
lines = ["line %d of the text, with a few words in it\n" % i for i in range(10000)]
open(os.path.join(w, "a.txt"), "w").writelines(lines)
open(os.path.join(w, "same.txt"), "w").writelines(lines)
lines[5000] = "a changed line\n"
open(os.path.join(w, "b.txt"), "w").writelines(lines)
for side in ("left", "right"):
    os.makedirs(os.path.join(w, side, "sub"))
    for i in range(3):
        text = "file %d\n" % i if side == "left" or i else "changed\n"
        open(os.path.join(w, side, "sub", "f%d" % i), "w").write(text)
EOF

runs=(
  "--version"
  "--diff $work/a.txt $work/same.txt"
  "--diff $work/a.txt $work/b.txt"
  "--compare $work/a.txt $work/b.txt"
  "--report $work/left $work/right"
  "--rules Contents --report $work/left $work/right"
)
profiles=()
for i in "${!runs[@]}"; do
  # shellcheck disable=SC2086 # the run's words are split on purpose
  DUOVEX_HOME=$work valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/$i.out" \
    "$exe" ${runs[$i]} >/dev/null 2>&1 || true
  profiles+=("$work/$i.out")
done

# The functions of the program itself, each once, in the order the profiles first name them.
python3 - "$exe" "${profiles[@]}" >cmake/StartupOrder.list <<'EOF'
import re, sys
program = sys.argv[1]
# The C run-time's start-up code first: the profiles do not name all of it.
order = ["_start", "frame_dummy", "register_tm_clones", "deregister_tm_clones",
         "__do_global_dtors_aux"]
seen = set(order)
for path in sys.argv[2:]:
    objects, functions, current = {}, {}, None
    for line in open(path, errors="replace"):
        m = re.match(r"^(c?ob)=\((\d+)\)(?: (.*))?$", line)
        if m:
            kind, n, name = m.groups()
            if name:
                objects[n] = name
            if kind == "ob":
                current = objects.get(n)
            continue
        m = re.match(r"^(c?fn)=\((\d+)\)(?: (.*))?$", line)
        if not m:
            continue
        kind, n, name = m.groups()
        if name:
            functions[n] = name
        if kind == "cfn" or current != program:
            continue
        name = functions.get(n, "")
        if name and not name.startswith(("0x", "(")) and name not in seen:
            seen.add(name)
            order.append(name)
print("\n".join(order))
EOF
echo "cmake/StartupOrder.list: $(wc -l <cmake/StartupOrder.list) functions" >&2
