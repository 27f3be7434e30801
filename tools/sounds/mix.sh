# The mix: what each folder of content/sounds is rendered to, and how a sound is measured. Sourced by render and measure.
export LC_ALL=C

rate=44100
# Vorbis overshoots a little, and the game adds music, ambience and effects together.
ceiling_db=-4

# Sets, for the folder $1: the loudness in dB, whether its sounds loop, and the reverberance of their room in per cent.
select_kind() {
    case $1 in
        music) target_db=-22 looped=true room=62 ;;
        ambience) target_db=-33 looped=true room=45 ;;
        loops) target_db=-26 looped=true room=70 ;;
        effects | stingers) target_db=-19 looped=false room=45 ;;
        interface) target_db=-25 looped=false room=10 ;;
        *) echo "$1 is not a kind of sound" >&2 && return 1 ;;
    esac
}

# Prints the row $1 of the statistics of the file $2, taken after the effects that follow.
statistic() {
    sox "$2" -n "${@:3}" stats -w 0.1 2>&1 | awk -v row="$1" 'index($0, row) == 1 { $0 = substr($0, 11); print $1 }'
}

peak_db() {
    statistic 'Pk lev dB' "$1"
}

# Weighted roughly as the ear weighs pitch. A loop counts by its average, a single sound by its loudest moment.
loudness_db() {
    local row='RMS Pk dB'
    if $looped; then row='RMS lev dB'; fi
    statistic "$row" "$1" highpass 80 treble +3 1700 pad 0 "$($looped && echo 0 || echo 0.6)" reverse
}

calculate() {
    awk "BEGIN { OFMT = \"%.6f\"; print ($1) }"
}
