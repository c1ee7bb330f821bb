# Shared by the console-host flows that send documents: builds the demo
# database and runs the host on SCRIPT with the export given; the host starts
# the document-manager stand-in of the demo for the run. Sourced after HOST
# SQL LIBRARY SCRIPT DB are set; the console's output is left in
# "$DB.console".
rm -rf "$DB" "$DB.files"
"$SQL" --demo "$DB" -e "SELECT 1 FROM DUAL" > /dev/null

roda_host() {
  "$HOST" --db "$DB" --script "$SCRIPT" "$LIBRARY" "$1" > "$DB.console" 2>&1 || {
    echo "vorta-host failed:"; cat "$DB.console"; exit 1; }
}
