# make run: build the game alone and start it; make test: build the game and its tests and run
# every test; make translations: bring translations/*.ts up to date with the texts in the
# sources (lupdate); these install only the build list of packages.txt. make deb: build the
# Debian package into build-deb/ (tools/build-deb), installing the deb list too.
# JOBS=N builds with N compilers at once (as many as the machine has cores, and two more, by
# default): JOBS=1 for a machine that has little memory or is busy.
BUILD := build
PRESET := default
JOBS :=
PARALLEL := $(if $(JOBS),--parallel $(JOBS))

.PHONY: all deps build game run test translations deb clean

all: build

deps:
	@tools/install-deps build

$(BUILD)/build.ninja: | deps
	@cmake --preset $(PRESET) >/dev/null

build: deps $(BUILD)/build.ninja
	@cmake --build $(BUILD) $(PARALLEL)

game: deps $(BUILD)/build.ninja
	@cmake --build $(BUILD) $(PARALLEL) --target kranvik

run: game
	$(BUILD)/kranvik

test: build
	@cd $(BUILD) && ctest --output-on-failure

translations: deps $(BUILD)/build.ninja
	@cmake --build $(BUILD) $(PARALLEL) --target update_translations

deb:
	@tools/build-deb

clean:
	rm -rf $(BUILD)
