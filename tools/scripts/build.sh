# What ./run and ./test share. Sourced with the project's root as the working folder.

# missing_packages LIST
missing_packages() {
    local installed package command
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
    while read -r package command; do
        [[ -z $package || $package == \#* ]] && continue
        [[ -n $command ]] && command -v "$command" >/dev/null && continue
        [[ $'\n'$installed$'\n' == *$'\n'"installed $package"$'\n'* ]] || echo "$package"
    done <"$1"
}

# install_packages LIST
install_packages() {
    local missing as_root=()
    mapfile -t missing < <(missing_packages "$1")
    ((${#missing[@]})) || return 0
    echo "Installing what is missing: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "That needs administrator rights, and there is no sudo. As root, run" >&2
            echo "  apt-get update && apt-get install --yes --no-install-recommends ${missing[*]}" >&2
            echo "and then this again." >&2
            return 1
        fi
        echo "That needs administrator rights, so it goes through sudo."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER TARGET...
build() {
    install_packages packages.txt
    [[ -f $2/build.ninja ]] || cmake --preset "$1"
    [[ -e compile_commands.json ]] || ln -sf "$2/compile_commands.json" .
    cmake --build "$2" --target "${@:3}"
}
