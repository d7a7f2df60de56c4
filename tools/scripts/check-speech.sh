#!/usr/bin/env bash
# Has PocketSphinx pick, from the list of all spoken phrases, the one that each baked voice file
# says. Prints its mistakes and its score, and fails below the pass mark.
#   check-speech.sh [FOLDER...]   where to find MP3 files and packs; by default, the last bake
set -euo pipefail
export LC_ALL=C

pass_mark=97
model=/usr/share/pocketsphinx/model/en-us
numbers=(zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen
    fifteen sixteen seventeen eighteen nineteen twenty)

root=$(dirname "$(readlink -f "$0")")/../..
(($#)) || set -- "$root/build/assets" "$root/build/site"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The dictionary, with the words of the app's phrases that it lacks, as the voice says them.
dictionary=$work/words.dict
{
    cat $model/cmudict-en-us.dict
    echo "dinos D AY N OW Z"
} >"$dictionary"

# "Good Job!_Zarrow.mp3" is "good job", and "7_Zarrow.mp3" is "seven".
phrase_of() {
    local name=${1##*/} word words phrase=()
    name=${name%.mp3}
    name=${name%_Zarrow}
    name=${name,,}
    read -ra words <<<"${name//[^a-z0-9\']/ }"
    for word in "${words[@]}"; do
        [[ $word =~ ^[0-9]+$ ]] && word=${numbers[10#$word]:-$word}
        phrase+=("$word")
    done
    echo "${phrase[*]}"
}

# One path for each different recording, however many packs carry it.
voice_files() {
    local name named=(-name '*_Zarrow.mp3')
    while read -r name; do
        named+=(-o -name "${name##*/}.mp3")
    done < <(grep -hvE '^#|^$|_Zarrow$' "$root"/assets/sounds/{spoken,praise}.txt)
    find "$@" -name '*.zip' -exec unzip -qo {} -d "$work/packs" \;
    find "$@" "$work/packs" \( "${named[@]}" \) -exec md5sum {} + |
        sort | uniq -w 32 | cut -c 35- | sort
}

# Writes N.raw and a line "N<tab>phrase" of expected.txt for each file.
prepare_recordings() {
    local file count=0
    while read -r file; do
        sox -R "$file" -r 16000 -c 1 -b 16 -e signed "$work/$((++count)).raw" pad 0.1 0.1
        printf '%s\t%s\n' $count "$(phrase_of "$file")"
    done >"$work/expected.txt"
    ((count)) || { echo "No voice files: bake first." >&2 && exit 1; }
}

# A phrase with a word that PocketSphinx does not know cannot be offered, and counts as a mistake.
write_grammar() {
    cut -f 2 "$work/expected.txt" | sort -u | awk '
        BEGIN { print "#JSGF V1.0; grammar phrases; public <phrase> =" }
        NR == FNR { known[$1]; next }
        { for (i = 1; i <= NF; i++) if (!($i in known)) next }
        { print (offered++ ? "| " : "") $0 }
        END { print ";" }' "$dictionary" - >"$work/phrases.gram"
}

# The model takes the speaker's timbre from each recording alone, and one word is too little for
# that. "live" has it learn from one recording to the next.
recognise() {
    sed 's/^-cmn .*/-cmn live/' $model/en-us/feat.params >"$work/feat.params"
    pocketsphinx_batch -hmm $model/en-us -dict "$dictionary" -jsgf "$work/phrases.gram" \
        -adcin yes -cepdir "$work" -cepext .raw -ctl <(cut -f 1 "$work/expected.txt") \
        -featparams "$work/feat.params" -dither yes -seed 1 -remove_silence no -bestpath no \
        -hyp "$work/heard.txt" -logfn "$work/log.txt" || { tail "$work/log.txt" >&2 && exit 1; }
}

report() {
    sed -E 's/ ?\(([0-9]+) .*\)$/\t\1/' "$work/heard.txt" | awk -F '\t' -v mark=$pass_mark '
        NR == FNR { heard[$2] = $1; next }
        heard[$1] == $2 { right++; next }
        { printf "\"%s\" was heard as \"%s\"\n", $2, heard[$1] }
        END {
            printf "%d of %d right: %.1f %%\n", right, FNR, 100 * right / FNR
            exit 100 * right < mark * FNR
        }' - "$work/expected.txt"
}

mkdir "$work/packs"
voice_files "$@" >"$work/files.txt"
prepare_recordings <"$work/files.txt"
write_grammar
recognise
report
