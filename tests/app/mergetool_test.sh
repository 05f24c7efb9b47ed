#!/usr/bin/env bash
# git mergetool -t duovex, set up with the README's settings, on a conflict in one file, with the
# real viewer driven by keys under a virtual X server: Save writes the merge, which git then takes
# as resolved; closing without saving fails the merge and leaves the conflict. Then git difftool
# --dir-diff -t duovex with the README's settings: the folder window on the two trees; and git
# difftool on two files: one viewer window per pair.
# Usage: mergetool_test.sh DUOVEX README
set -euo pipefail
program=$(realpath "$1")
readme=$(realpath "$2")

if [ -z "${MERGETOOL_TEST_WORK:-}" ]; then
  for tool in xvfb-run xauth xdotool git setsid; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed: git mergetool not tested"
      exit 77
    fi
  done
  MERGETOOL_TEST_WORK=$(mktemp -d)
  export MERGETOOL_TEST_WORK
  trap 'rm -rf "$MERGETOOL_TEST_WORK"' EXIT
  # Another X server may take the display number between xvfb-run's choice and its start: then
  # the script finds no server of its own, or the program later cannot connect to it; either
  # way another number is tried.
  for attempt in 1 2 3; do
    status=0
    rm -rf "${MERGETOOL_TEST_WORK:?}"/*
    xvfb-run -a -n $((100 + RANDOM % 800)) -f "$MERGETOOL_TEST_WORK/Xauthority" \
      -s "-screen 0 1280x1024x24" "$0" "$@" || status=$?
    if [ -e "$MERGETOOL_TEST_WORK/started" ] && [ ! -e "$MERGETOOL_TEST_WORK/display-lost" ]; then
      exit $status
    fi
    echo "the X server did not start or was lost (attempt $attempt)"
  done
  exit 1
fi

# From here on under the X server.
work=$MERGETOOL_TEST_WORK
xdotool getdisplaygeometry >/dev/null 2>&1 || exit 1
touch "$work/started"
export QT_QPA_PLATFORM=xcb DUOVEX_HOME=$work/home XDG_RUNTIME_DIR=$work/run
export GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null
mkdir -p "$DUOVEX_HOME" "$XDG_RUNTIME_DIR" "$work/bin"
chmod 700 "$XDG_RUNTIME_DIR"

# "duovex" as the README's command names it: the program under test, noting each exit status.
export DUOVEX_PROGRAM=$program STATUS_LOG=$work/statuses
cat >"$work/bin/duovex" <<'EOF'
#!/bin/sh
for arg in "$@"; do [ -d "$arg" ] && echo "folder $arg" >>"$STATUS_LOG.args"; done
"$DUOVEX_PROGRAM" "$@"
status=$?
echo $status >>"$STATUS_LOG"
exit $status
EOF
chmod +x "$work/bin/duovex"
export PATH=$work/bin:$PATH

settings=$(grep -E '^ +git config mergetool\.duovex\.' "$readme" || true)
diff_settings=$(grep -E '^ +git config difftool\.duovex\.' "$readme" || true)
[ -n "$diff_settings" ] || { echo "FAIL: the README shows no difftool settings" >&2; exit 1; }
if ! grep -q 'trustExitCode true' <<<"$settings"; then
  echo "FAIL: the README shows no mergetool settings with trustExitCode true" >&2
  exit 1
fi

git_pid=""
fail() {
  echo "FAIL: $* (after ${SECONDS}s)" >&2
  if [ -n "$git_pid" ] && grep -qs "could not connect to display" "$work/git.out"; then
    touch "$work/display-lost"
  fi
  echo "--- windows: $( (xdotool search --onlyvisible --class '^duovex$' getwindowname %@ ||
    true) 2>/dev/null | tr '\n' '|')" >&2
  [ -z "$git_pid" ] || { echo "--- git:" >&2; cat "$work/git.out" >&2; }
  exit 1
}
stop_git() { [ -z "$git_pid" ] || kill -- -"$git_pid" 2>/dev/null || true; }
trap stop_git EXIT

# Runs "$@" every 50 ms until it succeeds; fails after 20 s.
await() {
  local deadline=$((SECONDS + 20))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || fail "timed out waiting for: $*"
    sleep 0.05
  done
}
visible_windows() { (xdotool search --onlyvisible --class '^duovex$' 2>/dev/null || true) | wc -l; }
windows_are() { [ "$(visible_windows)" -eq "$1" ]; }
content_is() { [ -f "$1" ] && [ "$(cat "$1")" = "$2" ]; }
git_ended() { ! kill -0 "$git_pid" 2>/dev/null; }
window_gone() { ! xdotool search --onlyvisible --class '^duovex$' 2>/dev/null | grep -qx "$1"; }
await_until_gone() { await window_gone "$1"; }
# The id of the visible window titled $1, once it shows (while git still waits for the viewer).
window() {
  local deadline=$((SECONDS + 20)) found
  until found=$(xdotool search --onlyvisible --limit 1 --name "^$1\$" 2>/dev/null); do
    git_ended && fail "git ended with no window \"$1\""
    [ $SECONDS -lt $deadline ] || fail "no window \"$1\""
    sleep 0.05
  done
  echo "$found"
}
# Keys to a window given the keyboard focus (there is no window manager to give it).
keys() {
  local win=$1
  shift
  timeout 10 xdotool windowfocus --sync "$win" key "$@" || fail "keys $* not sent"
}
# Edit menu item by its underlined letter; the next keys go to the viewer once the menu is gone.
edit_menu() {
  local before
  before=$(visible_windows)
  keys "$viewer" alt+e
  await windows_are $((before + 1))
  keys "$viewer" "$1"
  await windows_are "$before"
}

# A merge of "other" into main conflicting in f.txt on lines 2 and 4; git mergetool started on it.
start_mergetool() {
  repo=$work/$1
  mkdir "$repo"
  cd "$repo"
  git init -q -b main .
  git config user.name test
  git config user.email test@example.com
  eval "$settings"
  printf 'one\ntwo\nthree\nfour\nfive\n' >f.txt
  git add f.txt
  git commit -qm base
  git checkout -qb other
  printf 'one\nTWO theirs\nthree\nFOUR theirs\nfive\n' >f.txt
  git commit -qam theirs
  git checkout -q main
  printf 'one\ntwo ours\nthree\nfour ours\nfive\n' >f.txt
  git commit -qam ours
  if git merge -q other >/dev/null 2>&1; then fail "the merge did not conflict"; fi
  : >"$STATUS_LOG"
  setsid -w git mergetool -t duovex --no-prompt >"$work/git.out" 2>&1 &
  git_pid=$!
  viewer=$(window "f_LOCAL_.*f_REMOTE_.* Duovex")
}
# Selects the first difference (line 2) and copies its left line, ours, over the right one.
copy_first_difference_right() {
  keys "$viewer" ctrl+n Down Up
  edit_menu r
}
# Waits for git to end and sets git_status.
await_git() {
  await git_ended
  git_status=0
  wait "$git_pid" || git_status=$?
  git_pid=""
}

SECONDS=0

# Saved: the right side, theirs with line 2 from ours, is written to the merged file and staged.
start_mergetool saved
copy_first_difference_right
keys "$viewer" ctrl+s
keys "$(window Confirm)" y
merged=$'one\ntwo ours\nthree\nFOUR theirs\nfive'
await content_is f.txt "$merged"
git_ended && fail "git did not wait for the viewer"
keys "$viewer" ctrl+w
await_git
[ "$git_status" -eq 0 ] || fail "git mergetool ended with $git_status: $(cat "$work/git.out")"
[ "$(cat "$STATUS_LOG")" = 0 ] || fail "the viewer ended with $(cat "$STATUS_LOG"), not 0"
[ -z "$(git diff --name-only --diff-filter=U)" ] || fail "f.txt is still unmerged"
[ "$(git show :f.txt)" = "$merged" ] || fail "staged f.txt: $(git show :f.txt)"
content_is f.txt "$merged" || fail "f.txt: $(cat f.txt)"

[ ! -e f.~txt ] || fail "the viewer left a backup of the merged file"

# Edits on both sides, with the keys alone: Save asks once, naming the current side, and writes
# just that side; the left side's edit is not written anywhere.
start_mergetool both
keys "$viewer" ctrl+n Down Up alt+Right
keys "$viewer" ctrl+n Down Up alt+Left Right ctrl+s
keys "$(window Confirm)" y
await content_is f.txt "$merged"
keys "$viewer" ctrl+w
await_git
[ "$git_status" -eq 0 ] || fail "git mergetool ended with $git_status: $(cat "$work/git.out")"
[ "$(git show :f.txt)" = "$merged" ] || fail "staged f.txt: $(git show :f.txt)"
[ ! -e f.~txt ] || fail "the viewer left a backup of the merged file"
leftovers=$(git status --porcelain --untracked-files=all | grep -v -e ' f\.txt$' -e 'f\.txt\.orig$' || true)
[ -z "$leftovers" ] || fail "files left in the work tree: $leftovers"

# Closed without saving: the viewer ends with 1, git fails the merge and keeps the conflict.
start_mergetool unsaved
copy_first_difference_right
keys "$viewer" ctrl+w
question=$(window Confirm)
git_ended && fail "git did not wait for the viewer"
keys "$question" n
await_git
[ "$git_status" -ne 0 ] || fail "git mergetool took an unsaved merge"
[ "$(cat "$STATUS_LOG")" = 1 ] || fail "the viewer ended with $(cat "$STATUS_LOG"), not 1"
grep -q "failed" "$work/git.out" || fail "git did not report the failed merge: $(cat "$work/git.out")"
[ "$(git diff --name-only --diff-filter=U)" = f.txt ] || fail "f.txt is no longer unmerged"
grep -q '^<<<<<<<' f.txt || fail "f.txt lost its conflict: $(cat f.txt)"

# git difftool --dir-diff: the folder window opens on a folder of each side, git waits for it.
cd "$work/saved"
eval "$diff_settings"
printf 'one\ntwo\n' >f.txt
: >"$STATUS_LOG"
: >"$STATUS_LOG.args"
setsid -w git difftool --dir-diff --no-prompt -t duovex HEAD~1 >"$work/git.out" 2>&1 &
git_pid=$!
folders=$(window '.*/left .* /.*/right .* Duovex')
git_ended && fail "git did not wait for the folder window"
[ "$(grep -c '^folder ' "$STATUS_LOG.args")" -eq 2 ] || fail "duovex got no two folders: $(cat "$STATUS_LOG.args")"
keys "$folders" ctrl+q
await_git
[ "$git_status" -eq 0 ] || fail "git difftool ended with $git_status: $(cat "$work/git.out")"
[ "$(cat "$STATUS_LOG")" = 0 ] || fail "the folder window ended with $(cat "$STATUS_LOG"), not 0"

# git difftool on two changed files: each pair maps the viewer alone, one window at a time.
printf 'one\nthree\n' >g.txt
git add g.txt
git commit -qm g
printf 'one\n2\n' >f.txt
printf 'three\n' >g.txt
: >"$STATUS_LOG"
setsid -w git difftool --no-prompt -t duovex >"$work/git.out" 2>&1 &
git_pid=$!
for name in f g; do
  pair=$(window "${name}\.txt .* Duovex")
  sleep 0.3
  windows_are 1 || fail "$(visible_windows) windows for the pair of $name.txt"
  keys "$pair" ctrl+w
  await_until_gone "$pair"
done
await_git
[ "$git_status" -eq 0 ] || fail "git difftool ended with $git_status: $(cat "$work/git.out")"
[ "$(cat "$STATUS_LOG" | tr '\n' ' ')" = "0 0 " ] || fail "the viewers ended with $(cat "$STATUS_LOG")"

echo "git mergetool and difftool: saved, both-sided and unsaved merges, a folder diff, two file pairs in ${SECONDS}s"
