# check, resave and import on the books of tests/fixtures/lector.
lec=$TORMID_FIXTURES/lector
tmp=$(mktemp -d)
out=/tmp/tormid-cli-out.$$

# expect_out TEXT: the output of the last `expect` must hold TEXT.
expect_out() {
  if ! grep -qF -- "$1" "$out"; then
    echo "FAIL: output lacks '$1':"; cat "$out"; fails=$((fails+1))
  fi
}

expect 0 "$cli" check "$lec/publicado.zuk"
expect_out "pages: 4"
expect 1 "$cli" check "$lec/mal_atributo.zuk"
expect_out "Attribute x already used."
expect 1 "$cli" check "$lec/non_libro.xml"
expect_out "not a book"
expect 1 "$cli" check "$tmp/none.zuk"
expect 1 "$cli" check "$tmp"
expect 2 "$cli" check
expect 2 "$cli" check a b

# Resaving gives the local form; resaving that again gives the same file.
expect 0 "$cli" resave "$lec/publicado.zuk" "$tmp/a.zuke"
expect 0 "$cli" check "$tmp/a.zuke"
expect_out "pages: 4"
grep -qF "<recursos>\$$lec/recursos/</recursos>" "$tmp/a.zuke" || { echo "FAIL: resave lacks the resource folder"; fails=$((fails+1)); }
grep -qF "<imaxe auto=\"1\"  posx=\"10\" posy=\"20\" alt=\"Festa\">$lec/recursos/Festa.jpg</imaxe>" "$tmp/a.zuke" \
  || { echo "FAIL: resave lacks the full image path"; fails=$((fails+1)); }
# The resource folder named there does not exist, so the book's own folder takes its place.
(cd "$tmp" && "$cli" resave a.zuke b.zuke >/dev/null) || { echo "FAIL: resave with relative paths"; fails=$((fails+1)); }
grep -qF "<recursos>\$$tmp/</recursos>" "$tmp/b.zuke" || { echo "FAIL: resave kept a missing folder"; fails=$((fails+1)); }
"$cli" resave "$tmp/b.zuke" "$tmp/c.zuke" >/dev/null
cmp -s "$tmp/b.zuke" "$tmp/c.zuke" || { echo "FAIL: a resaved local book changed"; diff "$tmp/b.zuke" "$tmp/c.zuke"; fails=$((fails+1)); }
expect 1 "$cli" resave "$lec/mal_atributo.zuk" "$tmp/d.zuke"
expect_out "Attribute x already used."
[ ! -e "$tmp/d.zuke" ] || { echo "FAIL: a failed resave wrote a file"; fails=$((fails+1)); }
expect 1 "$cli" resave "$lec/publicado.zuk" "$tmp/no/such/folder/x.zuke"
expect 2 "$cli" resave "$lec/publicado.zuk"

# Import: pages 2 to 3 of the other book after page 1; by default after the last page.
expect 0 "$cli" import "$lec/publicado.zuk" "$lec/outro.zuk" 2 3 "$tmp/i.zuke" --after 1
expect_out "inserted: 2"
expect_out "pages: 6"
expect 0 "$cli" check "$tmp/i.zuke"
expect_out "pages: 6"
grep -n "<cabeceira>" "$tmp/i.zuke" | head -2 | tail -1 | grep -qF "Dous &amp;amp; tres" \
  || { echo "FAIL: import put the pages elsewhere"; fails=$((fails+1)); }
expect 0 "$cli" import "$lec/publicado.zuk" "$lec/outro.zuk" 1 1 "$tmp/j.zuke"
expect_out "pages: 5"
tail -6 "$tmp/j.zuke" | grep -qF "<cabeceira>Un &amp; dous</cabeceira>" \
  || { echo "FAIL: import did not append after the last page"; fails=$((fails+1)); }
expect 1 "$cli" import "$lec/publicado.zuk" "$lec/mal_atributo.zuk" 1 1 "$tmp/k.zuke"
expect_out "Attribute x already used."
expect 1 "$cli" import "$lec/publicado.zuk" "$lec/outro.zuk" 1 1 "$tmp/k.zuke" --after 9
expect 2 "$cli" import "$lec/publicado.zuk" "$lec/outro.zuk" 1 1 "$tmp/k.zuke" --after x
expect 2 "$cli" import "$lec/publicado.zuk" "$lec/outro.zuk" 1 1 "$tmp/k.zuke" --before 1
expect 2 "$cli" import "$lec/publicado.zuk" "$lec/outro.zuk" 1 1
rm -rf "$tmp"
