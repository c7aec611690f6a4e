# The front door: `make run` plays, `make test` checks everything.

JOBS ?= $(shell nproc)
SOAK_FRAMES ?= 10000000
FUZZ_SECONDS ?= 600
FUZZ_JOBS ?= 2
SOURCES = $(shell find src tests tools -name '*.h' -o -name '*.cpp')

.PHONY: all run test soak fuzz bench screenshots release sanitize packages format check-format tidy clean

all: release

run: release
	build/release/quillory

test: check-format release sanitize
	ctest --preset release --parallel $(JOBS)
	ctest --preset sanitize --parallel $(JOBS)

soak: sanitize
	JOBS=$(JOBS) tools/soak build/sanitize/quillory-replay $(SOAK_FRAMES)

# Each fuzzer from the real bundle, saves and plays, for FUZZ_SECONDS, FUZZ_JOBS at a time.
fuzz: release
	@test -f build/fuzz/build.ninja || cmake --preset fuzz
	cmake --build --preset fuzz --parallel $(JOBS)
	ln -sfn ../release/bundle build/fuzz/bundle
	build/fuzz/fuzz_seeds build/release/bundle tests/plays build/fuzz/seeds
	tools/fuzz build/fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

bench: release
	@tools/bench build/release/quillory-replay build/release/launch_cost

screenshots: release
	tools/screenshots build/release/quillory-replay

release sanitize: packages
	@test -f build/$@/build.ninja || cmake --preset $@
	cmake --build --preset $@ --parallel $(JOBS)

packages:
	@tools/install-packages

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

tidy: release
	run-clang-tidy -quiet -p build/release -j $(JOBS) '/(src|tools)/'

clean:
	rm -rf build
