# Pictures and cursors drawn in code.
