# Doxygen input filter of README.md: the README's pictures are named by
# their paths from the top of the tree (docs/..., docs/examples/...), which
# Doxygen finds only by file name through IMAGE_PATH and copies beside the
# page. The rest of the page is left as it is.
s,](docs/examples/,](,g
s,](docs/,](,g
