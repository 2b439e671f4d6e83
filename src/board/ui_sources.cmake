# The board window and its side windows.
