# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all setup configure build run test bench clean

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

clean:
	rm -rf $(BUILD_DIR) build-bench
