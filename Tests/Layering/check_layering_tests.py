#!/usr/bin/env python3
"""The layering check on small source trees: what it refuses and what it lets pass."""
import contextlib
import io
import os
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layering  # noqa: E402


def library(name, uses, sources=("Anchor.cpp",)):
    return textwrap.dedent(f"""\
        # {name}'s objects
        orvex_object_library({name} LIBRARY OrvexEngine
            SOURCES
                {' '.join(sources)}
            USES {' '.join(uses)}  # what it builds on
        )
        """)


class LayeringTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name

    def tearDown(self):
        self.folder.cleanup()

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def check(self, circles=True):
        output = io.StringIO()
        with contextlib.redirect_stdout(output):
            status = check_layering.main_for(self.root, circles)
        return status, output.getvalue()

    def low_and_high(self, low_uses=(), high_uses=("Low",)):
        self.write("Runtime/Low/CMakeLists.txt", library("Low", low_uses))
        self.write("Runtime/Low/Anchor.cpp", "")
        self.write("Runtime/Low/Low.h", "#pragma once\n")
        self.write("Runtime/High/CMakeLists.txt", library("High", high_uses))
        self.write("Runtime/High/Anchor.cpp", '#include "Runtime/Low/Low.h"\n')
        self.write("Runtime/High/High.h", "#pragma once\n")

    def test_declared_downward_includes_pass(self):
        self.low_and_high()
        self.write("Runtime/Low/Anchor.cpp", '#include <vector>\n#include "Generated.h"\n#include "Low.h"\n')
        status, output = self.check()
        self.assertEqual(status, 0, output)

    def test_undeclared_include_names_file_and_line(self):
        self.low_and_high()
        self.write("Runtime/Low/Low.h", '#pragma once\n\n#  include "Runtime/High/High.h"\n')
        status, output = self.check()
        self.assertEqual(status, 1)
        self.assertIn("Runtime/Low/Low.h:3: Low includes Runtime/High/High.h of High", output)

    def test_include_relative_to_the_file_counts_too(self):
        self.low_and_high()
        self.write("Runtime/Low/Anchor.cpp", '#include "../High/High.h"\n')
        status, output = self.check()
        self.assertEqual(status, 1)
        self.assertIn("Runtime/Low/Anchor.cpp:1: Low includes Runtime/High/High.h of High", output)

    def test_sub_folder_library_is_its_own_layer(self):
        self.low_and_high()
        self.write("Runtime/Low/Top/CMakeLists.txt", library("Top", ["Low", "High"]))
        self.write("Runtime/Low/Top/Anchor.cpp", '#include "Runtime/High/High.h"\n')
        status, output = self.check()
        self.assertEqual(status, 0, output)
        self.write("Runtime/Low/Low.h", '#pragma once\n#include "Runtime/Low/Top/Top.h"\n')
        self.write("Runtime/Low/Top/Top.h", "#pragma once\n")
        status, output = self.check()
        self.assertIn("Runtime/Low/Low.h:2: Low includes Runtime/Low/Top/Top.h of Top", output)

    def test_sources_of_other_targets_in_the_folder_are_not_checked(self):
        self.low_and_high()
        self.write("Runtime/Low/main.cpp", '#include "Runtime/High/High.h"\n')
        status, output = self.check()
        self.assertEqual(status, 0, output)

    def test_circle_is_named(self):
        self.low_and_high(low_uses=["Middle"])
        self.write("Runtime/Middle/CMakeLists.txt", library("Middle", ["High"]))
        self.write("Runtime/Middle/Anchor.cpp", "")
        status, output = self.check()
        self.assertEqual(status, 1)
        self.assertIn("the USES form a circle: High -> Low -> Middle -> High", output)
        self.assertIn("every library of that circle's knot: High Low Middle", output)
        self.assertEqual(self.check(circles=False)[0], 0)
        self.write("Runtime/Low/Anchor.cpp", '#include "Runtime/High/High.h"\n')
        status, output = self.check(circles=False)
        self.assertEqual(status, 1)
        self.assertIn("Runtime/Low/Anchor.cpp:1: Low includes Runtime/High/High.h of High", output)

    def test_only_the_core_and_serializer_may_use_each_other(self):
        self.write("Runtime/Core/CMakeLists.txt", library("Core", ["Serialize"]))
        self.write("Runtime/Core/Anchor.cpp", "")
        self.write("Runtime/Serialize/CMakeLists.txt", library("Serialize", ["Core"]))
        self.write("Runtime/Serialize/Anchor.cpp", "")
        status, output = self.check()
        self.assertEqual(status, 0, output)
        self.write("Runtime/Mono/CMakeLists.txt", library("Mono", ["Serialize"]))
        self.write("Runtime/Mono/Anchor.cpp", "")
        self.write("Runtime/Core/CMakeLists.txt", library("Core", ["Serialize", "Mono"]))
        status, output = self.check()
        self.assertEqual(status, 1)
        self.assertIn("the USES form a circle: Core -> Mono -> Serialize -> Core", output)

    def test_unknown_or_own_use_is_refused(self):
        self.low_and_high(low_uses=["Nowhere", "Low"])
        status, output = self.check()
        self.assertEqual(status, 1)
        self.assertIn("Runtime/Low/CMakeLists.txt:2: Low uses Nowhere, which is no object library", output)
        self.assertIn("Runtime/Low/CMakeLists.txt:2: Low uses itself", output)


if __name__ == "__main__":
    unittest.main()
