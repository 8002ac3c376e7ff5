# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# gdb script: the screens a running telvor2 has loaded, for a storm that
# finds the program alive without a window. Run as gdb -p PID -batch -ex "source loaded_screens.py".
import gdb
def qs(s):
    d = s['d']
    n = int(d['size'])
    return d['ptr'].string(length=n) if n else ""
try:
    form_pp = gdb.lookup_type("Form").pointer().pointer()
    vec = gdb.parse_and_eval("&'(anonymous namespace)::Registry()::forms'").cast(form_pp.pointer().pointer()).dereference()
    start = vec.dereference(); finish = (vec + 1).dereference()
    n = int(finish - start)
    print("loaded screens: %d" % n)
    for i in range(n):
        f = (start + i).dereference().dereference()
        print("  %s window=%s modal=%s boxes=%s" % (qs(f['m_name']), f['m_window']['wp']['value'], f['m_modalLoop'], f['m_openBoxes']))
    pending = gdb.parse_and_eval("&'(anonymous namespace)::g_endCheckPending'").cast(gdb.lookup_type("bool").pointer()).dereference()
    print("end check pending:", pending)
except Exception as e:
    print("screens unreadable:", e)
