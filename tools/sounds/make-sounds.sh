#!/usr/bin/env bash
# Writes every sound clip the game plays into an assets folder: the voiced names and the called
# numbers in a male and a female voice (espeak-ng), the effects and the music loop (sox).
# Usage: make-sounds.sh ASSETS_DIR. Clips are 22050 Hz mono 16-bit WAV.
set -euo pipefail

out=${1:?usage: make-sounds.sh ASSETS_DIR}
command -v espeak-ng >/dev/null || { echo "make-sounds: espeak-ng is missing (tools/install-deps.sh)" >&2; exit 1; }
command -v sox >/dev/null || { echo "make-sounds: sox is missing (tools/install-deps.sh)" >&2; exit 1; }

# Build into a scratch folder first so an interrupted run never leaves half a set behind.
stage=$(mktemp -d "${out%/}/.sounds.XXXXXX")
trap 'rm -rf "$stage"' EXIT
effects=$stage/Sound/BingoTime/bingoSound
voice=$stage/Sound/Bingo2
mkdir -p "$effects" "$voice/male" "$voice/female"

rate=(-r 22050 -c 1 -b 16)

# --- Voice -----------------------------------------------------------------------------------
# speak VOICE FILE TEXT: espeak-ng output with the leading and trailing silence cut.
speak() {
  local raw=$stage/raw.wav
  espeak-ng -v "$1" -s 150 -a 160 -w "$raw" "$3"
  sox "$raw" "${rate[@]}" "$2" silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse pad 0.02 0.05
}

declare -A spoken=(
  [321go]="Three, two, one, go!"
  [ready_go]="Ready? Go!"
  [round_over]="Round over!"
  [bingo1]="Bingo!"
  [bingo2]="Double bingo!"
  [bingo3]="Triple bingo!"
  [bingo4]="Mega bingo!"
)
letters=(B I N G O)
for folder in male female; do
  v=en-us+m3
  [ "$folder" = female ] && v=en-us+f3
  for name in "${!spoken[@]}"; do
    speak "$v" "$voice/$folder/$name.wav" "${spoken[$name]}"
  done
  # A caller names the column with the number: B 1-15, I 16-30, N 31-45, G 46-60, O 61-75.
  for n in $(seq 1 75); do
    speak "$v" "$voice/$folder/$n.wav" "${letters[$(( (n - 1) / 15 ))]}, $n"
  done
done

