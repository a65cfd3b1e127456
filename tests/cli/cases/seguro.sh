# Hostile books, names and limits: every run ends with a message and an exit code, never by a
# signal, never with a damaged file or anything written outside its destination.
seg_tmp=$(mktemp -d)
seg_out=/tmp/tormid-cli-out.$$
seg_fail() { echo "FAIL: $*"; [ -f "$seg_out" ] && cat "$seg_out"; fails=$((fails+1)); }
seg_has() { grep -qF -- "$1" "$seg_out" || seg_fail "output lacks '$1'"; }

mkdir -p "$seg_tmp/libro"
printf 'JPEG a' > "$seg_tmp/libro/a.jpg"
# seg_book FILE CONFIG-LINES PAGE-LINES
seg_book() {
  printf '<?xml version="1.0" encoding="utf-8"?>\n<zuk version="4.1">\n<config>\n%s\n</config>\n<libro>\n<paxina id="1" >\n<tipo>10</tipo>\n%s\n</paxina>\n</libro>\n</zuk>\n' \
    "$2" "$3" > "$1"
}
seg_book "$seg_tmp/libro/bo.zuke" "<titulo>Bo</titulo>" "<imaxe>a.jpg</imaxe>"

# 1. A colour that is not a colour: every command refuses the book as the editor does.
seg_book "$seg_tmp/libro/cor.zuke" "<corfondo>verde</corfondo>" ""
for args in "check $seg_tmp/libro/cor.zuke" "resave $seg_tmp/libro/cor.zuke $seg_tmp/out.zuke" \
  "import $seg_tmp/libro/cor.zuke $seg_tmp/libro/bo.zuke 1 1 $seg_tmp/out.zuke" \
  "publish $seg_tmp/libro/cor.zuke --dest $seg_tmp/cor"; do
  # shellcheck disable=SC2086
  expect 1 "$cli" $args
  seg_has "$seg_tmp/libro/cor.zuke"
  seg_has "verde"
done
[ -e "$seg_tmp/out.zuke" ] && seg_fail "a book with a bad colour was written"
[ -e "$seg_tmp/cor" ] && seg_fail "a book with a bad colour was published"

# 2. Names that would leave the destination.
mkdir -p "$seg_tmp/n"
for args in "--name ../fora" "--name sub/fora" "--resources .." "--resources a/b" "--html ../fora.html" \
  "--zip ../fora.zip" "--html a\\b.html"; do
  # shellcheck disable=SC2086
  expect 1 "$cli" publish "$seg_tmp/libro/bo.zuke" --dest "$seg_tmp/n/d" $args
  seg_has "would leave the destination"
done
[ -n "$(ls -A "$seg_tmp/n/d" 2>/dev/null)" ] && seg_fail "a refused name wrote into the destination"
ls "$seg_tmp/n" "$seg_tmp" | grep -q fora && seg_fail "a refused name wrote outside the destination"

# 3. A file-size limit: the write fails with a message, the earlier files stay whole.
big=$(head -c 300000 /dev/zero | tr '\0' 'x')
seg_book "$seg_tmp/libro/grande.zuke" "<titulo>$big</titulo>" ""
printf 'earlier' > "$seg_tmp/gardado.zuke"
( ulimit -f 100; "$cli" resave "$seg_tmp/libro/grande.zuke" "$seg_tmp/gardado.zuke" ) >"$seg_out" 2>&1
rc=$?
[ "$rc" = 1 ] || seg_fail "resave over the size limit exited $rc (killed by a signal when above 128)"
seg_has "File too large"
[ "$(cat "$seg_tmp/gardado.zuke")" = earlier ] || seg_fail "a failed resave damaged the earlier file"
expect 0 "$cli" publish "$seg_tmp/libro/bo.zuke" --dest "$seg_tmp/lim" --zip bo.zip
sum_before=$(cd "$seg_tmp/lim" && find . -type f | sort | xargs md5sum)
( ulimit -f 100; "$cli" publish "$seg_tmp/libro/grande.zuke" --dest "$seg_tmp/lim" --name bo --zip bo.zip ) >"$seg_out" 2>&1
rc=$?
[ "$rc" = 1 ] || seg_fail "publish over the size limit exited $rc"
seg_has "File too large"
[ "$(cd "$seg_tmp/lim" && find . -type f | sort | xargs md5sum)" = "$sum_before" ] ||
  seg_fail "a failed publication changed the earlier one"
[ -n "$(find "$seg_tmp" -name '.tormid-*')" ] && seg_fail "temporary files left behind"

# 4. Private files and missing files are named and left out; the rest is published, and the exit
# code says that files were missing.
seg_book "$seg_tmp/libro/privado.zuke" "<recursos>\$$seg_tmp/libro/</recursos><adxuntos>/etc/passwd</adxuntos>" \
  "<imaxe>$seg_tmp/libro/a.jpg</imaxe><son>$seg_tmp/libro/perdido.mp3</son>"
expect 3 "$cli" publish "$seg_tmp/libro/privado.zuke" --dest "$seg_tmp/priv"
seg_has "not published: /etc/passwd"
seg_has "$seg_tmp/libro/perdido.mp3"
[ -e "$seg_tmp/priv/passwd" ] && seg_fail "a system file was published"
[ -f "$seg_tmp/priv/a.jpg" ] || seg_fail "the readable resource was not published"

# 5. Text that is not UTF-8 is saved as UTF-8.
printf '<?xml version="1.0" encoding="utf-8"?>\n<zuk version="4.1">\n<config>\n<titulo>Sol \377 L\303</titulo>\n</config>\n</zuk>\n' \
  > "$seg_tmp/libro/mal.zuke"
expect 0 "$cli" resave "$seg_tmp/libro/mal.zuke" "$seg_tmp/mal.zuke"
python3 -c 'import sys; open(sys.argv[1], "rb").read().decode("utf-8")' "$seg_tmp/mal.zuke" ||
  seg_fail "the resaved book is not UTF-8"

# 6. Archives: no entry that unpacks outside, read by zipfile and by bsdtar where installed.
expect 0 "$cli" publish "$seg_tmp/libro/bo.zuke" --dest "$seg_tmp/zip" --resources recursos --zip bo.zip --scorm
python3 - "$seg_tmp/zip/bo.zip" <<'EOP' || seg_fail "archive entries"
import sys, zipfile
names = zipfile.ZipFile(sys.argv[1]).namelist()
bad = [n for n in names if n.startswith("/") or "\\" in n or ".." in n.split("/")]
sys.exit(f"entries {bad}" if bad or "recursos/a.jpg" not in names else None)
EOP
if command -v bsdtar >/dev/null 2>&1; then
  bsdtar -tf "$seg_tmp/zip/bo.zip" > "$seg_out" || seg_fail "bsdtar cannot list the archive"
  grep -qE '(^/|\\|(^|/)\.\.(/|$))' "$seg_out" && seg_fail "bsdtar lists an entry outside"
  seg_has "recursos/a.jpg"
else
  echo "note: bsdtar is not installed; the archive was listed by zipfile only"
fi

rm -rf "$seg_tmp"
