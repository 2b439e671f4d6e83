# Window tests of the application shell.
