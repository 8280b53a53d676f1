#!/usr/bin/env python3
"""The dead-code check on small trees built as the program is: it finds a
function nobody calls, free or a member, inline in a header or not, and what
only a dead function calls, and lets through what the program calls in any
way (directly, through a pointer, as a virtual override) and what the list of
exceptions allows."""
import pathlib
import sys
import unittest

from planted_tree import planted_tree

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
import dead_code_check  # noqa: E402

ROWS_H = """#pragma once
namespace brolvax {
class Rows {
public:
    explicit Rows(int count) : count_(count) {}
    int count() const { return count_; }
    bool hasRows() const { return count_ > 0; }
    int countForTesting() const { return count_; }
    int twice() const;
    int thrice() const;
private:
    int count_;
};
int correct(int row);
int correct(int row, int result);
int unused(int row);
}
"""

ROWS_CPP = """#include "rows.h"
namespace brolvax {
namespace {
int step(int n) { return n + 1; }
int onlyForTheUnused(int n) { return n * 5; }
}
int Rows::twice() const { return 2 * count_; }
int Rows::thrice() const { return 3 * count_; }
int correct(int row) { return correct(row, 0); }
int correct(int row, int result) { return step(row) - result; }
int unused(int row) { return onlyForTheUnused(row); }
}
"""

SHAPES_H = """#pragma once
namespace brolvax {
struct Shape {
    virtual ~Shape() = default;
    virtual int area() const = 0;
};
struct Square : Shape {
    int area() const override;
};
Shape* makeSquare();
int byPointer(int);
}
"""

SHAPES_CPP = """#include "shapes.h"
namespace brolvax {
int Square::area() const { return 4; }
Shape* makeSquare() { return new Square; }
int byPointer(int n) { return n; }
}
"""

MAIN_CPP = """#include "rows.h"
#include "shapes.h"
int main(int argc, char**)
{
    brolvax::Rows rows(argc);
    brolvax::Shape* shape = brolvax::makeSquare();
    int (*f)(int) = brolvax::byPointer;
    const int n = rows.count() + rows.twice() + brolvax::correct(argc) + shape->area() + f(argc);
    delete shape;
    return n;
}
"""

TREE = {"rows.h": ROWS_H, "rows.cpp": ROWS_CPP, "shapes.h": SHAPES_H, "shapes.cpp": SHAPES_CPP,
        "main.cpp": MAIN_CPP}


class DeadCodeCheck(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with planted_tree(TREE) as src:
            cls.dead = dead_code_check.faults_in_tree(src)

    def test_what_nobody_calls_is_found(self):
        for what, name in [
            ("a free function", "brolvax::unused(int)"),
            ("a member defined in its file", "brolvax::Rows::thrice() const"),
            ("an inline member no file calls", "brolvax::Rows::hasRows() const"),
            ("what only a dead function calls", "brolvax::(anonymous namespace)::onlyForTheUnused(int)"),
        ]:
            with self.subTest(what):
                self.assertIn(name, self.dead)

    def test_only_what_nobody_calls_is_found(self):
        # Among them the overload that is called, the function called through
        # a pointer and the virtual override, and the seam named for the tests.
        self.assertEqual(sorted(self.dead), sorted([
            "brolvax::unused(int)", "brolvax::Rows::thrice() const", "brolvax::Rows::hasRows() const",
            "brolvax::(anonymous namespace)::onlyForTheUnused(int)"]))

    def test_a_link_that_listed_nothing_fails(self):
        with planted_tree({"removed.txt": ""}) as folder:
            self.assertEqual(dead_code_check.main(["check", "/bin/true", str(folder / "removed.txt")]), 1)

    def test_a_tree_without_dead_code_passes(self):
        clean = dict(TREE)
        clean["main.cpp"] = MAIN_CPP.replace(
            "+ f(argc);", "+ f(argc) + rows.thrice() + rows.hasRows() + brolvax::unused(argc);")
        with planted_tree(clean) as src:
            self.assertEqual(dead_code_check.faults_in_tree(src), [])


if __name__ == "__main__":
    unittest.main()
