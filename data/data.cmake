# The program folder's own files, copied beside the executable.
