# Shared by ./play and ./check, which run it from the project's root.

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: please install what packages.txt lists yourself."
    return
  fi
  local package missing=() as_root=()
  for package in $(sed 's/#.*//' packages.txt); do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing the missing packages: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE-OPTION...]
build() {
  local folder=$1 target=$2
  shift 2
  [[ -f $folder/build.ninja ]] || cmake -S . -B "$folder" -G Ninja "$@"
  cmake --build "$folder" --target "$target"
}
