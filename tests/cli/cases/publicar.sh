# publish: the publication of the Publish button from the command line; the archives are read
# back by real clients (unzip -t and Python's zipfile) and compared with their sources.
pub_tmp=$(mktemp -d)
pub_fail() { echo "FAIL: publish: $*"; fails=$((fails+1)); }

mkdir -p "$pub_tmp/orixe"
printf 'JPEG a' > "$pub_tmp/orixe/a.jpg"
printf 'PNG b' > "$pub_tmp/orixe/b.png"
head -c 20000 /dev/urandom > "$pub_tmp/orixe/Canción 1.mp3"
printf '<lom/>\n' > "$pub_tmp/lom.xml"
cat > "$pub_tmp/Mi Libro.zuke" <<EOB
<?xml version="1.0" encoding="utf-8"?>
<zuk version="4.1">
    <config>
          <recursos>\$$pub_tmp/orixe/</recursos>
          <titulo>Sol &amp; Lúa</titulo>
    </config>
    <libro>
        <paxina id="1" >
              <tipo>2</tipo>
              <imaxe>$pub_tmp/orixe/a.jpg</imaxe>
              <son>$pub_tmp/orixe/Canción 1.mp3</son>
        </paxina>
        <paxina id="2" >
              <tipo>10</tipo>
              <imaxe>$pub_tmp/orixe/b.png</imaxe>
        </paxina>
        <paxina id="3" >
              <tipo>10</tipo>
              <imaxe>$pub_tmp/orixe/a.jpg</imaxe>
        </paxina>
    </libro>
</zuk>
EOB

# pub_zip DIR ARCHIVE ENTRY=SOURCE... : the archive holds exactly these entries, in this order,
# each equal to its source; "@manifest" as source checks a well-formed manifest instead.
pub_zip() {
  local dir=$1 zip=$2; shift 2
  if ! unzip -tq "$dir/$zip" >/dev/null 2>&1; then pub_fail "unzip -t $zip"; unzip -t "$dir/$zip"; return; fi
  python3 - "$dir/$zip" "$@" <<'EOP' || pub_fail "zipfile check of $zip"
import sys, zipfile, xml.dom.minidom
path, pairs = sys.argv[1], [a.split("=", 1) for a in sys.argv[2:]]
with zipfile.ZipFile(path) as z:
    names = [i.filename for i in z.infolist()]
    want = [n for n, _ in pairs]
    if names != want:
        sys.exit(f"entries {names}, expected {want}")
    if z.testzip() is not None:
        sys.exit("bad CRC")
    for name, src in pairs:
        data = z.read(name)
        if src == "@manifest":
            dom = xml.dom.minidom.parseString(data)
            titles = [t.firstChild.data for t in dom.getElementsByTagName("title")]
            if titles != ["ZUK", "Sol & Lúa"]:
                sys.exit(f"manifest titles {titles}")
        elif data != open(src, "rb").read():
            sys.exit(f"{name} differs from {src}")
EOP
}

# Cases 1 to 4 publish the Flash form; the web form has its cases in publicar_web.sh.
# 1. A plain publication: folder, cleaned names, the book named after its file.
d=$pub_tmp/p1
expect 0 "$cli" publish "$pub_tmp/Mi Libro.zuke" --dest "$d" --resources recursos --player flash
for f in mi_libro.zuk mi_libro.html zuk.swf recursos/a.jpg recursos/b.png recursos/Canci_on_1.mp3; do
  [ -f "$d/$f" ] || pub_fail "missing $f"
done
grep -q '<title>Sol &amp;amp; Lúa</title>' "$d/mi_libro.html" && pub_fail "page title escaped twice"
grep -q '<title>Sol &amp; Lúa</title>' "$d/mi_libro.html" || pub_fail "page title (HTML-escaped)"
grep -q '<son>Canci_on_1.mp3</son>' "$d/mi_libro.zuk" || pub_fail "cleaned sound name in the book"
[ "$(ls "$d/recursos" | wc -l)" = 3 ] || pub_fail "resources copied more than once"

# 2. Zip without SCORM, fixed width.
d=$pub_tmp/p2
expect 0 "$cli" publish "$pub_tmp/Mi Libro.zuke" --dest "$d" --name libro --resources recursos --zip libro --width 640 --height 480 --player flash
pub_zip "$d" libro.zip "recursos/Canci_on_1.mp3=$pub_tmp/orixe/Canción 1.mp3" "recursos/a.jpg=$pub_tmp/orixe/a.jpg" \
  "recursos/b.png=$pub_tmp/orixe/b.png" "libro.html=$d/libro.html" "libro.zuk=$d/libro.zuk" "zuk.swf=$d/zuk.swf"
