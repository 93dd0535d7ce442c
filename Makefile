# The front door. The build itself is CMake's: see CMakePresets.json.
.PHONY: build run test fuzz bench lint format clean
.NOTPARALLEL:

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600

# $(call compile,PRESET)
compile = cmake --preset $(1) --log-level=WARNING >/dev/null && cmake --build --preset $(1) --parallel $(JOBS)

build:
	@scripts/install-packages $@
	@$(call compile,release)

run: build
	build/panel examples/pick_and_place.panel

# The optimised build is tested too: it is the one that ships.
test: build
	@scripts/install-packages $@
	@$(call compile,sanitize)
	ctest --preset sanitize --parallel $(JOBS)
	ctest --preset release --parallel $(JOBS)

fuzz:
	@scripts/install-packages $@
	@$(call compile,fuzz)
	scripts/fuzz build/fuzz $(FUZZ_SECONDS)

bench:
	@scripts/install-packages $@
	@$(call compile,bench)
	build/bench/bench/benchmarks

lint:
	@scripts/install-packages $@
	@cmake --preset lint --log-level=WARNING >/dev/null
	scripts/lint $(JOBS)

format:
	@scripts/install-packages $@
	scripts/sources | xargs clang-format-16 -i

clean:
	rm -rf build
