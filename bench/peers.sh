#!/usr/bin/env bash
# Times whole `zentu-cli grid` runs (read, grid, write) against GMT's
# nearneighbor (search radius three node spacings) on the same points,
# region and lattice, paired in one run, and prints a table with the
# ratios, the page faults and the peak memory (/usr/bin/time -v); then the
# other input shapes of the same count against uniform points.
#
#   bench/peers.sh [BUILD_DIR] [COUNT...]
#
# BUILD_DIR holds a build made with -DBUILD_BENCHMARKS=ON (default:
# build-bench); COUNTs default to 1000000 (xyz text) and 10000000 (n/xyz
# text: a count line, then the triples). zentu-cli runs RUNS times (default
# 3) and its best time counts; a peer runs once when a run takes over 10 s
# and is stopped after PEER_LIMIT seconds (default 300). Up to 1,000,000
# points the literal schedule runs too, and its grid must be the engine's
# byte for byte. GDAL=1 adds
# gdal_grid -a linear (slow on large sets). Where gmt or gdal_grid is
# missing and apt-get can be used, the Debian packages are installed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(1000000 10000000)
runs=${RUNS:-3}
limit=${PEER_LIMIT:-300}
cli=$build/cli/zentu-cli
points=$build/bench/zentu-bench-points
[ -x "$cli" ] && [ -x "$points" ] || { echo "build $build with -DBUILD_BENCHMARKS=ON first" >&2; exit 2; }