grep -qx '<body >' "$d/libro.html" || pub_fail "640 wide page body"
grep -q 'width="640" height="480"' "$d/libro.html" || pub_fail "640 wide object"

# 3. SCORM with a metadata file.
d=$pub_tmp/p3
expect 0 "$cli" publish "$pub_tmp/Mi Libro.zuke" --dest "$d" --name libro --resources recursos --zip paquete.zip --scorm --lom "$pub_tmp/lom.xml" \
  --player flash
pub_zip "$d" paquete.zip "recursos/Canci_on_1.mp3=$pub_tmp/orixe/Canción 1.mp3" "recursos/a.jpg=$pub_tmp/orixe/a.jpg" \
  "recursos/b.png=$pub_tmp/orixe/b.png" "lom.xml=$pub_tmp/lom.xml" "imsmanifest.xml=@manifest" \
  "scormzuk.js=$(dirname "$0")/../../resources/data/scormzuk.js" "libro.html=$d/libro.html" "libro.zuk=$d/libro.zuk" \
  "zuk.swf=$d/zuk.swf"
grep -q 'src="scormzuk.js"' "$d/libro.html" || pub_fail "page without the SCORM script"

# 4. SCORM without HTML and without a subfolder: no page, no player.
d=$pub_tmp/p4
expect 0 "$cli" publish "$pub_tmp/Mi Libro.zuke" --dest "$d" --name libro --no-html --zip libro --scorm --player flash
[ -e "$d/libro.html" ] && pub_fail "page written with --no-html"
[ -e "$d/zuk.swf" ] && pub_fail "player written with --no-html"
python3 - "$d/libro.zip" <<'EOP' || pub_fail "SCORM archive without a page"
import sys, zipfile
names = zipfile.ZipFile(sys.argv[1]).namelist()
want = ["Canci_on_1.mp3", "a.jpg", "b.png", "imsmanifest.xml", "scormzuk.js", "libro.zuk"]
sys.exit(None if names == want else f"entries {names}")
EOP

# 5. Failures.
expect 1 "$cli" publish "$pub_tmp/non-existe.zuk" --dest "$pub_tmp/p5"
# A destination whose parents are missing: the whole path is created.
expect 0 "$cli" publish "$pub_tmp/Mi Libro.zuke" --dest "$pub_tmp/non/existe" --resources recursos
[ -f "$pub_tmp/non/existe/mi_libro.html" ] && [ -f "$pub_tmp/non/existe/recursos/a.jpg" ] ||
  pub_fail "a destination with missing parents was not published"
# One that cannot be created: a file stands where a folder above it should be.
printf 'a file' > "$pub_tmp/ficheiro"
expect 1 "$cli" publish "$pub_tmp/Mi Libro.zuke" --dest "$pub_tmp/ficheiro/a/b"
grep -qF "the destination folder could not be created" /tmp/tormid-cli-out.$$ ||
  pub_fail "no reason for a destination that cannot be created"
[ "$(cat "$pub_tmp/ficheiro")" = "a file" ] || pub_fail "the file in the way was changed"
# A missing resource is left out: the rest is published, the file is named, exit code 3.
sed "s|orixe/b.png|orixe/perdida.png|" "$pub_tmp/Mi Libro.zuke" > "$pub_tmp/Falta.zuke"
expect 3 "$cli" publish "$pub_tmp/Falta.zuke" --dest "$pub_tmp/p7"
grep -qxF "publish: missing file: $pub_tmp/orixe/perdida.png: no such file" /tmp/tormid-cli-out.$$ ||
  pub_fail "the missing file is not named"
[ -f "$pub_tmp/p7/falta.html" ] && [ -f "$pub_tmp/p7/falta.zuk" ] && [ -f "$pub_tmp/p7/a.jpg" ] ||
  pub_fail "a book with a missing file was not published"
expect 2 "$cli" publish "$pub_tmp/Mi Libro.zuke"
expect 2 "$cli" publish "$pub_tmp/Mi Libro.zuke" --dest "$pub_tmp/p6" --html a.html --no-html
expect 2 "$cli" publish "$pub_tmp/Mi Libro.zuke" --dest "$pub_tmp/p6" --bogus

rm -rf "$pub_tmp"
