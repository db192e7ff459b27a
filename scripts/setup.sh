# Shared by ./run and ./test: installs missing packages and builds.

install_missing_packages() {
    local package missing=() as_root=()
    for package in $(grep -v '^#' scripts/packages.txt); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$folder" --target "${@:-all}"
}

# The glTF validator, an npm package, for the test that checks every model with it. Without node or npm that test is
# skipped; a failed install is reported and leaves the rest of the tests to run.
install_test_tools() {
    local folder=$1 validator=gltf-validator@2.0.0-dev.3.10
    command -v npm >/dev/null && command -v node >/dev/null || return 0
    [ ! -d "$folder/npm/node_modules/gltf-validator" ] || return 0
    npm install --silent --no-audit --no-fund --prefix "$folder/npm" "$validator" >/dev/null ||
        echo "Could not install $validator; the glTF check will be skipped." >&2
}