# The peers and /usr/bin/time: found, or installed from Debian.
need=()
command -v gmt >/dev/null || need+=(gmt gmt-gshhg-low)
command -v gdal_grid >/dev/null || need+=(gdal-bin)
[ -x /usr/bin/time ] || need+=(time)
if [ ${#need[@]} -gt 0 ] && command -v apt-get >/dev/null && [ "$(id -u)" -eq 0 ]; then
  echo "installing ${need[*]}" >&2
  apt-get install -y --no-install-recommends "${need[@]}" >/dev/null
fi
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# best_of N CMD...: runs CMD up to N times (once when a run takes more than
# 10 s), each stopped after $limit s; prints "wall user sys peakKB faults"
# of the best run (faults: minor plus major page faults), or "> $limit" when
# it was stopped.
best_of() {
  local n=$1 best="" line t0 t1 status
  shift
  for _ in $(seq "$n"); do
    t0=$(date +%s%N)
    status=0
    /usr/bin/time -o "$work/time" -f "%U %S %M %R %F" timeout "$limit" "$@" >/dev/null 2>&1 || status=$?
    t1=$(date +%s%N)
    if [ "$status" -eq 124 ]; then echo "> $limit"; return; fi
    line=$(awk -v a="$t0" -v b="$t1" -v t="$(tail -1 "$work/time")" \
      'BEGIN{split(t, f, " "); printf "%.3f %s %s %s %d", (b-a)/1e9, f[1], f[2], f[3], f[4]+f[5]}')
    if [ -z "$best" ] || awk -v a="${line%% *}" -v b="${best%% *}" 'BEGIN{exit !(a < b)}'; then best=$line; fi
    awk -v s="${line%% *}" 'BEGIN{exit !(s > 10)}' && break
  done
  echo "$best"
}

# cell RESULT: "s (user u, sys s) | faults | peak MB" of a best_of result.
cell() {
  awk -v r="$1" 'BEGIN{split(r, a, " "); if (a[1] == ">") { printf "> %s (stopped) | - | -", a[2]; exit }
    printf "%.2f (user %.2f, sys %.2f) | %d | %.0f", a[1], a[2], a[3], a[5], a[4]/1024}'
}
ratio() { awk -v a="${1%% *}" -v b="${2%% *}" 'BEGIN{if (a == ">") printf "> %.1f", $2/b; else printf "%.1f", a/b}'; }

# The lattice of zentu-cli's default region for DATA (format FORMAT) as
# "nx ny x1 x2 y1 y2".
lattice() {
  "$cli" grid "$1" --format "$2" -o "$work/probe#.dat" |
    sed -E 's/.*\(([0-9]+) x ([0-9]+) nodes, region ([-0-9.eE+]+)\.\.([-0-9.eE+]+) x ([-0-9.eE+]+)\.\.([-0-9.eE+]+),.*/\1 \2 \3 \4 \5 \6/'
}

echo "| points | input | zentu-cli grid s | page faults | peak MB | peer | peer s | peer page faults | peer peak MB | zentu faster by |"
echo "|---|---|---:|---:|---:|---|---:|---:|---:|---:|"
shapes=""
for count in "${counts[@]}"; do
  if [ "$count" -le 1000000 ]; then format=xyz; header=""; else format=nxyz; header="-hi1"; fi
  data=$work/uniform.dat
  "$points" uniform "$count" "$format" "$data"
  read -r nx ny x1 x2 y1 y2 < <(lattice "$data" "$format")
  # Node i sits at x1 + (i - 1)*dx, dx = (x2 - x1)/nx: the last node lies
  # one spacing short of x2.
  read -r dx dy xl yl < <(awk -v nx="$nx" -v ny="$ny" -v x1="$x1" -v x2="$x2" -v y1="$y1" -v y2="$y2" \
    'BEGIN{dx=(x2-x1)/nx; dy=(y2-y1)/ny; printf "%.17g %.17g %.17g %.17g\n", dx, dy, x1+(nx-1)*dx, y1+(ny-1)*dy}')
  engine=$(best_of "$runs" "$cli" grid "$data" --format "$format" -o "$work/e.dat")
  label="$count uniform"
  input="$format, $nx x $ny nodes"
  peers=0
  if command -v gmt >/dev/null; then
    peer=$(best_of 2 gmt nearneighbor $header "$data" "-R$x1/$xl/$y1/$yl" "-I$dx/$dy" \
      "-S$(awk -v d="$dx" 'BEGIN{printf "%.17g", 3*d}')" "-G$work/n.nc")
    echo "| $label | $input | $(cell "$engine") | gmt nearneighbor -S 3 spacings | $(cell "$peer") | $(ratio "$peer" "$engine") |"
    peers=1
  fi
  if [ "${GDAL:-0}" = 1 ] && command -v gdal_grid >/dev/null; then
    (echo "x,y,z"; tail -n +"$([ -n "$header" ] && echo 2 || echo 1)" "$data" | tr -d '\r' | tr ' ' ',') > "$work/u.csv"
    cat > "$work/u.vrt" <<VRT
<OGRVRTDataSource><OGRVRTLayer name="u"><SrcDataSource>$work/u.csv</SrcDataSource><GeometryType>wkbPoint25D</GeometryType><GeometryField encoding="PointFromColumns" x="x" y="y" z="z"/></OGRVRTLayer></OGRVRTDataSource>
VRT
    # Pixel centres on the nodes.
    read -r tx1 tx2 ty1 ty2 < <(awk -v x1="$x1" -v xl="$xl" -v y1="$y1" -v yl="$yl" -v dx="$dx" -v dy="$dy" \
      'BEGIN{printf "%.17g %.17g %.17g %.17g\n", x1-dx/2, xl+dx/2, y1-dy/2, yl+dy/2}')
    peer=$(best_of 1 gdal_grid -q -a linear -txe "$tx1" "$tx2" -tye "$ty1" "$ty2" \
      -outsize "$nx" "$ny" -ot Float64 -of GTiff "$work/u.vrt" "$work/g.tif")
    echo "| $label | $input | $(cell "$engine") | gdal_grid -a linear | $(cell "$peer") | $(ratio "$peer" "$engine") |"
    peers=1
  fi
  if [ "$count" -le 1000000 ]; then
    literal=$(best_of 1 "$cli" grid "$data" --format "$format" --schedule literal -o "$work/l.dat")
    echo "| $label | $input | $(cell "$engine") | zentu-cli grid --schedule literal | $(cell "$literal") | $(ratio "$literal" "$engine") |"
    cmp -s "$work/e.dat" "$work/l.dat" || echo "| | (engine and literal grids DIFFER) | | | | | | | | |"
  fi
  [ "$peers" = 1 ] || echo "| $label | $input | $(cell "$engine") | (gmt, gdal_grid not installed) | | | | |"

  # The other shapes of the same count, with the same node counts, against
  # the uniform run above.
  for shape in clustered repeated beside; do
    case $shape in
      beside) file=$data; extra=(--region "$(awk -v a="$x1" -v b="$x2" -v c="$y1" -v d="$y2" \
        'BEGIN{w=b-a; printf "%.17g,%.17g,%.17g,%.17g", a+0.8*w, c, b+0.8*w, d}')") ;;
      *) file=$work/$shape.dat; "$points" "$shape" "$count" "$format" "$file"; extra=() ;;
    esac
    r=$(best_of "$runs" "$cli" grid "$file" --format "$format" "${extra[@]}" --nx "$nx" --ny "$ny" -o "$work/s.dat")
    shapes+="| $count $shape | $format, $nx x $ny nodes | $(cell "$r") | $(ratio "$r" "$engine") |"$'\n'
  done
  rm -f "$work"/*.dat "$work"/*.nc "$work"/*.csv
done
echo
echo "| points | input | zentu-cli grid s | page faults | peak MB | slower than uniform by |"
echo "|---|---|---:|---:|---:|---:|"
printf "%s" "$shapes"
