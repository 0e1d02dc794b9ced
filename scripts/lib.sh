# What the scripts share, sourced by each: the project's root as the working
# folder, and one way to install what is missing and build a preset.
#   source "$(dirname "$0")/lib.sh"
#   build_preset PRESET [TARGET...]   (quietly; the whole preset without a target)
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$PWD

build_preset() {
    local preset=$1
    shift
    bash "$root/scripts/install-deps.sh"
    cmake --preset "$preset" >/dev/null
    if [ $# -gt 0 ]; then
        cmake --build --preset "$preset" -j "$(nproc)" --target "$@" >/dev/null
    else
        cmake --build --preset "$preset" -j "$(nproc)" >/dev/null
    fi
}
