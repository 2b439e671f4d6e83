# Board behaviour that needs no window.
