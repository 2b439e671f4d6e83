# Board window tests.
