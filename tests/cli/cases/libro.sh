# check, resave and import on the books of tests/fixtures/lector.
lib_lec=$TORMID_FIXTURES/lector
lib_tmp=$(mktemp -d)
lib_out=/tmp/tormid-cli-out.$$

# lib_expect_out TEXT: the output of the last `expect` must hold TEXT.
lib_expect_out() {
  if ! grep -qF -- "$1" "$lib_out"; then
    echo "FAIL: output lacks '$1':"; cat "$lib_out"; fails=$((fails+1))
  fi
}

expect 0 "$cli" check "$lib_lec/publicado.zuk"
lib_expect_out "pages: 4"
expect 1 "$cli" check "$lib_lec/mal_atributo.zuk"
lib_expect_out "Attribute x already used."
expect 1 "$cli" check "$lib_lec/non_libro.xml"
lib_expect_out "not a book"
expect 1 "$cli" check "$lib_tmp/none.zuk"
expect 1 "$cli" check "$lib_tmp"
expect 1 "$cli" check /dev/zero
expect 2 "$cli" check
expect 2 "$cli" check a b

# Resaving gives the local form; resaving that again gives the same file.
expect 0 "$cli" resave "$lib_lec/publicado.zuk" "$lib_tmp/a.zuke"
expect 0 "$cli" check "$lib_tmp/a.zuke"
lib_expect_out "pages: 4"
grep -qF "<recursos>\$$lib_lec/recursos/</recursos>" "$lib_tmp/a.zuke" || { echo "FAIL: resave lacks the resource folder"; fails=$((fails+1)); }
grep -qF "<imaxe auto=\"1\"  posx=\"10\" posy=\"20\" alt=\"Festa\">$lib_lec/recursos/Festa.jpg</imaxe>" "$lib_tmp/a.zuke" \
  || { echo "FAIL: resave lacks the full image path"; fails=$((fails+1)); }
# The resource folder named there does not exist, so the book's own folder takes its place.
(cd "$lib_tmp" && "$cli" resave a.zuke b.zuke >/dev/null) || { echo "FAIL: resave with relative paths"; fails=$((fails+1)); }
grep -qF "<recursos>\$$lib_tmp/</recursos>" "$lib_tmp/b.zuke" || { echo "FAIL: resave kept a missing folder"; fails=$((fails+1)); }
"$cli" resave "$lib_tmp/b.zuke" "$lib_tmp/c.zuke" >/dev/null
cmp -s "$lib_tmp/b.zuke" "$lib_tmp/c.zuke" || { echo "FAIL: a resaved local book changed"; diff "$lib_tmp/b.zuke" "$lib_tmp/c.zuke"; fails=$((fails+1)); }
expect 1 "$cli" resave "$lib_lec/mal_atributo.zuk" "$lib_tmp/d.zuke"
lib_expect_out "Attribute x already used."
[ ! -e "$lib_tmp/d.zuke" ] || { echo "FAIL: a failed resave wrote a file"; fails=$((fails+1)); }
expect 1 "$cli" resave "$lib_lec/publicado.zuk" "$lib_tmp/no/such/folder/x.zuke"
expect 2 "$cli" resave "$lib_lec/publicado.zuk"

# Import: pages 2 to 3 of the other book after page 1; by default after the last page.
expect 0 "$cli" import "$lib_lec/publicado.zuk" "$lib_lec/outro.zuk" 2 3 "$lib_tmp/i.zuke" --after 1
lib_expect_out "inserted: 2"
lib_expect_out "pages: 6"
expect 0 "$cli" check "$lib_tmp/i.zuke"
lib_expect_out "pages: 6"
grep -n "<cabeceira>" "$lib_tmp/i.zuke" | head -2 | tail -1 | grep -qF "Dous &amp;amp; tres" \
  || { echo "FAIL: import put the pages elsewhere"; fails=$((fails+1)); }
expect 0 "$cli" import "$lib_lec/publicado.zuk" "$lib_lec/outro.zuk" 1 1 "$lib_tmp/j.zuke"
lib_expect_out "pages: 5"
tail -6 "$lib_tmp/j.zuke" | grep -qF "<cabeceira>Un &amp; dous</cabeceira>" \
  || { echo "FAIL: import did not append after the last page"; fails=$((fails+1)); }
expect 1 "$cli" import "$lib_lec/publicado.zuk" "$lib_lec/mal_atributo.zuk" 1 1 "$lib_tmp/k.zuke"
lib_expect_out "Attribute x already used."
expect 1 "$cli" import "$lib_lec/publicado.zuk" "$lib_lec/outro.zuk" 1 1 "$lib_tmp/k.zuke" --after 9
expect 2 "$cli" import "$lib_lec/publicado.zuk" "$lib_lec/outro.zuk" 1 1 "$lib_tmp/k.zuke" --after x
expect 2 "$cli" import "$lib_lec/publicado.zuk" "$lib_lec/outro.zuk" 1 1 "$lib_tmp/k.zuke" --before 1
expect 2 "$cli" import "$lib_lec/publicado.zuk" "$lib_lec/outro.zuk" 1 1
rm -rf "$lib_tmp"
