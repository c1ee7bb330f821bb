# Reading a print back from the spool, by where its words stand on the page
# (pdftotext -bbox). Sourced by the console-host flows that check a layout.

# Each pair of words of the PDF whose boxes cross on one page, one a line:
# a text printed over another. Nothing printed means none.
sobrepostos() {
  pdftotext -bbox "$1" - | awk '
    /<page / { p++; n = 0 }
    /<word / {
      match($0, /xMin="[^"]*"/); x0 = substr($0, RSTART + 6, RLENGTH - 7) + 0
      match($0, /yMin="[^"]*"/); y0 = substr($0, RSTART + 6, RLENGTH - 7) + 0
      match($0, /xMax="[^"]*"/); x1 = substr($0, RSTART + 6, RLENGTH - 7) + 0
      match($0, /yMax="[^"]*"/); y1 = substr($0, RSTART + 6, RLENGTH - 7) + 0
      w = $0; sub(/^[^>]*>/, "", w); sub(/<\/word>.*$/, "", w)
      for (i = 1; i <= n; i++)
        if (x0 < X1[i] - 0.5 && X0[i] < x1 - 0.5 && y0 < Y1[i] - 0.5 && Y0[i] < y1 - 0.5)
          printf "page %d: \"%s\" (%.0f,%.0f) over \"%s\" (%.0f,%.0f)\n", p, w, x0, y0, W[i], X0[i], Y0[i]
      n++; X0[n] = x0; Y0[n] = y0; X1[n] = x1; Y1[n] = y1; W[n] = w
    }'
}

# The words of page N of the PDF as the eye reads them: a line for each
# height on the page (within 2 pt), its words from left to right.
linhas() {
  pdftotext -f "$2" -l "$2" -bbox "$1" - | awk '
    /<word / {
      match($0, /xMin="[^"]*"/); x = substr($0, RSTART + 6, RLENGTH - 7) + 0
      match($0, /yMin="[^"]*"/); y = substr($0, RSTART + 6, RLENGTH - 7) + 0
      w = $0; sub(/^[^>]*>/, "", w); sub(/<\/word>.*$/, "", w)
      printf "%09.3f %09.3f %s\n", y, x, w
    }' | sort | awk '
    { if (NR == 1 || $1 - y > 2) { if (NR > 1) print l; l = ""; y = $1; n = 0 }
      w[++n] = $3; for (i = 4; i <= NF; i++) w[n] = w[n] " " $i; x[n] = $2
      # the line so far, ordered by x
      l = ""; for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (x[j] < x[i]) {
        t = x[i]; x[i] = x[j]; x[j] = t; t = w[i]; w[i] = w[j]; w[j] = t }
      for (i = 1; i <= n; i++) l = l (i > 1 ? " " : "") w[i] }
    END { if (NR) print l }'
}
