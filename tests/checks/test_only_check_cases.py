#!/usr/bin/env python3
"""The check that keeps test-only code out of src/, run on small trees: it
finds an entry that came back without a caller, and lets one pass that the
program calls or that only a comment names."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
import test_only_check  # noqa: E402

CASES = [
    # (what the case shows, files of src/, faults expected)
    ("a function back with no caller",
     {"core/tipsrad.h": "QString makeTipsrad(const Signs& signs);\n",
      "core/tipsrad.cpp": "QString makeTipsrad(const Signs& signs)\n{\n    return {};\n}\n"}, 1),
    ("a function back with a caller in the program",
     {"core/tipsrad.h": "QString makeTipsrad(const Signs& signs);\n",
      "generation/run.cpp": "void f()\n{\n    rader[r] = makeTipsrad(provrad);\n}\n"}, 0),
    ("a caller only in a comment",
     {"core/tipsrad.h": "QString makeTipsrad(const Signs& signs);\n// makeTipsrad(signs) writes the row\n"}, 1),
    ("a member back, its name used for something else",
     {"generation/random_source.h": "    std::int64_t draws() const { return n_; }\n",
      "generation/run.cpp": "    EngineDraws draws(*engine);\n    run(draws);\n"}, 1),
    ("an entry removed outright, back with a caller",
     {"ui/bar_chart.h": "    void setWidestValue(const QString& text);\n",
      "windows/w.cpp": "    chart->setWidestValue(text);\n"}, 1),
    ("only a comment names an entry", {"ui/layout.h": "// textFits(control) was the old name\n"}, 0),
    ("a function back with an attribute before it",
     {"ui/layout.h": "[[nodiscard]] bool textFits(const QWidget* control);\n"}, 1),
    ("a caller after a text that holds two slashes",
     {"core/tipsrad.h": "QString makeTipsrad(const Signs& signs);\n",
      "files/f.cpp": 'void f()\n{\n    g(QStringLiteral("a//b"), makeTipsrad(provrad));\n}\n'}, 0),
]


class TestOnlyCheck(unittest.TestCase):
    def test_cases(self):
        for what, files, expected in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as tmp:
                src = pathlib.Path(tmp)
                for name, text in files.items():
                    (src / name).parent.mkdir(parents=True, exist_ok=True)
                    (src / name).write_text(text, encoding="utf-8")
                self.assertEqual(len(test_only_check.faults_in(src)), expected, test_only_check.faults_in(src))

    def test_the_program_is_clean(self):
        src = pathlib.Path(__file__).resolve().parents[2] / "src"
        self.assertEqual(test_only_check.faults_in(src), [])


if __name__ == "__main__":
    unittest.main()
