# Set-up, build, tests and benchmarks on a fresh Debian machine.
#   make run    install what is missing, build the programs, open the calendar
#   make test   install what is missing, build, run every test (plain and sanitized), headless,
#               and the tests of what runs on several threads under ThreadSanitizer
#   make bench  install what is missing, build optimised, run the benchmarks
#   make fuzz   build the fuzz targets with clang and libFuzzer and run each for FUZZ_SECONDS
#   make golden record the programs' outputs in tests/golden/data anew, for a change meant
#               to alter them; review the diff (git diff shows the texts) before committing
#   make install    build and install under PREFIX (/usr/local), DESTDIR honoured
#   make uninstall  remove what make install installed under the same PREFIX and DESTDIR
#   make icons  render the PNG icons of data/icons from their SVG

PACKAGES := cmake make g++ pkgconf libgtest-dev libbenchmark-dev \
            qt6-base-dev libgl-dev fonts-dejavu-core fonts-arphic-uming fonts-wqy-microhei \
            liblzma-dev xz-utils nlohmann-json3-dev libical-dev tzdata libopencc-dev locales \
            desktop-file-utils appstream gettext libboost-locale-dev qt6-translations-l10n \
            groff-base man-db \
            python3-dev python3-pybind11 python3-numpy python3-pandas python3-dask python3-distributed \
            python3-pytest
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)
BUILD := build
ASAN_BUILD := build-asan
TSAN_BUILD := build-tsan
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test test-plain test-sanitize test-threads bench golden fuzz clean install install-built uninstall icons symbols

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	fi

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# make run builds what the calendar needs to run and nothing else (the target "programs": the two
# programs, the engine they link and the message catalogues they read). make test and make bench
# build the rest in the same folder, so nothing built here is built again there.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target programs
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -x $(BUILD)/src/app/nongli-gui ]; then \
	  $(BUILD)/src/app/nongli-gui; \
	else \
	  if [ -x $(BUILD)/src/cli/nongli ]; then $(BUILD)/src/cli/nongli; fi; \
	  echo "No display here: the window opens with 'make run' (or $(BUILD)/src/app/nongli-gui) on a desktop."; \
	fi

test: test-plain test-sanitize test-threads

test-plain: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DNONGLI_SANITIZE=ON -DNONGLI_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# What runs on several threads: the shared year-table store, convert -, which computes the
# year tables of a batch on a helper thread while it writes, and a holiday calendar's statutory
# years, computed on first use by whichever thread asks.
THREAD_TARGETS := nongli lunar-lunar_calendar_test cli-nongli_test cli-hostile_input_test golden-outputs_test holidays-tests
THREAD_TESTS := ^(LunarCalendar\.|ConvertCommand\.|NonBlocking\.|LongLines\.|Recorded\.Convert|SharedHolidays\.)

test-threads: deps
	cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNONGLI_SANITIZE_THREADS=ON -DNONGLI_GUI=OFF \
	  -DNONGLI_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target $(THREAD_TARGETS)
	cd $(TSAN_BUILD) && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j $(JOBS) -R '$(THREAD_TESTS)'

PREFIX ?= /usr/local
DESTDIR ?=

install: build
	@$(MAKE) --no-print-directory install-built

# Installs what is built in $(BUILD) without building it, with sudo only where the folder to
# write in is not the user's. Each DESTDIR and PREFIX keeps its own list of what was installed
# and which folders were made, in its own tree, for make uninstall with the same PREFIX.
install-built:
	@DESTDIR="$(DESTDIR)" SUDO="$(SUDO)" sh tools/install.sh install "$(BUILD)" "$(PREFIX)"

uninstall:
	@DESTDIR="$(DESTDIR)" SUDO="$(SUDO)" sh tools/install.sh uninstall "$(PREFIX)"

ICON_SIZES := 16 32 48 64 128 256

# rsvg-convert is needed for this target alone.
icons:
	@$(MAKE) --no-print-directory deps PACKAGES="librsvg2-bin"
	@set -e; for n in $(ICON_SIZES); do \
	  mkdir -p data/icons/hicolor/$${n}x$${n}/apps; \
	  rsvg-convert -w $$n -h $$n data/icons/nongli-gui.svg -o data/icons/hicolor/$${n}x$${n}/apps/nongli-gui.png; \
	done

bench: build
	@set -e; for b in $$(find $(BUILD)/bench -type f -name 'bench_*' -perm -u+x | sort); do \
	  echo "== $$b"; $$b; \
	done
	@echo "== bench/python/bench_columns.py"
	@PYTHONPATH=$(BUILD)/python /usr/bin/python3 bench/python/bench_columns.py

FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := dates arguments convert_stream lunar_dates ics_text holiday_file api

# clang and its runtimes are needed for this target alone.
fuzz: deps
	@$(MAKE) --no-print-directory deps PACKAGES="clang libclang-rt-14-dev"
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DNONGLI_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@mkdir -p $(FUZZ_BUILD)/crashes
	@set -e; for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
	  echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
	  $(FUZZ_BUILD)/tests/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/crashes/$$t- $(FUZZ_BUILD)/corpus/$$t tests/fuzz/corpus/$$t; \
	done

golden: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen NONGLI_GOLDEN_UPDATE=1 \
	  ctest -R '^(Recorded\.|Windows/WindowPicture\.)' --output-on-failure -j $(JOBS)
	@git config diff.xz.textconv 'xz -dc'
	@git status --short -- tests/golden/data

# Records what libnongli.so exports as the ABI (src/lib/libnongli.symbols), after a change the
# test Library.ExportsWhatTheSymbolsFileLists has shown to be meant.
symbols: build
	tests/library/exported_symbols.sh $(BUILD)/src/lib/libnongli.so > src/lib/libnongli.symbols
	@git diff --stat -- src/lib/libnongli.symbols

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
