# Sourced by the render scripts after they set $root: makes a scratch folder $work
# (removed on exit) and points fontconfig at the shipped fonts only, so renders do
# not depend on the machine's fonts.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$root/assets/Fonts</dir><cachedir>$work/cache</cachedir></fontconfig>
CONF
export FONTCONFIG_FILE="$work/fonts.conf"
