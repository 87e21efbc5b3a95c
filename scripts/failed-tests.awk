# Reads ctest's LastTest.log and prints, for each test that did not pass, its QtTest failure lines
# and the last lines it wrote, where an abort or a lost X server shows; after a crash, QtTest's
# report of it instead: the signal, and from its stack dump the thread that took the signal.
/^[0-9]+\/[0-9]+ Testing: / { name = $3; n = 0; crash = -1; inside = 0; next }
/^Output:$/ { inside = 1; getline; next }
/^<end of output>$/ { inside = 0; next }
inside {
    if (crash < 0 && $0 ~ /^Received signal/) crash = n
    out[n++] = substr($0, 1, 400)
    next
}
# ctest writes this for a failure, a crash and a time-out alike.
/^Test Failed\.$/ {
    print ""
    print "== " name ": " $0
    for (i = 0; i < n; ++i)
        if (out[i] ~ /^(FAIL!  :|XPASS  :|QFATAL :)/) {
            print out[i]
            if (i + 1 < n && out[i + 1] ~ /Loc:/) print out[i + 1]
        }
    if (crash < 0) {
        print "-- its last lines:"
        for (i = (n > 25 ? n - 25 : 0); i < n; ++i) print out[i]
        next
    }
    print "-- its crash:"
    print out[crash]
    if (crash + 1 < n) print out[crash + 1]
    # The thread blocks of the dump start with "Thread N (" and end at an empty line.
    first = -1
    for (i = crash; i < n; ++i) {
        if (out[i] ~ /^Thread [0-9]+ \(/) first = i
        else if (out[i] ~ /<signal handler called>/ && first >= 0) {
            for (j = first; j < n && j < first + 40 && out[j] != ""; ++j) print out[j]
            break
        }
    }
}
