#!/usr/bin/env bash
# CI check of the rivals: ten game minutes of the main level on five seeds, each from a saved
# base of four seated memes and no player input. Fails on any entry into a locked house, on a
# seed where no rival stole from the player's open base, and on any theft behind his locked door.
# Usage: scripts/raid_check.sh <build dir>
set -euo pipefail
build=$(cd "${1:?usage: raid_check.sh <build dir>}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export ASAN_OPTIONS=detect_leaks=0

# Ads pause the game now and then: a little more wall time gives ten minutes of play.
seconds=${RAID_CHECK_SECONDS:-660}
record() {
  printf '{"prefabName": "%s", "position": {"x": 0, "y": 0, "z": 0}, "rotation": {"x": 0, "y": 0, "z": 0, "w": 1}}' "$1"
}
base="{\"objects\": [$(record Tung), $(record Boneca), $(record TripiTropa), $(record Tung)]}"

failed=0
pids=()
for seed in 1 2 3 4 5; do
  mkdir -p "$out/$seed"
  printf '%s\n' "$base" >"$out/$seed/memeObjects.json"
  "$build/memeroad" --headless --online --scene 1 --seconds "$seconds" --seed "$seed" \
    --data-dir "$out/$seed" >"$out/$seed.log" 2>&1 &
  pids+=($!)
done
for i in "${!pids[@]}"; do
  seed=$((i + 1))
  if ! wait "${pids[$i]}"; then
    echo "raid_check: seed $seed: the game failed"; tail -5 "$out/$seed.log"; failed=1; continue
  fi
  summary=$(grep '^rivals:' "$out/$seed.log" || true)
  played=$(sed -n 's/^rivals: \([0-9.]*\) s,.*/\1/p' <<<"$summary")
  entries=$(sed -n 's/.*entries into locked houses \([0-9]*\).*/\1/p' <<<"$summary")
  player=$(grep '(player)' <<<"$summary" || true)
  steals=$(sed -n 's/.*steals \([0-9]*\),.*/\1/p' <<<"$player")
  locked=$(sed -n 's/.*while locked \([0-9]*\),.*/\1/p' <<<"$player")
  lockedFor=$(sed -n "s/^rivals: player's door locked \([0-9.]*\) s/\1/p" <<<"$summary")
  grabs=$(sed -n 's/.*grabs from the road \([0-9]*\),.*/\1/p' <<<"$summary")
  knocks=$(sed -n 's/.*knockbacks \([0-9]*\),.*/\1/p' <<<"$summary")
  first=$(sed -n 's/^rivals: first theft from the player at \([0-9.]*\) s/\1/p' <<<"$summary")
  if [ -z "$played" ] || [ -z "$steals" ]; then
    echo "raid_check: seed $seed: no rivals summary"; tail -5 "$out/$seed.log"; failed=1; continue
  fi
  verdict=ok
  if [ "$entries" -ne 0 ] || [ "$steals" -lt 1 ] || [ "$locked" -ne 0 ] ||
     awk "BEGIN { exit !($played < 600) }"; then
    verdict=FAILED; failed=1
  fi
  echo "raid_check: seed $seed: ${played} s played, steals from the player $steals (while locked $locked, first at ${first:-never} s), locked entries $entries, road grabs $grabs, knockbacks $knocks, player's door locked ${lockedFor} s: $verdict"
done
[ "$failed" -eq 0 ] && echo "raid_check: passed" || echo "raid_check: failed"
exit "$failed"
