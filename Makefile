# make run:  install what is missing, build, lay out build/app/ and start the program.
# make test: the same set-up, then every test through CTest, headless.
# make install [PREFIX=/usr/local] [DESTDIR=staging folder], make uninstall,
# make deb: the program as an installed copy (README, "Installing").

BUILD   ?= build
JOBS    ?= $(shell nproc)
PREFIX  ?= /usr/local
DESTDIR ?=
SUDO    := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: run test build deps configure bench check-asan clean online-demo install uninstall deb

deps:
	@sh tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/app && ./corvasse

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 \
		ctest --output-on-failure -j $(JOBS)

# The menus see a new icon at once when the icon cache is refreshed; a
# staged install (DESTDIR) leaves that to the package that carries it.
define refresh_menus
	@if [ -z "$(DESTDIR)" ]; then \
		gtk-update-icon-cache -q -t -f "$(PREFIX)/share/icons/hicolor" 2>/dev/null || true; \
		update-desktop-database -q "$(PREFIX)/share/applications" 2>/dev/null || true; \
	fi
endef

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"
	$(refresh_menus)

# Removes every file the last make install of this build put in place.
uninstall:
	DESTDIR="$(DESTDIR)" cmake -DMANIFEST=$(BUILD)/install_manifest.txt -P tools/uninstall.cmake
	$(refresh_menus)

# A Debian package (corvasse_VERSION_ARCH.deb in the build folder). dpkg-dev
# finds the library dependencies; it is installed here when missing, as the
# normal build does not need it.
deb: build
	@dpkg-query -W -f='$${Status}\n' dpkg-dev file 2>/dev/null | grep -c "install ok installed" | grep -q 2 || \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends dpkg-dev file
	cd $(BUILD) && cpack -G DEB
	@ls $(BUILD)/corvasse_*.deb

# The update check and the notice pop-up against a server on 127.0.0.1.
online-demo: build
	python3 tools/online_demo.py $(BUILD)

bench: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVASSE_BENCH=ON >/dev/null
	@cmake --build build-bench -j $(JOBS) --target corvasse_benches
	@sh bench/run.sh $$(find build-bench/bench -maxdepth 1 -type f -perm -u+x -name 'corvasse_bench_*' | sort)

# Every test built with AddressSanitizer and UndefinedBehaviorSanitizer; any
# finding fails the run. Not counted: leaks (the toolkit's own caches would
# drown ours), the vptr check (the toolkit's classes keep their type
# information private, which that check misreads as a wrong type) and
# new/delete size mismatches (the web engine's own code has them). Not part
# of make test: it builds everything a second time.
SANITIZE := -fsanitize=address,undefined -fno-sanitize=vptr -fno-omit-frame-pointer \
	-fno-sanitize-recover=undefined
check-asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS=$(SANITIZE)" \
		"-DCMAKE_EXE_LINKER_FLAGS=$(SANITIZE)" "-DCMAKE_MODULE_LINKER_FLAGS=$(SANITIZE)" >/dev/null
	@cmake --build build-asan -j $(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 QTEST_DISABLE_STACK_DUMP=1 \
		ASAN_OPTIONS=detect_leaks=0:new_delete_type_mismatch=0:abort_on_error=1 \
		UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) build-bench build-asan
