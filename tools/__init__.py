"""The project's own tools, one package run from the repository's root:

    python3 -m tools.make_content     # the game's art, sound and tools/README.md
    python3 -m tools.serve_web DIR    # the built web page, on 127.0.0.1

Each module's docstring says what it makes and how to call it (`--help` lists its options).
"""
