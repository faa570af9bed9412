# Shortcuts for the scripts in scripts/, which do the work (and the set-up) themselves.
.PHONY: build demo docs test clean

build:
	scripts/build

# Builds the demo game and plays it in a window.
demo:
	scripts/demo

# Regenerates the class reference of docs/format.md from the registry.
docs: build
	scripts/update-class-reference build

# Builds and runs every test, then again under address and undefined sanitizers.
test:
	scripts/test

clean:
	rm -rf build build-sanitize build-clang-sanitize
