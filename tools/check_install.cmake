# Installs the build BUILD into a staging folder under WORK (as a package or
# make install DESTDIR=... would), checks that every file the installed copy
# needs is laid out, starts the staged program offscreen with a home folder
# of its own and waits for its main window (corvasse --self-test), then
# uninstalls the staging folder with UNINSTALL_SCRIPT.
cmake_minimum_required(VERSION 3.25)

foreach(var BUILD WORK UNINSTALL_SCRIPT)
    if(NOT ${var})
        message(FATAL_ERROR "check_install.cmake needs ${var}")
    endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
set(stage "${WORK}/stage")
set(prefix /usr)
set(root "${stage}${prefix}")

# A component of its own writes its own manifest, so that the manifest of a
# real make install in this build stays as it was.
set(ENV{DESTDIR} "${stage}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix ${prefix} --component corvasse
                RESULT_VARIABLE result OUTPUT_QUIET)
unset(ENV{DESTDIR})
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
    bin/corvasse
    lib/corvasse/corvasse-web.so
    lib/corvasse/corvasse-media.so
    lib/corvasse/corvasse-charts.so
    lib/corvasse/corvasse-net.so
    lib/corvasse/corvasse-print.so
    lib/corvasse/updater
    share/corvasse/main.ini
    share/corvasse/data/sys.htm
    share/corvasse/data/ks_dg.htm
    share/corvasse/data/help.htm
    share/corvasse/data/ks_jy.htm
    share/corvasse/data/pages.css
    share/corvasse/data/media/lesson.ogg
    share/corvasse/data/media/lesson.ogv
    share/corvasse/skin/bg.bmp
    share/corvasse/skin/copy.bmp
    share/applications/corvasse.desktop)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/corvasse.png)
endforeach()
foreach(file IN LISTS expected)
    if(NOT EXISTS "${root}/${file}")
        message(FATAL_ERROR "Not installed: ${prefix}/${file}")
    endif()
endforeach()
# Every guide and help page the build lays out beside the program.
file(GLOB_RECURSE app_pages RELATIVE "${BUILD}/app/data" "${BUILD}/app/data/dg/*" "${BUILD}/app/data/help/*" "${BUILD}/app/data/jy/*")
foreach(page IN LISTS app_pages)
    if(NOT EXISTS "${root}/share/corvasse/data/${page}")
        message(FATAL_ERROR "Not installed: ${prefix}/share/corvasse/data/${page}")
    endif()
endforeach()
file(STRINGS "${root}/share/applications/corvasse.desktop" entry ENCODING UTF-8)
foreach(line "Exec=corvasse" "Icon=corvasse" "Name[zh_CN]=Corvasse 考试辅导系统")
    if(NOT line IN_LIST entry)
        message(FATAL_ERROR "The menu entry lacks ${line}")
    endif()
endforeach()

# The desktop's own checker, where it is installed (desktop-file-utils).
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${root}/share/applications/corvasse.desktop"
                    RESULT_VARIABLE result OUTPUT_VARIABLE why ERROR_VARIABLE why)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The menu entry is not valid: ${why}")
    endif()
endif()

file(GLOB_RECURSE staged "${stage}/*")

# The staged copy may be written by whoever runs the check; it still counts
# as an installed copy, so the learner's files go to the home folder given.
set(home "${WORK}/home")
file(MAKE_DIRECTORY "${home}/run")
file(CHMOD "${home}/run" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env
            "XDG_DATA_HOME=${home}/data" "XDG_CONFIG_HOME=${home}/config" "XDG_RUNTIME_DIR=${home}/run"
            QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
            "${root}/bin/corvasse" --self-test
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 120)
message(STATUS "${output}")
if(NOT result EQUAL 0 OR NOT output MATCHES "the main window is up")
    message(FATAL_ERROR "The installed copy did not come up (${result}):\n${output}\n${errors}")
endif()
foreach(file data/corvasse/data/sys.htm config/corvasse/main.ini data/corvasse/update)
    if(NOT EXISTS "${home}/${file}")
        message(FATAL_ERROR "The first start did not make ${file} in the home folder")
    endif()
endforeach()
file(GLOB_RECURSE after_start "${stage}/*")
if(NOT after_start STREQUAL staged)
    message(FATAL_ERROR "The installed copy wrote into its own folders")
endif()

# Uninstalling leaves nothing of the program's own behind.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${stage}"
                        "${CMAKE_COMMAND}" -DMANIFEST=${BUILD}/install_manifest_corvasse.txt
                        -P "${UNINSTALL_SCRIPT}"
                RESULT_VARIABLE result OUTPUT_QUIET)
file(GLOB_RECURSE left "${stage}/*")
if(NOT result EQUAL 0 OR left)
    message(FATAL_ERROR "Uninstalling left: ${left}")
endif()
file(REMOVE_RECURSE "${WORK}")
