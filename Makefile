# Two commands do all set-up on a fresh Debian 12 machine: `make run` and `make test`.
# Both install the Debian packages below when any is missing (as root, or through sudo).

PACKAGES := cmake g++ ninja-build pkg-config make clang-format \
  libsdl2-dev libopenal-dev libfreetype-dev libharfbuzz-dev libfribidi-dev libfontconfig-dev \
  libglm-dev libepoxy-dev libturbojpeg0-dev libpng-dev libpugixml-dev libcurl4-openssl-dev libsqlite3-dev \
  nlohmann-json3-dev googletest libgtest-dev libgmock-dev libbenchmark-dev \
  libgl1-mesa-dri libegl-mesa0 fonts-dejavu-core fonts-noto-core fonts-noto-cjk xvfb xauth xdotool \
  dpkg-dev desktop-file-utils appstream file groff-base \
  libboost-dev libpq-dev postgresql-15 libzstd-dev

# The browser build's own tools (make web), kept apart so the desktop set-up does not grow.
WEB_PACKAGES := emscripten nodejs tcl xz-utils bzip2 chromium-headless-shell python3 fonttools

PRESET ?= release
TEST_PRESET ?= ci
JOBS ?= $(shell nproc)
ARGS ?=
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps build run server test test-asan bench format format-check clean install package web web-deps run-web test-web

# The game's score and missions server address (the build's default) and its data folder.
SERVER_HOST ?= 127.0.0.1
SERVER_PORT ?= 8631
GAME_DATA ?= $${XDG_DATA_HOME:-$$HOME/.local/share}/zandeck
SERVER_ARGS ?=

deps:
	@missing=$$(dpkg-query -W -f='$${Status} $${Package}\n' $(PACKAGES) 2>/dev/null | \
	  awk '$$3=="installed"{print $$4}' | sort > /tmp/zd-have.$$$$; \
	  for p in $(PACKAGES); do grep -qx "$$p" /tmp/zd-have.$$$$ || echo $$p; done; rm -f /tmp/zd-have.$$$$); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

web-deps:
	@missing=$$(for p in $(WEB_PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | \
	  grep -q '^install ok installed$$' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

# The game for the browser in build/web/ (index.html, .js, .wasm, .data); its C libraries are
# built for wasm from Debian's source packages into build/web-deps/ on the first run.
web: web-deps
	cmake/web/build-deps.sh build/web-deps
	NODE_PATH=/usr/share/nodejs cmake --preset web >/dev/null
	NODE_PATH=/usr/share/nodejs cmake --build --preset web -j $(JOBS)

# The page on loopback, served by zandeck-server with the scores and missions beside it.
run-web: web build
	mkdir -p "$(GAME_DATA)"
	@echo "open http://$(SERVER_HOST):$(SERVER_PORT)/play/ (the game; /play/?sim&--seed&7&--autopilot runs the simulation)"
	./build/$(PRESET)/server/zandeck-server --listen $(SERVER_HOST):$(SERVER_PORT) --data-dir "$(GAME_DATA)" \
	  --web-dir build/web $(SERVER_ARGS)

# The page in headless Chromium against a real zandeck-server (tests/web/check-web.sh); apart
# from make test, which needs neither emscripten nor a browser.
test-web: web
	cmake --preset $(TEST_PRESET) >/dev/null
	cmake --build --preset $(TEST_PRESET) --target zandeck-server zandeck -j $(JOBS)
	tests/web/check-web.sh build/$(TEST_PRESET)/server/zandeck-server build/web build/$(TEST_PRESET)/app/zandeck

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

# Only what the game needs (the game and its server; no tests, no benchmarks). Starts a
# zandeck-server on the SQLite default in the game's data folder when nothing answers at the
# game's server address, and stops it when the game ends.
run: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS) --target zandeck zandeck-server
	@server=; \
	if ! bash -c 'exec 3<>/dev/tcp/$(SERVER_HOST)/$(SERVER_PORT)' 2>/dev/null; then \
	  mkdir -p "$(GAME_DATA)"; \
	  ./build/$(PRESET)/server/zandeck-server --listen $(SERVER_HOST):$(SERVER_PORT) --data-dir "$(GAME_DATA)" \
	    >>"$(GAME_DATA)/server.log" 2>&1 & server=$$!; \
	  echo "zandeck-server started (log: $(GAME_DATA)/server.log)"; \
	fi; \
	./build/$(PRESET)/app/zandeck $(ARGS); status=$$?; \
	if [ -n "$$server" ]; then kill -TERM $$server 2>/dev/null; wait $$server; fi; \
	exit $$status

server: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS) --target zandeck-server
	mkdir -p "$(GAME_DATA)"
	./build/$(PRESET)/server/zandeck-server --listen $(SERVER_HOST):$(SERVER_PORT) --data-dir "$(GAME_DATA)" $(SERVER_ARGS)

test: deps format-check
	cmake --preset $(TEST_PRESET) >/dev/null
	cmake --build --preset $(TEST_PRESET) -j $(JOBS)
	ctest --preset $(TEST_PRESET) -j $(JOBS)
	cmake --preset ci-asan >/dev/null
	cmake --build --preset ci-asan -j $(JOBS)
	ctest --preset ci-asan -j $(JOBS)

bench: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

# The tracked sources, whichever folders exist.
SOURCES = git ls-files -- '*.h' '*.cpp'

format: deps
	$(SOURCES) | xargs -r clang-format -i

format-check: deps
	$(SOURCES) | xargs -r clang-format --dry-run -Werror

# Installs the release build under PREFIX (/usr/local by default): bin/, share/zandeck/, the
# desktop entry, icons, AppStream file and man pages.
PREFIX ?= /usr/local
install: build
	cmake --install build/$(PRESET) --prefix $(PREFIX)

# Debian packages of the release build (zandeck, and zandeck-server when it is built) in build/packages/.
package: build
	cpack --config build/$(PRESET)/CPackConfig.cmake -B build/packages
	@ls -1 build/packages/*.deb

clean:
	rm -rf build
