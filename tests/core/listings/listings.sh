#!/bin/bash
# Prints one listing of verbarium-lexicon over a data folder, as the golden files in this
# folder hold it: listings.sh TOOL DATA NAME, NAME one of the golden files' names
# (verbs, nouns, pronouns, table-text, table-html, table-tsv, find, each with
# "-vowel-length" for the marked setting). Every run's exit status is printed after it.
set -u
tool=$1 data=$2 name=$3
here=$(dirname "$0")
flag=
base=$name
if [[ $name == *-vowel-length ]]; then flag=--vowel-length; base=${name%-vowel-length}; fi
run() { "$tool" "$@" 2>&1; echo "[exit $?]"; }
case $base in
  verbs) run verbs "$data" $flag ;;
  nouns) run nouns "$data" $flag ;;
  pronouns) run pronouns $flag ;;
  table-text|table-html|table-tsv)
    while IFS= read -r word; do
      echo "== table $word"
      run table "$word" "$data" $flag --format "${base#table-}"
    done < "$here/words.txt" ;;
  find)
    while IFS= read -r form; do
      echo "== find $form"
      run find "$form" "$data" $flag
    done < "$here/forms.txt" ;;
  *) echo "unknown listing $name" >&2; exit 2 ;;
esac
