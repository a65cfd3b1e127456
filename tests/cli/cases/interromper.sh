# Publications killed at random moments, then one that runs to its end: no hidden file of the
# killed ones is left in the destination, and the publication is whole.
int_tmp=$(mktemp -d)
int_fail() { echo "FAIL: interrupted publish: $*"; fails=$((fails+1)); }

mkdir -p "$int_tmp/libro"
head -c 3000000 /dev/urandom > "$int_tmp/libro/grande.jpg"  # long enough to be killed half-way
printf 'JPEG a' > "$int_tmp/libro/a.jpg"
cat > "$int_tmp/libro/libro.zuke" <<'EOB'
<?xml version="1.0" encoding="utf-8"?>
<zuk version="4.1">
<config>
<titulo>Interrompido</titulo>
</config>
<libro>
<paxina id="1" >
<tipo>10</tipo>
<imaxe>grande.jpg</imaxe>
</paxina>
<paxina id="2" >
<tipo>10</tipo>
<imaxe>a.jpg</imaxe>
</paxina>
</libro>
</zuk>
EOB
int_argumentos=(publish "$int_tmp/libro/libro.zuke" --dest "$int_tmp/d" --resources recursos --zip libro.zip)
int_publicar() { "$cli" "${int_argumentos[@]}"; }
# The first run's length sets the range of the random delays.
inicio=$(date +%s%N)
int_publicar >/dev/null 2>&1 || int_fail "the first publication failed"
duracion=$(( ($(date +%s%N) - inicio) / 1000000 + 1 ))
for _ in $(seq 12); do
  # The program itself in the background (not a subshell around it), so that the kill reaches it.
  "$cli" "${int_argumentos[@]}" >/dev/null 2>&1 &
  pid=$!
  demora=$((RANDOM % duracion))
  sleep "$((demora / 1000)).$(printf '%03d' $((demora % 1000)))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
done
expect 0 int_publicar
restos=$(find "$int_tmp/d" -name '.tormid-*')
[ -n "$restos" ] && int_fail "hidden files left behind: $restos"
python3 - "$int_tmp/d/libro.zip" "$int_tmp/libro/grande.jpg" <<'EOP' || int_fail "the archive after the kills"
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    if z.testzip() is not None:
        sys.exit("bad CRC")
    if z.read("recursos/grande.jpg") != open(sys.argv[2], "rb").read():
        sys.exit("the picture differs")
EOP
cmp -s "$int_tmp/d/recursos/grande.jpg" "$int_tmp/libro/grande.jpg" || int_fail "the published picture differs"
for f in libro.zuk libro.html libro.zuk.js tormid-player.js recursos/a.jpg; do
  [ -f "$int_tmp/d/$f" ] || int_fail "missing $f"
done
rm -rf "$int_tmp"
