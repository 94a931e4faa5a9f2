# make run:  install what is missing, build, lay out build/app/ and start the program.
# make test: the same set-up, then every test through CTest, headless.

BUILD  ?= build
JOBS   ?= $(shell nproc)

.PHONY: run test build deps configure bench clean online-demo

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

# The update check and the notice pop-up against a server on 127.0.0.1.
online-demo: build
	python3 tools/online_demo.py $(BUILD)

bench: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVASSE_BENCH=ON >/dev/null
	@cmake --build build-bench -j $(JOBS) --target corvasse_bench corvasse_bench_records
	./build-bench/bench/corvasse_bench
	./build-bench/bench/corvasse_bench_records

clean:
	rm -rf $(BUILD) build-bench
