#!/usr/bin/env bash
# Checks that every engine module includes only the engine modules it may use.
#   tests/tools/check_engine_layers.sh [ENGINE_DIR]   (default: engine/ next to tests/)
# A module is a folder of engine/ (backends/headless and backends/sdl count as modules of their
# own). The table lists the modules bottom up, and a module may use only modules listed above it,
# so the graph cannot grow a cycle. Prints each offending file and include line; exits 1 if any.
set -euo pipefail

engine_dir="${1:-$(cd "$(dirname "$0")/../.." && pwd)/engine}"

# module: the modules it may include (besides itself)
layers=(
  "math:"
  "core: math"
  "json: core"
  "tasks: core"
  "rx: core tasks"
  "tween: core math tasks"
  "resources: core tasks"
  "physics: core math"
  "ui: core math rx"
  "render: core math physics ui"
  "input: core math physics render ui"
  "audio: core resources"
  "fps: core input math render"
  "ads: core input ui"
  "runtime: ads audio core input render resources tasks tween"
  "backends/headless: core math render runtime"
  "backends/sdl: audio core input math render resources runtime ui"
)

declare -A allowed=()
failures=0
fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}

# The table itself: each module uses only modules listed above it.
for row in "${layers[@]}"; do
  module="${row%%:*}"
  for used in ${row#*:}; do
    if [[ -z "${allowed[$used]+set}" ]]; then
      fail "layer table: $module uses $used, which is not listed above it"
    fi
  done
  allowed[$module]=" ${row#*:} "
done

# Every include of an engine header in every engine source.
while IFS= read -r -d '' file; do
  relative="${file#"$engine_dir"/}"
  module="${relative%/*}"
  if [[ -z "${allowed[$module]+set}" ]]; then
    fail "$file: the module $module is not in the layer table of $0; add it where it belongs"
    continue
  fi
  while IFS= read -r match; do
    line_number="${match%%:*}"
    line="${match#*:}"
    [[ "$line" =~ \"engine/([^\"]*)/[^/\"]*\" ]] || continue
    used="${BASH_REMATCH[1]}"
    [[ "$used" == "$module" ]] && continue
    if [[ "${allowed[$module]}" != *" $used "* ]]; then
      others="$(xargs <<<"${allowed[$module]}")"
      fail "$file:$line_number: $line: $module may include ${others:-no other engine module}${others:+ only}"
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"engine/' "$file" || true)
done < <(find "$engine_dir" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if ((failures > 0)); then
  echo "engine layers: $failures problem(s)" >&2
  exit 1
fi
echo "engine layers: every include is allowed"
