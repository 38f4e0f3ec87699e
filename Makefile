# make run: build and start the game; make test: build and run every test; make translations:
# bring translations/*.ts up to date with the texts in the sources (lupdate); these install
# only the build list of packages.txt. make deb: build the Debian package into build-deb/
# (tools/build-deb), installing the deb list too.
BUILD := build
PRESET := default

.PHONY: all deps build run test translations deb clean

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

deb:
	@tools/build-deb

clean:
	rm -rf $(BUILD)
