"""The tests run the package of the build tree (PYTHONPATH=build/python, set by CTest) and the
terminal program beside it (NONGLI_PROGRAM)."""
import os

import pytest


@pytest.fixture(scope="session")
def program():
    path = os.environ.get("NONGLI_PROGRAM")
    if not path:
        pytest.skip("NONGLI_PROGRAM names the terminal program (CTest sets it)")
    return path
