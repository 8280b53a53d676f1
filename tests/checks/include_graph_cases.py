#!/usr/bin/env python3
"""The include-graph check on small trees: it lets through what the table
allows, and finds an include or a link beyond it."""
import pathlib
import sys
import unittest

from planted_tree import planted_tree

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
import include_graph  # noqa: E402

CASES = [
    # (what the case shows, files of src/, faults expected)
    ("what the table allows",
     {"chance/outcomes.cpp": '#include "core/signs.h"\n',
      "chance/CMakeLists.txt": "target_link_libraries(chance PUBLIC core Qt6::Core)\n",
      "core/signs.h": ""}, 0),
    ("Vinstchans including the generation",
     {"chance/outcomes.cpp": '#include "generation/row_codes.h"\n', "generation/row_codes.h": ""}, 1),
    ("the statistics linking the generation they never include",
     {"statistics/CMakeLists.txt": "target_link_libraries(statistics PUBLIC core generation correction Qt6::Core)\n",
      "generation/row_codes.h": "", "core/signs.h": "", "correction/correction_run.h": ""}, 1),
    ("a logic library linking the widgets",
     {"chance/CMakeLists.txt": "target_link_libraries(chance PUBLIC core Qt6::Widgets)\n", "core/signs.h": ""}, 1),
]


class IncludeGraph(unittest.TestCase):
    def test_cases(self):
        for what, files, expected in CASES:
            with self.subTest(what), planted_tree(files) as src:
                _, faults = include_graph.check(src)
                self.assertEqual(len(faults), expected, faults)


if __name__ == "__main__":
    unittest.main()
