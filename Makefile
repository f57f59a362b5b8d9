# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all setup configure build run test bench sanitize clean

all: build

setup:
	bash scripts/setup.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja

configure: $(BUILD_DIR)/build.ninja

build: setup configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/src/app/velmaro $(ARGS)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Benchmarks are built optimised in a directory of their own; each layer folder of bench/
# builds bench_<layer> in build-bench/bench/<layer>/, and every one of them runs.
bench: setup
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMARO_BUILD_BENCH=ON -DVELMARO_BUILD_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	@n=0; for b in build-bench/bench/*/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then n=$$((n + 1)); "$$b" || exit 1; fi; \
	done; [ $$n -gt 0 ] || { echo "make bench: no benchmark was built" >&2; exit 1; }

# The test suite under AddressSanitizer and UndefinedBehaviorSanitizer, built in a directory of
# its own (not part of `make test`); every test stops at the first report. Leaks inside system
# libraries are suppressed by scripts/lsan.supp.
sanitize: setup
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMARO_SANITIZE=ON -DVELMARO_BUILD_BENCH=OFF
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) build-bench build-asan
