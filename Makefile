# Two commands: `make run` builds an optimised program folder and starts the workbench;
# `make test` builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test through CTest. Both first install the Debian packages that are missing.

PACKAGES := g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev qt6-qpa-plugins
JOBS ?= $(shell nproc)

RUN_DIR   := build
TEST_DIR  := build/sanitize
BENCH_DIR := build/bench

.PHONY: run test bench deps build clean

deps:
	@tools/install-deps.sh $(PACKAGES)

build: deps
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJ9_BUILD_TESTS=OFF
	cmake --build $(RUN_DIR) -j $(JOBS)

run: build
	"$(RUN_DIR)/bin/FabriumWorkbenchJ9"

test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DJ9_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DJ9_BUILD_TESTS=OFF -DJ9_BUILD_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $(BENCH_DIR)/bench/*_bench; do [ -x "$$b" ] && "$$b" || true; done

clean:
	rm -rf build
