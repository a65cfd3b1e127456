# publish with the web player (the default): the folder, the book as a script, the page with and
# without a template, the archives and the SCORM manifest.
web_tmp=$(mktemp -d)
web_fail() { echo "FAIL: publish web: $*"; fails=$((fails+1)); }

mkdir -p "$web_tmp/orixe"
printf 'JPEG a' > "$web_tmp/orixe/a.jpg"
printf 'PNG b' > "$web_tmp/orixe/b.png"
printf '<lom/>\n' > "$web_tmp/lom.xml"
# The page text holds what a JavaScript string must escape: quotes, a backslash, a closing script
# tag, line feeds, accents and a character beyond U+FFFF.
cat > "$web_tmp/Mi Libro.zuke" <<EOB
<?xml version="1.0" encoding="utf-8"?>
<zuk version="4.1">
    <config>
          <recursos>\$$web_tmp/orixe/</recursos>
          <titulo>Sol &amp; Lúa &lt;1&gt;</titulo>
    </config>
    <libro>
        <paxina id="1" >
              <tipo>2</tipo>
              <imaxe>$web_tmp/orixe/a.jpg</imaxe>
              <texto><![CDATA[<p>"Ola" 'e' \\n \\ </script><script>alert(1)</script>
segunda liña ñ 😀</p>]]></texto>
        </paxina>
        <paxina id="2" >
              <tipo>10</tipo>
              <imaxe>$web_tmp/orixe/b.png</imaxe>
        </paxina>
    </libro>
</zuk>
EOB

# web_libro DIR NAME: NAME.zuk.js is ASCII only, never holds "</", and gives back the book file
# NAME.zuk exactly when a browser would run it.
web_libro() {
  local js="$1/$2.js"
  [ -f "$js" ] || { web_fail "missing $2.js"; return; }
  LC_ALL=C grep -q '[^ -~]' "$js" && web_fail "$2.js is not printable ASCII"
  grep -qF '</' "$js" && web_fail "$2.js holds </"
  node -e '
const fs = require("fs"), vm = require("vm");
const [js, zuk, nome] = process.argv.slice(1);
const ctx = {window: {}};
vm.runInNewContext(fs.readFileSync(js, "utf8"), ctx);
process.exit(ctx.window.zukLibros[nome] === fs.readFileSync(zuk, "utf8") ? 0 : 1);' "$js" "$1/$2" "$2" ||
    web_fail "$2.js does not give back $2"
}

# 1. The default publication: the web player, no movie.
d=$web_tmp/w1
expect 0 "$cli" publish "$web_tmp/Mi Libro.zuke" --dest "$d" --resources recursos
for f in mi_libro.zuk mi_libro.zuk.js tormid-player.js mi_libro.html recursos/a.jpg recursos/b.png; do
  [ -f "$d/$f" ] || web_fail "missing $f"
done
[ -e "$d/zuk.swf" ] && web_fail "zuk.swf written in the web form"
[ -s "$d/tormid-player.js" ] || web_fail "empty player"
grep -q '</script><script>alert(1)</script>' "$d/mi_libro.zuk" || web_fail "the fixture lost its script tag"
web_libro "$d" mi_libro.zuk
grep -qx '<div id="objzuk" data-libro="mi_libro.zuk" style="width:100%;height:100%"></div><script src="mi_libro.zuk.js"></script><script src="tormid-player.js"></script>' \
  "$d/mi_libro.html" || web_fail "the player's markup in the built-in page"
grep -q '<title>Sol &amp; Lúa &lt;1&gt;</title>' "$d/mi_libro.html" || web_fail "page title (HTML-escaped)"
grep -q 'objec[t]\|zuk\.swf\|scormzuk' "$d/mi_libro.html" && web_fail "movie or SCORM script in the web page"

# 2. Templates: the placeholder takes the markup; without it the scripts go before </body>.
d=$web_tmp/w2
printf '<html><head><title>[[titulo]]</title></head>\n<BODY><h1>[[titulo]]</h1>[[player]]</BODY></html>\n' > "$web_tmp/con.html"
expect 0 "$cli" publish "$web_tmp/Mi Libro.zuke" --dest "$d" --name libro --template "$web_tmp/con.html" --width 640 --height 480
want='<BODY><h1>Sol &amp; Lúa &lt;1&gt;</h1><div id="objzuk" data-libro="libro.zuk" style="width:640px;height:480px"></div><script src="libro.zuk.js"></script><script src="tormid-player.js"></script></BODY></html>'
[ "$(sed -n 2p "$d/libro.html")" = "$want" ] || web_fail "template with [[player]]: $(cat "$d/libro.html")"
d=$web_tmp/w3
printf '<html><body>\n<object data="zuk.swf?libro=[[libro]]"></object>\n</body></html>\n' > "$web_tmp/sen.html"
expect 0 "$cli" publish "$web_tmp/Mi Libro.zuke" --dest "$d" --name libro --template "$web_tmp/sen.html"
want=$(printf '<html><body>\n<object data="zuk.swf?libro=libro.zuk"></object>\n<script src="libro.zuk.js"></script><script src="tormid-player.js"></script>\n</body></html>')
[ "$(cat "$d/libro.html")" = "$want" ] || web_fail "template without [[player]]: $(cat "$d/libro.html")"