# --- Effects ---------------------------------------------------------------------------------
# tone FILE SOX-SYNTH-ARGS... [-- EFFECTS...]: one synthesised clip.
tone() {
  local file=$1; shift
  local synth=() fx=()
  while (($#)); do
    if [ "$1" = "--" ]; then shift; fx=("$@"); break; fi
    synth+=("$1"); shift
  done
  sox -n "${rate[@]}" "$file" synth "${synth[@]}" "${fx[@]}"
}
# chain FILE PART...: concatenation of clips made by tone.
chain() {
  local file=$1; shift
  sox "$@" "${rate[@]}" "$file"
}

e=$effects
tmp=$stage/parts
mkdir -p "$tmp"

tone "$e/click.wav" 0.06 sine 1400 -- fade 0 0.06 0.04 gain -6
tone "$e/close_menu.wav" 0.18 sine 900:400 -- fade 0 0.18 0.1 gain -6
tone "$e/daub.wav" 0.22 pluck 660 -- fade 0 0.22 0.15 gain -3
tone "$e/bad_daub.wav" 0.3 square 140 -- gain -12 lowpass 900 fade 0 0.3 0.1
tone "$e/daub_wrong.wav" 0.35 square 110 -- gain -12 lowpass 700 tremolo 20 80 fade 0 0.35 0.1
tone "$tmp/c1.wav" 0.09 sine 1568 -- fade 0 0.09 0.04
tone "$tmp/c2.wav" 0.22 sine 2093 -- fade 0 0.22 0.18
chain "$e/daub_coin.wav" "$tmp/c1.wav" "$tmp/c2.wav"
tone "$e/daub_xp.wav" 0.3 sine 500:1500 -- fade 0 0.3 0.12 gain -6
tone "$tmp/t1.wav" 0.12 sine 180:60 -- fade 0 0.12 0.08
tone "$tmp/t2.wav" 0.3 pluck 1318 -- fade 0 0.3 0.25
chain "$e/daub_chest.wav" "$tmp/t1.wav" "$tmp/t2.wav"
tone "$e/daub_events.wav" 0.45 pluck 1046 pluck 1318 -- remix - fade 0 0.45 0.3 gain -3
tone "$e/next_ball.wav" 0.12 sine 300:900 -- fade 0 0.12 0.05 gain -6
tone "$e/gem_move.wav" 0.6 pinknoise -- gain -4 bandpass 2000 1.5q fade 0.1 0.6 0.3
tone "$e/rocket.wav" 1.0 brownnoise -- gain -3 highpass 200 fade 0.2 1.0 0.4
tone "$e/powerup_charge.wav" 0.7 sawtooth 200:1200 -- gain -14 lowpass 2500 fade 0 0.7 0.15
tone "$e/powerup_use.wav" 0.4 square 1200:300 -- gain -14 lowpass 3000 fade 0 0.4 0.2
tone "$e/cooldown.wav" 0.08 sine 800 -- fade 0 0.08 0.06 gain -8
tone "$e/add_time.wav" 0.5 sine 1000 -- tremolo 8 100 fade 0 0.5 0.1 gain -8
tone "$e/type.wav" 0.03 whitenoise -- gain -10 highpass 3000 fade 0 0.03 0.02 pad 0 0.05 repeat 5

# arpeggio FILE SECONDS-PER-NOTE NOTE...: plucked notes one after another.
arpeggio() {
  local file=$1 len=$2; shift 2
  local parts=() i=0
  for note in "$@"; do
    tone "$tmp/a$i.wav" "$len" pluck "$note" -- fade 0 "$len" "$(awk -v l="$len" 'BEGIN { print l / 2 }')"
    parts+=("$tmp/a$i.wav"); i=$((i + 1))
  done
  chain "$file" "${parts[@]}"
}
arpeggio "$e/bonus_get.wav" 0.1 C5 E5 G5 C6
arpeggio "$e/collect_now.wav" 0.09 G5 C6 G5 C6
arpeggio "$e/level_up.wav" 0.12 C5 E5 G5 C6 E6 G6
arpeggio "$e/theme_change.wav" 0.14 A4 C5 E5 A5
arpeggio "$e/open_chest.wav" 0.08 E5 G5 B5 E6 G6
arpeggio "$e/bingo.wav" 0.13 G4 C5 E5 G5 E5 G5

# Alarm loops: each file is one period, so a looping source repeats it cleanly.
tone "$e/last15.wav" 0.15 sine 880 -- fade 0 0.15 0.05 pad 0 0.85 gain -6
tone "$e/last10_1.wav" 0.15 sine 988 -- fade 0 0.15 0.05 pad 0 0.35 gain -6
tone "$e/last10_2.wav" 0.1 square 1175 -- gain -14 lowpass 3000 fade 0 0.1 0.03 pad 0 0.15

# --- Music -----------------------------------------------------------------------------------
# An eight-bar loop (C Am F G), a plucked arpeggio over a soft pad, 4 s per two bars.
bars=("C4 E4 G4 E4" "A3 C4 E4 C4" "F3 A3 C4 A3" "G3 B3 D4 B3")
pads=("C3 E3 G3" "A2 C3 E3" "F2 A2 C3" "G2 B2 D3")
melody=() padparts=() i=0
for round in 1 2; do
  for b in 0 1 2 3; do
    for note in ${bars[$b]} ${bars[$b]}; do
      tone "$tmp/m$i.wav" 0.25 pluck "$note" -- fade 0 0.25 0.2
      melody+=("$tmp/m$i.wav"); i=$((i + 1))
    done
    read -r p1 p2 p3 <<<"${pads[$b]}"
    tone "$tmp/p$round$b.wav" 2 sine "$p1" sine "$p2" sine "$p3" -- remix - fade 0.3 2 0.3 gain -14
    padparts+=("$tmp/p$round$b.wav")
  done
done
chain "$tmp/melody.wav" "${melody[@]}"
chain "$tmp/pad.wav" "${padparts[@]}"
sox -m "$tmp/melody.wav" "$tmp/pad.wav" "${rate[@]}" "$e/background.wav" gain -n -6
rm -rf "$tmp" "$stage/raw.wav"

# --- Install ---------------------------------------------------------------------------------
mkdir -p "$out/Sound"
cp -R "$stage/Sound/." "$out/Sound/"
echo "make-sounds: $(find "$stage/Sound" -name '*.wav' | wc -l) clips in $out/Sound"
