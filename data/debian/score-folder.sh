# Sets up the shared score folder for the set-group-id score writer: the writer root:games 2755,
# the folder root:games 0775 (a leftover set-group-id bit cleared), each table and its spare
# root:games 0664, the lock file and the writer's log root:games 0660; an administrator's
# dpkg-statoverride for the writer or the folder wins. Used by the package's postinst and by
# make install as root.
#
# A folder from an earlier version was open to every player (0777), so anything may stand at the
# package's names. The folder is closed to players first; then a link at a name is removed (not
# followed), and whatever else stands there and is not a plain file (a folder, FIFO, socket,
# device) is renamed aside, never opened. A table
# is adopted only when it is a plain file with one link that every user could already read and no
# larger than a table can be; its first bytes are copied into a new file of the folder's. Any
# other file at a table's name is renamed aside unread, so no root-only file is ever copied into
# a table that everyone reads. The lock is waited for a bounded time, and without it the set-up
# stops with a message rather than going on.
#
# The lock is the writers' token (see writer.cpp): the file .lock, taken by renaming it to
# .lock.held.EXPIRY.BOOT.PID and given back by renaming it back, which works where the folder is
# a network share. A token held past its time, or by an ended process of this boot, is taken over.
velmor08_max_table_bytes=27703
velmor08_lock_wait=10

velmor08_owner_mode() { # PATH DEFAULT-OWNER DEFAULT-MODE: applied, or the statoverride's
    if override=$(dpkg-statoverride --list "$1" 2>/dev/null) && [ -n "$override" ]; then
        set -- "$1" $override
        chown "$2:$3" "$1"
        chmod "$4" "$1"
    else
        chown "$2" "$1"
        chmod "$3" "$1"
    fi
}

velmor08_vacant_table() {
    for rank in 1 2 3 4 5 6 7 8 9; do printf 'Name\r\n\r\n\r\n'; done
}

velmor08_kind() { # PATH: what stands there, never following a link; "none" for nothing
    stat -c %F -- "$1" 2>/dev/null || echo none
}

velmor08_aside() { # FOLDER NAME: renames what stands at the name to a free name beside it
    n=0
    while [ -e "$1/$2.aside.$n" ] || [ -L "$1/$2.aside.$n" ]; do n=$((n + 1)); done
    mv -T -- "$1/$2" "$1/$2.aside.$n"
    echo "velmor08: $1/$2 was not a file the game can use; moved to $2.aside.$n unread" >&2
}

velmor08_adoptable() { # PATH: a plain file of one link, readable by everyone, no larger than a table
    set -- "$1" $(stat -c '%h %a %s' -- "$1")
    [ "$2" = 1 ] && [ $((0$3 & 4)) -ne 0 ] && [ "$4" -le "$velmor08_max_table_bytes" ]
}

velmor08_boot() { tr -dc '0-9a-f' </proc/sys/kernel/random/boot_id 2>/dev/null || echo unknown; }

velmor08_take_lock() { # FOLDER: takes the token, waiting a bounded time; sets velmor08_held
    boot=$(velmor08_boot)
    waited=0
    while :; do
        velmor08_held=".lock.held.$(($(date +%s) + 120)).$boot.$$"
        if mv -T -- "$1/.lock" "$1/$velmor08_held" 2>/dev/null; then
            return 0
        fi
        for token in "$1"/.lock.held.*; do
            [ -f "$token" ] && [ ! -L "$token" ] || continue
            rest=${token##*/.lock.held.}
            expiry=${rest%%.*}
            holder=${rest#*.}
            pid=${holder#*.}
            case "$expiry$pid" in '' | *[!0-9]*) continue ;; esac
            if [ "$expiry" -lt "$(date +%s)" ] || { [ "${holder%%.*}" = "$boot" ] && ! kill -0 "$pid" 2>/dev/null; }; then
                if mv -T -- "$token" "$1/$velmor08_held" 2>/dev/null; then
                    return 0
                fi
            fi
        done
        [ "$waited" -lt "$velmor08_lock_wait" ] || return 1
        sleep 1
        waited=$((waited + 1))
    done
}

velmor08_own_file() { # FOLDER NAME MODE KIND: the folder's own plain file at the name
    path="$1/$2"
    case "$(velmor08_kind "$path")" in
        none) ;;
        "regular file" | "regular empty file")
            if [ "$(stat -c '%U:%G %a %h' -- "$path")" = "root:games $3 1" ]; then
                return 0
            fi
            if [ "$4" = table ] && ! velmor08_adoptable "$path"; then
                velmor08_aside "$1" "$2"
            fi
            ;;
        "symbolic link") rm -f -- "$path" ;; # the link itself, never what it names
        *) velmor08_aside "$1" "$2" ;;
    esac
    new=$(mktemp "$1/.setup.XXXXXX")
    if [ "$4" = table ] && [ -f "$path" ] && [ ! -L "$path" ]; then
        head -c "$velmor08_max_table_bytes" -- "$path" >"$new"
    elif [ "$4" = table ]; then
        velmor08_vacant_table >"$new"
    fi
    chown root:games "$new"
    chmod "$3" "$new"
    mv -f -T -- "$new" "$path"
}

velmor08_set_up_scores() { # FOLDER WRITER
    if [ -f "$2" ] && [ ! -L "$2" ]; then
        velmor08_owner_mode "$2" root:games 2755
    fi
    if [ -L "$1" ]; then
        echo "velmor08: the score folder $1 is a symbolic link; left as it is" >&2
        return 0
    fi
    mkdir -p "$1"
    # No player can add, remove or rename anything in the folder from here on.
    velmor08_owner_mode "$1" root:games 00775
    # Held tokens a player may once have planted: only the folder's own plain files are tokens.
    for token in "$1"/.lock.held.*; do
        if [ -L "$token" ]; then
            rm -f -- "$token"
        elif [ -e "$token" ] && [ "$(stat -c '%U:%G %F' -- "$token")" != "root:games regular file" ] &&
            [ "$(stat -c '%U:%G %F' -- "$token")" != "root:games regular empty file" ]; then
            velmor08_aside "$1" "${token##*/}"
        fi
    done
    # The token, unless a writer holds it now; a writer running now finishes first.
    set -- "$1" "$2" "$(ls -A "$1" | grep -c '^\.lock\.held\.' || true)"
    if [ "$3" = 0 ]; then
        velmor08_own_file "$1" .lock 660 lock
    fi
    if ! velmor08_take_lock "$1"; then
        echo "velmor08: a score writer held the lock of $1 for ${velmor08_lock_wait} s; the score folder is not set up: run the set-up again (dpkg --configure -a)" >&2
        exit 1
    fi
    velmor08_own_file "$1" "$velmor08_held" 660 lock
    for table in br549.txt br548.txt br547.txt br546.txt; do
        velmor08_own_file "$1" "$table" 664 table
        velmor08_own_file "$1" ".$table.spare" 664 spare
    done
    velmor08_own_file "$1" entries.log 660 log
    mv -T -- "$1/$velmor08_held" "$1/.lock"
}

# Run on its own (make install): sh score-folder.sh FOLDER WRITER
if [ "${0##*/}" = score-folder.sh ] && [ $# -eq 2 ]; then
    set -e
    velmor08_set_up_scores "$1" "$2"
fi
