# check --resources: the book's resources whose files are missing, one per line, exit code 3.
rec_tmp=$(mktemp -d)
rec_out=/tmp/tormid-cli-out.$$

# rec_expect_out TEXT: the output of the last `expect` must hold TEXT.
rec_expect_out() {
  if ! grep -qxF -- "$1" "$rec_out"; then
    echo "FAIL: output lacks the line '$1':"; cat "$rec_out"; fails=$((fails+1))
  fi
}

# The fixture's folder has no resources: its page picture is missing; the web address is no file.
expect 3 "$cli" check "$TORMID_FIXTURES/lector/outro.zuk" --resources
rec_expect_out "page 1: $TORMID_FIXTURES/lector/recursos/Festa.jpg"
if grep -q "http" "$rec_out"; then echo "FAIL: a web address listed as a missing file"; fails=$((fails+1)); fi
# Plain check is unchanged.
expect 0 "$cli" check "$TORMID_FIXTURES/lector/outro.zuk"
rec_expect_out "pages: 3"
# With the file in place nothing is missing.
cp "$TORMID_FIXTURES/lector/outro.zuk" "$rec_tmp/"
mkdir -p "$rec_tmp/recursos" && : > "$rec_tmp/recursos/Festa.jpg"
expect 0 "$cli" check "$rec_tmp/outro.zuk" --resources
rec_expect_out "pages: 3"
[ "$(wc -l < "$rec_out")" = 1 ] || { echo "FAIL: lines beyond the page count:"; cat "$rec_out"; fails=$((fails+1)); }
expect 2 "$cli" check "$rec_tmp/outro.zuk" --other
expect 1 "$cli" check "$rec_tmp/none.zuk" --resources
rm -rf "$rec_tmp"
