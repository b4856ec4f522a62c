#!/bin/bash
# Runs two builds of radix over the same command lines and fails on the first
# difference in what they print (standard output, standard error, exit status):
# the working (--steps, --steps --exact) of many numbers in every base, in the
# C and a Russian locale, and the worksheets with their working. For a change
# that must keep the output byte for byte:
#   tests/cli/compare-output.sh OLD_RADIX NEW_RADIX
set -u
old=${1:?old radix}
new=${2:?new radix}
jobs=${JOBS:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

numbers=(0 -0 1 -1 2 10 255 256 1000 0.1 -0.1 0.2 0.3 0.5 0.25 0.375 0.7 0.9 10.5 -10.5
    12.5 0.0001 0.001953125 3.14159 2.718281828459045 123456789.987654321 -123456789.987654321
    99999999999999999 9007199254740993 1e16 1e22 1e23 1e100 1e300 1.7976931348623157e308
    -1.7976931348623157e308 1e-17 1e-300 5e-324 -5e-324 4.9406564584124654e-324 2.2250738585072014e-308
    1e-5 0.000123 1/3 0.1e1 .5 5. 1e3 " 7 " 0.142857 0.3333333333333333 0.6666666666666666
    0.01 0.07 0.11 0.13 0.17 0.19 0.21 0.23 0.29 0.31 0.37 0.41 0.43 0.47 0.49
    65535.99998474121 4294967295.5 0.999999999999 abc 1e400 -1e-400 "")
# A few numbers of thousands of digits.
numbers+=("$(printf '1%.0s' {1..300})" "0.$(printf '3%.0s' {1..2000})"
    "$(printf '9%.0s' {1..308}).$(printf '7%.0s' {1..1500})" "0.$(printf '0%.0s' {1..320})1")

# One command line a line: locale, then the arguments, tab-separated.
list=$work/list
for loc in C ru_RU.UTF-8; do
    for number in "${numbers[@]}"; do
        typed=$number
        [ "$loc" = ru_RU.UTF-8 ] && typed=${number/./,}
        for base in "" 2 3 5 7 8 10 12 15 16 0x0F; do
            for exact in "" --exact; do
                args=(--steps)
                [ -n "$exact" ] && args+=("$exact")
                [ -n "$base" ] && args+=(--base "$base")
                printf '%s' "$loc"
                printf '\t%s' "${args[@]}" -- "$typed"
                printf '\n'
            done
        done
    done
    for base in "" 3 16; do
        for exact in "" --exact; do
            printf '%s\t--steps%s%s\t-\n' "$loc" "${exact:+	$exact}" "${base:+	--base	$base}"
        done
    done
    for variant in 1 2 17 99 1234 9999; do
        for kind in from-decimal to-decimal groups; do
            for fractions in "" --fractions; do
                for answers in "" --answers; do
                    printf '%s\t--worksheet\t--variant\t%s\t--kind\t%s\t--steps%s%s\n' "$loc" \
                        "$variant" "$kind" "${fractions:+	$fractions}" "${answers:+	$answers}"
                done
            done
        done
        for kind in codes from-codes; do
            for bits in 8 16; do
                for answers in "" --answers; do
                    printf '%s\t--worksheet\t--variant\t%s\t--kind\t%s\t--bits\t%s\t--steps%s\n' \
                        "$loc" "$variant" "$kind" "$bits" "${answers:+	$answers}"
                done
            done
        done
    done
done >"$list"

run() { # binary, output file, locale, arguments...
    local binary=$1 out=$2 loc=$3
    shift 3
    printf '0.1\n-10,5\n10.5\n1e-17\n\n0,3\n' | LC_ALL=$loc "$binary" "$@" >"$out.out" 2>"$out.err"
    echo $? >"$out.rc"
}
export -f run

compare() { # line number, the line
    local n=$1 line=$2 loc
    local IFS=$'\t'
    read -r -a fields <<<"$line"
    loc=${fields[0]}
    run "$OLD" "$WORK/o$n" "$loc" "${fields[@]:1}"
    run "$NEW" "$WORK/n$n" "$loc" "${fields[@]:1}"
    for part in out err rc; do
        if ! cmp -s "$WORK/o$n.$part" "$WORK/n$n.$part"; then
            echo "DIFFERS ($part): LC_ALL=$loc radix ${fields[*]:1}"
            diff "$WORK/o$n.$part" "$WORK/n$n.$part" | head -20
            return 1
        fi
    done
    rm -f "$WORK/o$n".* "$WORK/n$n".*
}
export -f compare
export OLD=$old NEW=$new WORK=$work

total=$(wc -l <"$list")
if nl -ba -w1 -s$'\x01' "$list" | xargs -d '\n' -P "$jobs" -n 1 bash -c \
    'compare "${1%%$'"'"'\x01'"'"'*}" "${1#*$'"'"'\x01'"'"'}"' _ >"$work/report"; then
    echo "same output for all $total command lines"
else
    cat "$work/report"
    echo "$(grep -c '^DIFFERS' "$work/report") of $total command lines differ"
    exit 1
fi
