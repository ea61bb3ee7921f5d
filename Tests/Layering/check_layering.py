#!/usr/bin/env python3
"""Keeps the engine's layers: every object library includes only the folders its USES declare,
and the declared USES form no circle.

Each CMakeLists.txt that calls orvex_object_library() owns its folder, less any sub-folder that
another object library owns. A library's files are the sources it lists and every header of its
folder (other sources there belong to executables and anchors). Every #include of those files that
resolves to a file of another library must name a library the USES list declares. Includes that
resolve to no file of the source tree (system and generated headers) are not the layering's
business.

    check_layering.py [--includes-only] [ROOT]

--includes-only leaves out the circle check: it keeps every include declared while the USES
still hold a knot.
"""
import os
import re
import sys

# Object's transfer templates take the serializer's transfer classes, which build on Object.
ALLOWED_PAIRS = [frozenset(("Core", "Serialize"))]

HEADER_SUFFIXES = (".h", ".hpp", ".inl")
SKIPPED_TOP_FOLDERS = {"build", ".git"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
CALL = re.compile(r"\borvex_object_library\s*\(")
KEYWORDS = {"LIBRARY", "SOURCES", "C_SOURCES", "USES", "LINKS"}


class Library:
    def __init__(self, name, folder, uses, sources, cmake_file, line):
        self.name, self.folder, self.uses, self.sources = name, folder, uses, sources
        self.cmake_file, self.line = cmake_file, line


def strip_cmake_comments(text):
    # Line comments only: no object library call holds a bracket comment or a quoted '#'.
    return "\n".join(line.split("#", 1)[0] for line in text.split("\n"))


def read_libraries(root):
    libraries = []
    for folder, subfolders, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        if relative == ".":
            subfolders[:] = [s for s in subfolders if s not in SKIPPED_TOP_FOLDERS]
            relative = ""
        if "CMakeLists.txt" not in files:
            continue
        cmake_file = os.path.join(relative, "CMakeLists.txt")
        with open(os.path.join(root, cmake_file), encoding="utf-8") as f:
            text = strip_cmake_comments(f.read())
        for call in CALL.finditer(text):
            end = text.find(")", call.end())
            if end < 0:
                raise SystemExit(f"{cmake_file}: orvex_object_library( is never closed")
            words = text[call.end():end].split()
            line = text.count("\n", 0, call.start()) + 1
            uses, sources, section = [], set(), None
            for word in words[1:]:
                if word in KEYWORDS:
                    section = word
                elif section == "USES":
                    uses.append(word)
                elif section in ("SOURCES", "C_SOURCES") and not os.path.isabs(word):
                    sources.add(os.path.normpath(os.path.join(relative, word)))
            libraries.append(Library(words[0], relative, uses, sources, cmake_file, line))
    return libraries


def owner_of(path, libraries_by_folder):
    """The library whose folder is the longest prefix of a root-relative path."""
    folder = os.path.dirname(path)
    while True:
        if folder in libraries_by_folder:
            return libraries_by_folder[folder]
        if not folder:
            return None
        folder = os.path.dirname(folder)


def resolve(root, including_file, included):
    """The root-relative file an include names, or None for a file outside the tree."""
    for candidate in (os.path.join(os.path.dirname(including_file), included), included):
        candidate = os.path.normpath(candidate)
        if not candidate.startswith("..") and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def include_faults(root, libraries):
    by_folder = {library.folder: library for library in libraries}
    faults = []
    for library in libraries:
        for folder, subfolders, files in os.walk(os.path.join(root, library.folder)):
            relative = os.path.relpath(folder, root)
            # A sub-folder with a library of its own is checked as that library.
            subfolders[:] = sorted(s for s in subfolders
                                   if os.path.join(relative, s) not in by_folder)
            for name in sorted(files):
                path = os.path.join(relative, name)
                if not name.endswith(HEADER_SUFFIXES) and path not in library.sources:
                    continue
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                    lines = f.readlines()
                for number, text in enumerate(lines, 1):
                    match = INCLUDE.match(text)
                    if not match:
                        continue
                    target = resolve(root, path, match.group(1))
                    if target is None:
                        continue
                    used = owner_of(target, by_folder)
                    if used is None:
                        faults.append(f"{path}:{number}: includes {target}, which no object "
                                      f"library owns")
                    elif used is not library and used.name not in library.uses:
                        faults.append(f"{path}:{number}: {library.name} includes {target} of "
                                      f"{used.name}, which its USES "
                                      f"({library.cmake_file}) do not declare")
    return faults


def use_faults(libraries, circles):
    names = {library.name: library for library in libraries}
    faults = []
    for library in libraries:
        for use in library.uses:
            if use not in names:
                faults.append(f"{library.cmake_file}:{library.line}: {library.name} uses "
                              f"{use}, which is no object library")
            elif use == library.name:
                faults.append(f"{library.cmake_file}:{library.line}: {library.name} uses "
                              f"itself")
    graph = {library.name: [u for u in library.uses if u in names and u != library.name]
             for library in libraries}
    for component in strongly_connected(graph) if circles else []:
        if len(component) > 1 and frozenset(component) not in ALLOWED_PAIRS:
            circle = " -> ".join(circle_in(graph, component))
            faults.append(f"the USES form a circle: {circle}")
            if len(component) > 2:
                faults.append(f"  every library of that circle's knot: {' '.join(component)}")
    return faults


def strongly_connected(graph):
    """Tarjan's components, iteratively, in a stable order."""
    index, low, on_stack, stack, components = {}, {}, set(), [], []
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(graph[start]))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, edges = work[-1]
            for nxt in edges:
                if nxt not in index:
                    index[nxt] = low[nxt] = len(index)
                    stack.append(nxt)
                    on_stack.add(nxt)
                    work.append((nxt, iter(graph[nxt])))
                    break
                if nxt in on_stack:
                    low[node] = min(low[node], index[nxt])
            else:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[node])
                if low[node] == index[node]:
                    component = []
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        component.append(member)
                        if member == node:
                            break
                    components.append(sorted(component))
    return components


