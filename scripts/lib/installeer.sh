# Sourced by scripts/setup and the scripts that make the delivered data.
#
# installeer_ontbrekend NAAM PAKKET...: installs those of the Debian packages
# that are not installed yet, as root or through sudo. apt-get runs only when
# one is missing; NAAM starts the messages. Fails when a package is missing and
# neither root nor sudo is available.
installeer_ontbrekend() {
  local naam=$1
  shift
  local ontbrekend=() pakket
  for pakket in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pakket" 2>/dev/null | grep -q 'install ok installed'; then
      ontbrekend+=("$pakket")
    fi
  done
  if [ ${#ontbrekend[@]} -eq 0 ]; then
    return 0
  fi

  local als_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "$naam: these packages are missing and neither root nor sudo is available: ${ontbrekend[*]}" >&2
      return 1
    fi
    als_root=(sudo)
  fi
  echo "$naam: installing ${ontbrekend[*]}"
  "${als_root[@]}" apt-get update -qq
  # Another apt-get at work (a second checkout setting up) is waited for, not an error.
  "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    -o DPkg::Lock::Timeout=600 --no-install-recommends "${ontbrekend[@]}"
}
