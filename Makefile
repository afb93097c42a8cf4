# Two commands do all set-up on a fresh Debian 12 machine: `make run` and `make test`.
# Both install the Debian packages below when any is missing (as root, or through sudo).

PACKAGES := cmake g++ ninja-build pkg-config make clang-format \
  libsdl2-dev libopenal-dev libfreetype-dev libharfbuzz-dev libfribidi-dev libfontconfig-dev \
  libglm-dev libepoxy-dev libturbojpeg0-dev libpng-dev libpugixml-dev libcurl4-openssl-dev libsqlite3-dev \
  nlohmann-json3-dev googletest libgtest-dev libgmock-dev libbenchmark-dev \
  libgl1-mesa-dri libegl-mesa0 fonts-dejavu-core fonts-noto-core fonts-noto-cjk xvfb xauth

PRESET ?= release
TEST_PRESET ?= ci
JOBS ?= $(shell nproc)
ARGS ?=
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps build run test test-asan bench format format-check clean

deps:
	@missing=$$(dpkg-query -W -f='$${Status} $${Package}\n' $(PACKAGES) 2>/dev/null | \
	  awk '$$3=="installed"{print $$4}' | sort > /tmp/zd-have.$$$$; \
	  for p in $(PACKAGES); do grep -qx "$$p" /tmp/zd-have.$$$$ || echo $$p; done; rm -f /tmp/zd-have.$$$$); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

# Only the game itself: no tests, no benchmarks.
run: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS) --target zandeck
	./build/$(PRESET)/app/zandeck $(ARGS)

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

clean:
	rm -rf build