def circle_in(graph, component):
    """A shortest circle inside a component that is not an allowed pair."""
    members = set(component)
    best = None
    for source in component:
        for target in graph[source]:
            if target not in members:
                continue
            path = shortest_path(graph, members, target, source)
            circle = [source] + path
            if frozenset(circle) in ALLOWED_PAIRS:
                continue
            if best is None or len(circle) < len(best):
                best = circle
    return best


def shortest_path(graph, members, start, goal):
    previous, frontier = {start: None}, [start]
    while frontier:
        following = []
        for node in frontier:
            if node == goal:
                path = []
                while node is not None:
                    path.append(node)
                    node = previous[node]
                return path[::-1]
            for nxt in graph[node]:
                if nxt in members and nxt not in previous:
                    previous[nxt] = node
                    following.append(nxt)
        frontier = following
    return []


def main_for(root, circles=True):
    libraries = read_libraries(root)
    if not libraries:
        print(f"layering: no object library found under {root}")
        return 1
    faults = use_faults(libraries, circles) + include_faults(root, libraries)
    for fault in faults:
        print(fault)
    if faults:
        print(f"layering: {len(faults)} fault(s) in {len(libraries)} object libraries")
        return 1
    print(f"layering: {len(libraries)} object libraries keep their declared USES")
    return 0


def main():
    arguments = sys.argv[1:]
    circles = "--includes-only" not in arguments
    arguments = [a for a in arguments if a != "--includes-only"]
    root = arguments[0] if arguments else os.path.join(os.path.dirname(__file__), "..", "..")
    return main_for(os.path.abspath(root), circles)


if __name__ == "__main__":
    sys.exit(main())
