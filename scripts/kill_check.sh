#!/usr/bin/env bash
# Kill loop: starts the real game (headless, the scripted player on a data folder) and kills it
# at random moments, often while it restores the base or rebirths, then checks at the next start
# that the files hold the last save known to be on disk or a later one handed to the writer,
# that every saved meme was restored, that no file was damaged and that the invariants held.
# Usage: scripts/kill_check.sh [BUILD_DIR] [KILLS]   (default build/ci, 100 kills)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/ci}
kills=${2:-100}
game="$build/memeroad"
[ -x "$game" ] || { echo "kill_check: no game at $game (build first)"; exit 1; }
command -v python3 >/dev/null || ./scripts/setup.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"

# A base ready for its first rebirth, so that early kills land in the restore and the rebirth.
seed() {
    rm -rf "$data" && mkdir -p "$data"
    printf '%s' '{"items":[{"key":"Money","value":"3000000","type":"System.Double"},{"key":"PointsHouse","value":"7","type":"System.Int32"}]}' >"$data/save.json"
    printf '%s' '{"objects":[{"prefabName":"Tung"},{"prefabName":"TripiTropa"},{"prefabName":"Boneca"},{"prefabName":"Brr"},{"prefabName":"Tung"},{"prefabName":"Glorbo"}]}' >"$data/memeObjects.json"
}

# Waits (at most 5 s) until the run's output shows `pattern`.
wait_for() {
    local file=$1 pattern=$2 tries=0
    until grep -q "$pattern" "$file" 2>/dev/null || [ $tries -ge 2500 ]; do
        sleep 0.002
        tries=$((tries + 1))
    done
}
# A random number of seconds from $1 to $2 milliseconds.
between() {
    local ms=$(($1 + RANDOM % ($2 - $1 + 1)))
    printf '%d.%03d' $((ms / 1000)) $((ms % 1000))
}

start=$(date +%s)
seed
for i in $(seq 1 "$kills"); do
    out="$work/run$i.txt"
    if [ $((i % 5)) -eq 0 ]; then
        seed
        # A seeded folder starts a new chain: this run checks against the seed, not the last kill.
        echo seeded >"$work/run$i.seeded"
    fi
    "$game" --headless --autoplayer --data-dir "$data" --trace-saves --seconds 100000 \
        --seed "$i" --online >"$out" 2>&1 &
    pid=$!
    case $((i % 5)) in
        0) wait_for "$out" "Rebirth to stage"; sleep "$(between 0 25)" ;;  # in the rebirth's save
        2) wait_for "$out" "save: disk"; sleep "$(between 0 200)" ;;       # in the base restore
        *) sleep "$(between 50 1000)" ;;
    esac
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
done
# The last start is a whole run that ends normally.
"$game" --headless --autoplayer --data-dir "$data" --trace-saves --seconds 60 --seed 1 --online \
    >"$work/final.txt" 2>&1 || { echo "kill_check: the final run failed"; tail -5 "$work/final.txt"; exit 1; }

python3 - "$work" "$kills" "$(( $(date +%s) - start ))" <<'PY'
import os, re, sys

work, kills, seconds = sys.argv[1], int(sys.argv[2]), sys.argv[3]

def parse(path):
    text = open(path, errors="replace").read()
    lines = text.split("\n")
    if not text.endswith("\n"):
        lines = lines[:-1]  # cut off by the kill
    run = {"disk": None, "queued": {}, "committed": 0, "text": text, "restored": [], "broken": []}
    for line in lines:
        m = re.match(r"save: disk ([0-9a-f]{16})$", line)
        if m and run["disk"] is None: run["disk"] = m.group(1)
        m = re.match(r"save: queued (\d+) ([0-9a-f]{16})$", line)
        if m: run["queued"][int(m.group(1))] = m.group(2)
        m = re.match(r"save: committed (\d+)$", line)
        if m: run["committed"] = max(run["committed"], int(m.group(1)))
        m = re.search(r"Player base: (\d+) of (\d+) saved memes restored", line)
        if m: run["restored"].append((int(m.group(1)), int(m.group(2))))
        if line.startswith("invariants: broken"): run["broken"].append(line)
    return run

runs = [parse(os.path.join(work, "run%d.txt" % i)) for i in range(1, kills + 1)]
runs.append(parse(os.path.join(work, "final.txt")))
seeded = [os.path.exists(os.path.join(work, "run%d.seeded" % i)) for i in range(1, kills + 1)] + [False]
lost, damaged, broken, problems = 0, 0, 0, []
in_restore = sum(1 for r in runs[:-1] if r["disk"] is not None and not r["restored"])
in_rebirth = 0
for r in runs[:-1]:
    at = r["text"].rfind("Rebirth to stage")
    if at >= 0 and "save: committed" not in r["text"][at:]:
        in_rebirth += 1
for i, run in enumerate(runs):
    if re.search(r"is damaged|; dropped|journal .* is damaged", run["text"]):
        damaged += 1
        problems.append("run %d: %s" % (i + 1, re.search(r".*(is damaged|; dropped).*", run["text"]).group(0)))
    for restored, saved in run["restored"]:
        if restored != saved:
            lost += 1
            problems.append("run %d restored %d of %d memes" % (i + 1, restored, saved))
    if run["broken"]:
        broken += 1
        problems.append("run %d: %s" % (i + 1, run["broken"][0]))
    if i == 0 or seeded[i] or run["disk"] is None:
        continue
    prev = runs[i - 1]
    if prev["disk"] is None:
        continue  # killed before it read anything: nothing of its own to lose
    c = prev["committed"]
    allowed = {prev["queued"].get(c, prev["disk"]) if c else prev["disk"]}
    allowed |= {d for seq, d in prev["queued"].items() if seq > c}
    if run["disk"] not in allowed:
        lost += 1
        problems.append("run %d found %s on disk, last save on disk was %s" % (i + 1, run["disk"], sorted(allowed)))
final = runs[-1]
if "invariants: ok" not in final["text"]:
    broken += 1
    problems.append("the final run checked no invariants")
for p in problems[:10]:
    print("kill_check:", p)
print("kills: %d, lost: %d, damaged: %d" % (kills, lost, damaged))
print("kill_check: %d kills during the base restore, %d during a rebirth's save; %d runs with broken invariants; %s s"
      % (in_restore, in_rebirth, broken, seconds))
sys.exit(1 if lost or damaged or broken else 0)
PY
