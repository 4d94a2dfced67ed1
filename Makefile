# The README's two commands: `make play` and `make test`. `make bench` runs the benchmarks.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: play test bench deps build-release build-asan clean

deps:
	@scripts/install-deps

build-release: deps
	@cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null
	@cmake --build build/release -j $(JOBS)

build-asan: deps
	@cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DAQ_SANITIZE=ON -DAQ_WERROR=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build build/asan -j $(JOBS)

play: build-release
	./build/release/app/aquarium $(ARGS)

test: build-asan
	cd build/asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build-release
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build
