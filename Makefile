# Orvalis: the two everyday commands are `make demo` and `make test`; both
# install what they need on Debian 12 first (scripts/setup-deps, which does
# nothing on an equipped machine). Builds go to build/<preset>/.
#
#   make demo        build the linux preset and open the demo on the desktop;
#                    without one (or with ORVX_DISPLAY=headless) run its
#                    scripted session (screenshots in build/;
#                    ORVX_SCREENSHOT_DIR=docs refreshes the README's)
#   make demo-wine   the same session with the Windows build under Wine
#   make test        the layout and the names checked, every preset built
#                    (warnings as errors), every test preset run, fuzzing,
#                    the installed package checked (scripts/test-all)
#   make demo-size   the size of the shipped i686 demo (scripts/demo-size)
#   make bench       benchmarks on our layer and under Wine, side by side
#   make parity      the same scenes on our layer and under Wine compared
#                    window by window (scripts/parity; build/parity/table.md)
#   make fuzz        only the fuzz targets (FUZZ_SECONDS in all, default 60)
#   make format      format every C/C++ file with .clang-format (scripts/format;
#                    scripts/format --check lists the unformatted ones)
#   make tidy        the naming rules of CONTRIBUTING.md checked by clang-tidy
#                    (.clang-tidy; scripts/tidy [--fix] [folder ...])
#   make examples    build the linux preset's examples and run each one's
#                    session (screenshots in build/examples/;
#                    EXAMPLES_SCREENSHOT_DIR=docs/examples refreshes the README's)
#   make docs        the reference from the header comments (Doxygen):
#                    build/docs/html/index.html
#   make install     build and install only the package (PREFIX, default
#                    /usr/local)
#   make clean       remove the preset build trees

PRESETS      := linux linux-asan mingw-i686 mingw-x86_64 fuzz
DEMO_SCRIPT  ?= $(CURDIR)/scripts/demo.orvs
ORVX_SCREENSHOT_DIR ?= $(CURDIR)/build
FUZZ_SECONDS ?= 60
PREFIX       ?= /usr/local

.PHONY: all deps demo demo-wine demo-size examples docs test bench parity fuzz format tidy install clean

all: demo

deps:
	@scripts/setup-deps

# On a desktop (DISPLAY or WAYLAND_DISPLAY set, ORVX_DISPLAY not headless)
# the demo opens there and waits for the person; should that desktop not
# answer, the program says so and runs the session headless
# (ORVX_SCRIPT_IF_HEADLESS). Headless, it follows the
# script ORVX_SCRIPT names, printing each step; the process ends with the
# status the script expects. It runs in a working directory of its own that
# holds the "paste.bmp" its click loads (the project's picture,
# resources/paste.bmp).
demo: deps
	cmake --preset linux
	cmake --build --preset linux --target orvalis_demo
	mkdir -p $(ORVX_SCREENSHOT_DIR) build/demo-linux
	cp resources/paste.bmp build/demo-linux/paste.bmp
	@cd build/demo-linux && \
	if [ "$${ORVX_DISPLAY:-}" != headless ] && [ -n "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
	  echo "demo: on the desktop ($${ORVX_DISPLAY:-windows}); ORVX_DISPLAY=headless runs the scripted session"; \
	  ORVX_SCRIPT_IF_HEADLESS=$(DEMO_SCRIPT) ORVX_SCREENSHOT_DIR=$(abspath $(ORVX_SCREENSHOT_DIR)) ../linux/app/orvalis_demo; \
	else \
	  ORVX_DISPLAY=headless ORVX_SCRIPT=$(DEMO_SCRIPT) ORVX_SCREENSHOT_DIR=$(abspath $(ORVX_SCREENSHOT_DIR)) ../linux/app/orvalis_demo; \
	fi

demo-wine: deps
	cmake --preset mingw-i686
	cmake --build --preset mingw-i686 --target orvalis_demo
	mkdir -p build/demo-wine
	cp resources/paste.bmp build/demo-wine/paste.bmp
	cd build/demo-wine && ORVX_SCRIPT=$(DEMO_SCRIPT) $(CURDIR)/scripts/wine-run ../mingw-i686/app/orvalis_demo.exe

demo-size: deps
	@scripts/demo-size

# Every examples/<name>.cpp with its session examples/<name>.orvs, run from
# examples/ (the strings example reads fruits.txt there).
EXAMPLES_SCREENSHOT_DIR ?= $(CURDIR)/build/examples
examples: deps
	cmake --preset linux
	cmake --build --preset linux --target examples
	mkdir -p $(EXAMPLES_SCREENSHOT_DIR)
	cd examples && for s in *.orvs; do \
	  n=$${s%.orvs}; echo "== $$n"; \
	  ORVX_SCRIPT=$$s ORVX_SCREENSHOT_DIR=$(abspath $(EXAMPLES_SCREENSHOT_DIR)) ../build/linux/examples/$$n || exit 1; \
	done

# Warnings (names without a comment among them) are in build/docs/warnings.log.
docs: deps
	mkdir -p build/docs
	doxygen docs/Doxyfile
	@echo "reference: build/docs/html/index.html ($$(grep -c . build/docs/warnings.log) warnings in build/docs/warnings.log)"

test:
	@ORVX_FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/test-all

bench:
	@scripts/bench $(BENCH_ARGS)

parity: deps
	@scripts/parity

fuzz: deps
	@scripts/run-fuzz $(FUZZ_SECONDS)

format:
	@scripts/format

tidy: deps
	@scripts/tidy

# Only what is installed is built (the target orvalis_package).
install: deps
	cmake --preset linux
	cmake --build --preset linux --target orvalis_package
	cmake --install build/linux --prefix $(PREFIX)

clean:
	rm -rf $(addprefix build/,$(PRESETS)) build/bench-results build/demo-linux build/demo-wine build/demo-size build/examples build/docs
