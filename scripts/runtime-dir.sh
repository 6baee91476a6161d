# Sourced by the run and test scripts. Qt's programs keep sockets and locks in the user's
# runtime folder (XDG_RUNTIME_DIR, mode 0700), which a session without a login manager
# (a container, a root shell, ssh without systemd) lacks: this gives the run a private one,
# removed when the script ends (vantic_remove_runtime_dir).
vantic_runtime_dir=
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ] || [ ! -O "$XDG_RUNTIME_DIR" ]; then
    vantic_runtime_dir=$(mktemp -d "${TMPDIR:-/tmp}/vantic-runtime.XXXXXX")
    chmod 0700 "$vantic_runtime_dir"
    export XDG_RUNTIME_DIR=$vantic_runtime_dir
fi
vantic_remove_runtime_dir() {
    if [ -n "$vantic_runtime_dir" ]; then
        rm -rf -- "$vantic_runtime_dir"
    fi
}
