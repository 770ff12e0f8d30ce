#!/bin/sh
# Writes a help2man include section that holds the help of every subcommand
# the program's --help names, each option as a tagged paragraph.
set -eu
program=$1

echo "[SUBCOMMANDS]"
"$program" --help | sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p' | while read -r name; do
    echo ".SS \"$name\""
    # The option column is 30 characters wide; a longer name takes a line of its own.
    "$program" "$name" --help | awk '
        function roff(text) {
            gsub(/\\/, "\\e", text)
            gsub(/-/, "\\-", text)
            sub(/^[.'\'']/, "\\\\&&", text)
            return text
        }
        NR == 1 { print roff($0); next }
        /^Usage: / { print ".PP"; print roff($0); next }
        /^$/ || /^[A-Z][a-z]*:$/ { next }
        substr($0, 1, 30) ~ /^ +$/ { sub(/^ +/, ""); print roff($0); next }
        {
            name = $0
            description = ""
            if (length($0) > 30 && substr($0, 30, 1) == " ") {
                name = substr($0, 1, 29)
                description = substr($0, 31)
            }
            sub(/^ +/, "", name)
            sub(/ +$/, "", name)
            print ".TP"
            print "\\fB" roff(name) "\\fR"
            if (description != "")
                print roff(description)
        }'
done
