#!/usr/bin/python3
"""Reads the program's windows as a screen reader does, over the AT-SPI bus.

Usage: atspi_read.py folders NAME   the folder window: the table "Compared files", the cells of
                                    the row of file NAME
       atspi_read.py viewer         the viewer: the table "Compared lines" and its rows' cells
Then, on either window, Down moves the focus to the next row, which must be announced.
Prints one line per check; exits 1 on the first failure.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(text):
    print("FAIL: " + text, file=sys.stderr)
    sys.exit(1)


def find_app(name, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    fail("no application %r on the bus" % name)


def find(node, role, name, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        found = pyatspi.findDescendant(
            node, lambda n: n is not None and n.getRoleName() == role and n.name == name)
        if found is not None:
            return found
        time.sleep(0.2)
    fail("no %s named %r" % (role, name))


def row_cells(table, row):
    return [table.getAccessibleAt(row, column).name for column in range(table.nColumns)]


def focused_row(table):
    for row in range(table.nRows):
        if table.getAccessibleAt(row, 0).getState().contains(pyatspi.STATE_FOCUSED):
            return row
    return -1


def focus_is_announced(table, row_of_child):
    """Down on the focused list: the next row's first cell announces that it has the focus.
    row_of_child gives the row of a cell from its place among the table's children."""
    row = focused_row(table) + 1
    announced = []

    def listener(event):
        if event.detail1 == 1 and event.source is not None:
            announced.append(event.source)

    def press():
        subprocess.run(["xdotool", "key", "Down"], check=True)
        return False

    pyatspi.Registry.registerEventListener(listener, "object:state-changed:focused")
    GLib.timeout_add(500, press)
    GLib.timeout_add(2500, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(listener, "object:state-changed:focused")
    if focused_row(table) != row:
        fail("Down did not move the focus to row %d" % (row + 1))
    for source in announced:
        if (source.getRoleName() == "table cell"
                and row_of_child(source.getIndexInParent()) == row):
            return row
    fail("the focus on row %d was not announced" % (row + 1))


def folders(name):
    app = find_app("duovex")
    node = find(app, "table", "Compared files")
    table = node.queryTable()
    headers = [table.getColumnDescription(c) for c in range(table.nColumns)]
    print("columns: " + " | ".join(headers))
    rows = {row_cells(table, r)[0]: r for r in range(table.nRows)}
    if name not in rows:
        fail("no row of %s in %s" % (name, sorted(rows)))
    cells = row_cells(table, rows[name])
    print("row: " + " | ".join(cells))
    return node, table, rows[name], cells


def viewer():
    app = find_app("duovex")
    node = find(app, "table", "Compared lines")
    table = node.queryTable()
    headers = [table.getColumnDescription(c) for c in range(table.nColumns)]
    print("columns: " + " | ".join(headers))
    for row in range(table.nRows):
        print("row: " + " | ".join(row_cells(table, row)))
    return table


def focus_window():
    # Keys go to the window with the input focus (there is no window manager to give it).
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--class", "^duovex$",
                    "windowfocus", "--sync"], check=True, capture_output=True)
    time.sleep(0.5)


def main():
    if sys.argv[1] == "folders":
        _, table, _, _ = folders(sys.argv[2])
        focus_window()
        # The folder list's cells are its children row by row.
        row = focus_is_announced(table, lambda index: index // table.nColumns)
    else:
        table = viewer()
        focus_window()
        # The viewer's cells are its children column by column.
        row = focus_is_announced(table, lambda index: index % table.nRows)
    print("focus: announced on row %d" % (row + 1))


main()
