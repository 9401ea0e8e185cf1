# The unit and session tests under node: written with the browser's test.