# 3. Zip and SCORM packages carry the player and the book's script after the book file; the
# manifest lists every file and is titled with the book's title.
d=$web_tmp/w4
expect 0 "$cli" publish "$web_tmp/Mi Libro.zuke" --dest "$d" --name libro --resources recursos --zip libro
python3 - "$d/libro.zip" <<'EOP' || web_fail "zip entries"
import sys, zipfile
names = zipfile.ZipFile(sys.argv[1]).namelist()
want = ["recursos/a.jpg", "recursos/b.png", "libro.html", "libro.zuk", "libro.zuk.js", "tormid-player.js"]
sys.exit(None if names == want else f"entries {names}")
EOP
d=$web_tmp/w5
expect 0 "$cli" publish "$web_tmp/Mi Libro.zuke" --dest "$d" --name libro --resources recursos --zip libro --scorm --lom "$web_tmp/lom.xml"
grep -q 'src="scormzuk.js"' "$d/libro.html" || web_fail "SCORM page without its script"
unzip -p "$d/libro.zip" imsmanifest.xml > "$web_tmp/imsmanifest.xml"
xmllint --noout "$web_tmp/imsmanifest.xml" || web_fail "manifest not well-formed"
python3 - "$d" "$d/libro.zip" <<'EOP' || web_fail "SCORM package"
import sys, zipfile, xml.dom.minidom
d, path = sys.argv[1], sys.argv[2]
z = zipfile.ZipFile(path)
names = z.namelist()
want = ["recursos/a.jpg", "recursos/b.png", "lom.xml", "imsmanifest.xml", "scormzuk.js", "libro.html",
        "libro.zuk", "libro.zuk.js", "tormid-player.js"]
if names != want:
    sys.exit(f"entries {names}")
for n in ["libro.html", "libro.zuk", "libro.zuk.js", "tormid-player.js"]:
    if z.read(n) != open(f"{d}/{n}", "rb").read():
        sys.exit(f"{n} differs from the folder")
dom = xml.dom.minidom.parseString(z.read("imsmanifest.xml"))
titles = [t.firstChild.data for t in dom.getElementsByTagName("title")]
if titles != ["Sol & Lúa <1>", "Sol & Lúa <1>"]:
    sys.exit(f"titles {titles}")
files = [f.getAttribute("href") for f in dom.getElementsByTagName("file")]
if files != ["libro.html", "libro.zuk", "tormid-player.js", "libro.zuk.js", "scormzuk.js", "recursos/a.jpg", "recursos/b.png"]:
    sys.exit(f"files {files}")
res = dom.getElementsByTagName("resource")
if len(res) != 1 or res[0].getAttribute("href") != "libro.html" or res[0].getAttribute("adlcp:scormtype") != "sco":
    sys.exit("resource element")
if [l.firstChild.data for l in dom.getElementsByTagName("adlcp:location")] != ["lom.xml"]:
    sys.exit("metadata location")
EOP

# The package kind: --scorm 2004 gives the 2004 manifest and the script speaking to its run-time;
# a kind that does not exist is taken as a book name, so the command is a usage error.
d=$web_tmp/w5b
expect 0 "$cli" publish "$web_tmp/Mi Libro.zuke" --dest "$d" --name libro --zip libro --scorm 2004
unzip -p "$d/libro.zip" imsmanifest.xml | grep -q '<schemaversion>2004 4th Edition</schemaversion>' || web_fail "2004 manifest"
unzip -p "$d/libro.zip" scormzuk.js | grep -q 'var zuk_versionscorm = "2004";' || web_fail "2004 script"
unzip -p "$d/libro.zip" imsmanifest.xml | xmllint --noout - || web_fail "2004 manifest not well-formed"
expect 2 "$cli" publish "$web_tmp/Mi Libro.zuke" --dest "$web_tmp/w5c" --zip libro --scorm 2005

# 4. The player option.
expect 0 "$cli" publish "$web_tmp/Mi Libro.zuke" --dest "$web_tmp/w6" --player web
[ -f "$web_tmp/w6/tormid-player.js" ] || web_fail "--player web"
expect 2 "$cli" publish "$web_tmp/Mi Libro.zuke" --dest "$web_tmp/w7" --player html5
expect 2 "$cli" publish "$web_tmp/Mi Libro.zuke" --dest "$web_tmp/w7" --player
[ -e "$web_tmp/w7" ] && web_fail "a usage error wrote a folder"

rm -rf "$web_tmp"
