# Sets up the shared score folder for the set-group-id score writer: the writer root:games 2755,
# the folder root:games 0775, each table and its spare root:games 0664, the lock file root:games
# 0660; an administrator's dpkg-statoverride for the writer or the folder wins. A folder from an
# earlier version, open to every player (0777), keeps every table and every copy of a damaged one:
# a table that is not yet the folder's own is copied into a new file of the folder's (a link at its
# name is removed, never followed; a file with other hard links is not read), and the other files
# are left as they are. Used by the package's postinst and by make install as root.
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

velmor08_own_file() { # FOLDER NAME MODE KIND: the folder's own plain file at the name
    path="$1/$2"
    if [ -L "$path" ]; then
        rm -f "$path"
    elif [ -e "$path" ] && [ ! -f "$path" ]; then
        echo "velmor08: $path is not a plain file; left as it is" >&2
        return 0
    elif [ -f "$path" ] && [ "$(stat -c '%U:%G %a %h' "$path")" = "root:games $3 1" ]; then
        return 0
    fi
    new=$(mktemp "$1/.setup.XXXXXX")
    if [ "$4" = table ] && [ -f "$path" ] && [ "$(stat -c %h "$path")" = 1 ]; then
        cat -- "$path" >"$new"
    elif [ "$4" = table ]; then
        velmor08_vacant_table >"$new"
    fi
    chown root:games "$new"
    chmod "$3" "$new"
    mv -f "$new" "$path"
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
    velmor08_owner_mode "$1" root:games 0775
    # No player can add, remove or rename anything in the folder from here on.
    velmor08_own_file "$1" .lock 660 lock
    exec 9<"$1/.lock"
    flock -w 30 9 || true # a writer running now finishes first
    for table in br549.txt br548.txt br547.txt br546.txt; do
        velmor08_own_file "$1" "$table" 664 table
        velmor08_own_file "$1" ".$table.spare" 664 spare
    done
    exec 9<&-
}

# Run on its own (make install): sh score-folder.sh FOLDER WRITER
if [ "${0##*/}" = score-folder.sh ] && [ $# -eq 2 ]; then
    set -e
    velmor08_set_up_scores "$1" "$2"
fi
