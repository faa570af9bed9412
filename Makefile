# Thin entry points; the build itself is CMake.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build demo docs test test-sanitize clean

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	cmake --build $(BUILD) -j $(JOBS)

# Builds the demo game and plays it in a window.
demo: build
	scripts/play-demo $(BUILD)

# Regenerates the class reference of docs/format.md from the registry.
docs: build
	scripts/update-class-reference $(BUILD)

# Builds and runs every test, then again under address and undefined sanitizers.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-sanitize

test-sanitize: deps
	cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUOR_SANITIZE=ON -DQUOR_BENCH=OFF > /dev/null
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize
