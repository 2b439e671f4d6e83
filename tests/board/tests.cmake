# Board behaviour tests.
