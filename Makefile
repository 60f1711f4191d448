# Two commands: `make run` builds an optimised program folder and starts the workbench;
# `make test` builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test through CTest, then the threads around the loader lock under ThreadSanitizer.
# Both first install the Debian packages that are missing.
# `make install` builds the program folder as `make run` does and installs it with the desktop's
# entry, the project file type and the icon under PREFIX (default /usr/local; DESTDIR is obeyed).
# `make fuzz` builds the fuzz targets of fuzz/ with clang's libFuzzer and runs each for
# FUZZ_SECONDS (by default a share of FUZZ_BUDGET seconds for the whole run), FUZZ_PARALLEL at
# a time, then prints a table of what they found.

PACKAGES := g++ cmake ninja-build pkg-config python3 libgtest-dev libgmock-dev qt6-base-dev qt6-qpa-plugins \
            fonts-liberation2 poppler-utils ccache desktop-file-utils shared-mime-info
# Only the benchmarks and the fuzzing need these, so that `make test` installs no more than it uses.
BENCH_PACKAGES := libbenchmark-dev
FUZZ_PACKAGES  := clang-14 libclang-rt-14-dev
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# Compiler cache, when installed (it is in PACKAGES; a first build on a fresh machine runs without
# it). Not under CI: a clean clone on a fresh machine only fills the cache, and its disk is small.
LAUNCHER := $(if $(CI),,$(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache))

# The test builds keep line tables only and pack their relative relocations: with the
# sanitizers every object carries much data of theirs, and a fresh CI machine has little disk.
LEAN_FLAGS := -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
              $(foreach kind,EXE SHARED MODULE,-DCMAKE_$(kind)_LINKER_FLAGS=-Wl,-z,pack-relative-relocs)

RUN_DIR   := build
TEST_DIR  := build/sanitize
TSAN_DIR  := build/tsan
BENCH_DIR := build/bench
FUZZ_DIR  := build/fuzz

# The threads around the loader lock, the progress relay and the compile handshake also run under
# ThreadSanitizer, in a build of their own (it cannot share a process with AddressSanitizer).
TSAN_TESTS  := dll_polling_tests ihm_doc_dialog_logic_tests ihm_dialogs_logic_tests
TSAN_FILTER := ^(DllPollingPattern\.|TransferProgressTest\.Race|CompileWaitTest\.)

FUZZ_SECONDS  ?= auto
FUZZ_BUDGET   ?= 720
FUZZ_PARALLEL ?= 2

.PHONY: run install test bench fuzz deps build clean

deps:
	@tools/install-deps.sh $(PACKAGES)

build: deps
	cmake -S . -B $(RUN_DIR) -G Ninja $(LAUNCHER) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJ9_BUILD_TESTS=OFF
	cmake --build $(RUN_DIR) -j $(JOBS)

run: build
	"$(RUN_DIR)/bin/FabriumWorkbenchJ9"

install: build
	cmake --install $(RUN_DIR) --prefix "$(PREFIX)"

test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja $(LAUNCHER) $(LEAN_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DJ9_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(TSAN_DIR) -G Ninja $(LAUNCHER) $(LEAN_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DJ9_TSAN=ON
	cmake --build $(TSAN_DIR) -j $(JOBS) --target $(TSAN_TESTS)
	cd $(TSAN_DIR) && ctest --output-on-failure --no-tests=error -R '$(TSAN_FILTER)'

bench: deps
	@tools/install-deps.sh $(BENCH_PACKAGES)
	cmake -S . -B $(BENCH_DIR) -G Ninja $(LAUNCHER) -DCMAKE_BUILD_TYPE=Release -DJ9_BUILD_TESTS=OFF -DJ9_BUILD_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@failed=; for b in $(BENCH_DIR)/bench/*_bench; do \
	    echo "== $$(basename $$b)"; "$$b" || failed="$$failed $$(basename $$b)"; \
	done; if [ -n "$$failed" ]; then echo "benchmarks that failed:$$failed"; exit 1; fi

fuzz: deps
	@tools/install-deps.sh $(FUZZ_PACKAGES)
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJ9_BUILD_TESTS=OFF -DJ9_FUZZ=ON \
	    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target j9_fuzz_targets
	fuzz/run_fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_PARALLEL) $(FUZZ_BUDGET)

clean:
	rm -rf build
