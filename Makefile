# make run: build and start the game; make test: build and run every test; make translations:
# bring translations/*.ts up to date with the texts in the sources (lupdate). All install
# only the build list of packages.txt.
BUILD := build
PRESET := default

.PHONY: all deps build run test translations clean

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

translations: deps $(BUILD)/build.ninja
	@cmake --build $(BUILD) --target update_translations

clean:
	rm -rf $(BUILD)
