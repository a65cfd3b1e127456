# The pupils' language: publish keeps the book's own (its <idioma>), --language changes it for that
# publication; the page's lang, the player's texts and the published book all follow it.
lin_tmp=$(mktemp -d)
lin_fail() { echo "FAIL: language: $*"; fails=$((fails+1)); }
lin_libro() {  # lin_libro FILE [IDIOMA]: a one-page book, with <idioma> only when given
  {
    printf '<?xml version="1.0" encoding="utf-8"?>\n<zuk version="4.1">\n    <config>\n'
    [ -n "${2-}" ] && printf '        <idioma>%s</idioma>\n' "$2"
    printf '    </config>\n    <libro>\n        <paxina id="1" >\n              <tipo>3</tipo>\n'
    printf '        </paxina>\n    </libro>\n</zuk>\n'
  } > "$1"
}
lin_libro "$lin_tmp/fr.zuke" 8
lin_libro "$lin_tmp/sen.zuke"

# FILE IDIOMA OPTIONS | LANG IDIOMA-PUBLISHED PLAYER-TEXT
while IFS='|' read -r libro opcions lang idioma texto; do
  d=$lin_tmp/out
  rm -rf "$d"
  # shellcheck disable=SC2086
  expect 0 "$cli" publish "$lin_tmp/$libro" --dest "$d" --name libro $opcions
  grep -qF "xml:lang=\"$lang\" lang=\"$lang\"" "$d/libro.html" || lin_fail "$libro $opcions: page lang, not $lang"
  grep -qF "<idioma>$idioma</idioma>" "$d/libro.zuk" || lin_fail "$libro $opcions: published idioma, not $idioma"
  grep -qF "$texto" "$d/tormid-player.js" || lin_fail "$libro $opcions: player without '$texto'"
done <<'EOC'
fr.zuke||fr|8|next=Suivante
fr.zuke|--language DEU|de|10|next=Weiter
fr.zuke|--language bra|pt-BR|11|notDone=A fazer
sen.zuke||es|0|next=Siguiente
sen.zuke|--language ENG|en|5|next=Next
EOC
expect 2 "$cli" publish "$lin_tmp/fr.zuke" --dest "$lin_tmp/mal" --language fr
expect 2 "$cli" publish "$lin_tmp/fr.zuke" --dest "$lin_tmp/mal" --language
[ -e "$lin_tmp/mal" ] && lin_fail "an unknown language still published"
# Saving again keeps the book's language as read.
expect 0 "$cli" resave "$lin_tmp/fr.zuke" "$lin_tmp/de_novo.zuke"
grep -qF '<idioma>8</idioma>' "$lin_tmp/de_novo.zuke" || lin_fail "resave lost <idioma>8</idioma>"
rm -rf "$lin_tmp"
