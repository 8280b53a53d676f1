"""The small trees the checks' cases plant their faults in."""
import contextlib
import pathlib
import tempfile


@contextlib.contextmanager
def planted_tree(files):
    """A temporary folder holding the files, {path in the tree: text}; it is
    removed afterwards."""
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text, encoding="utf-8")
        yield root
