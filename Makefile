# make run: build and start the game; make test: build and run every test. Both install
# only the build list of packages.txt.
BUILD := build
PRESET := default

.PHONY: all deps build run test clean

all: build

deps:
	@tools/install-deps build

$(BUILD)/build.ninja: | deps
	@cmake --preset $(PRESET) >/dev/null

build: deps $(BUILD)/build.ninja
	@cmake --build $(BUILD)

run: build
	$(BUILD)/kranvik

test: build
	@cd $(BUILD) && ctest --output-on-failure

clean:
	rm -rf $(BUILD)
