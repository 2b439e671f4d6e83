# The two mouse cursors that mark operable parts.
