# The README's two commands: `make play` and `make test`. `make ci` is what CI runs: the formatting
# check, the sanitizer build with every test, the clang build with every test and the install check,
# and the fuzz targets for a bounded time. `make bench` runs the benchmarks.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# Seconds each fuzz target runs in `make fuzz` (they run side by side).
FUZZ_SECONDS ?= 50

CLANG_CONFIG = CC=clang CXX=clang++ cmake -S . -G Ninja -DAQ_WERROR=ON $(CMAKE_FLAGS)
say = @echo "== $(1)"

.PHONY: play test bench gallery screenshots ci clang fuzz format-check install-check deps deps-clang \
	build-release build-asan build-clang build-fuzz clean

deps:
	$(call say,checking the packages the build needs)
	@scripts/install-deps

deps-clang:
	$(call say,checking the packages the clang build needs)
	@scripts/install-deps clang

build-release: deps
	$(call say,configuring the optimised build in build/release)
	@cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null

build-asan: deps
	$(call say,configuring the sanitizer build in build/asan)
	@cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DAQ_SANITIZE=ON -DAQ_WERROR=ON $(CMAKE_FLAGS) >/dev/null
	$(call say,building everything with sanitizers (the first build takes a few minutes))
	@cmake --build build/asan -j $(JOBS)

play: build-release
	$(call say,building the game and its data pack (the first build takes a minute or two))
	@cmake --build build/release -j $(JOBS) --target aquarium
	$(call say,starting build/release/app/aquarium $(ARGS))
	@./build/release/app/aquarium $(ARGS)

test: build-asan
	$(call say,running every test)
	cd build/asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS) --timeout 600

gallery: build-release
	$(call say,drawing the contact sheets into build/release/gallery)
	@cmake --build build/release --target gallery

# The README's screenshots, taken by the headless game.
screenshots: build-release
	$(call say,taking the screenshots into docs/screenshots)
	@python3 scripts/screenshots.py build/release/app/aquarium docs/screenshots

bench: build-release
	$(call say,building the benchmarks)
	@cmake --build build/release -j $(JOBS)
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# Clang, optimised, warnings as errors; every test, then the installed program from a temporary prefix.
build-clang: deps-clang
	$(call say,configuring the clang build in build/clang)
	@$(CLANG_CONFIG) -B build/clang -DCMAKE_BUILD_TYPE=Release >/dev/null
	$(call say,building everything with clang)
	@cmake --build build/clang -j $(JOBS)

clang: build-clang
	$(call say,running every test of the clang build)
	cd build/clang && ctest --output-on-failure -j $(JOBS) --timeout 600
	@$(MAKE) --no-print-directory install-check

install-check:
	$(call say,installing the clang build and running the installed program)
	@scripts/install-check build/clang

# The fuzz targets (libFuzzer with address and undefined-behaviour sanitizers), each from its corpus.
build-fuzz: deps-clang
	$(call say,configuring the fuzz targets in build/fuzz)
	@$(CLANG_CONFIG) -B build/fuzz -DCMAKE_BUILD_TYPE= "-DCMAKE_CXX_FLAGS=-O1 -gline-tables-only" \
		-DAQ_FUZZ=ON -DAQ_TESTS=OFF -DAQ_BENCH=OFF >/dev/null
	$(call say,building the fuzz targets)
	@cmake --build build/fuzz -j $(JOBS) --target fuzz_targets

fuzz: build-fuzz
	$(call say,running each fuzz target for $(FUZZ_SECONDS) s)
	@scripts/run-fuzz build/fuzz/fuzz fuzz/corpus $(FUZZ_SECONDS)

format-check: deps-clang
	$(call say,checking the formatting of every C++ file)
	@git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
	@echo "format-check: every C++ file is formatted"

ci: format-check
	@$(MAKE) --no-print-directory test
	@$(MAKE) --no-print-directory clang
	@$(MAKE) --no-print-directory fuzz

clean:
	rm -rf build
