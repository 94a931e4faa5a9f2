# Lays out the program folder APP from the sources in SOURCE (the data folder),
# the freshly built demo bank BANK and the pictures drawn into SKIN; BANK_TOOL
# is the bank tool. A main.ini the user edited is kept. The bank data/sys.htm
# holds the learner's records: it is replaced by a newer demo bank only when it
# holds none (the old one kept as sys.htm.bak), and never while a -wal file is
# beside it.

if(NOT BANK_TOOL)
    message(FATAL_ERROR "layout_app.cmake needs BANK_TOOL, the bank tool")
endif()

file(MAKE_DIRECTORY ${APP}/data ${APP}/skin ${APP}/update)

file(GLOB pages RELATIVE ${SOURCE} ${SOURCE}/*.htm ${SOURCE}/*.css ${SOURCE}/dg/* ${SOURCE}/help/* ${SOURCE}/jy/*)
foreach(page IN LISTS pages)
    get_filename_component(dir ${APP}/data/${page} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(COPY_FILE ${SOURCE}/${page} ${APP}/data/${page} ONLY_IF_DIFFERENT)
endforeach()

# The sample media of the lessons, made at build time.
if(MEDIA)
    file(MAKE_DIRECTORY ${APP}/data/media)
    file(GLOB media RELATIVE ${MEDIA} ${MEDIA}/*)
    foreach(file IN LISTS media)
        file(COPY_FILE ${MEDIA}/${file} ${APP}/data/media/${file} ONLY_IF_DIFFERENT)
    endforeach()
endif()

# The pictures, and in a folder of each other look its own copies.
file(GLOB_RECURSE skins RELATIVE ${SKIN} ${SKIN}/*)
foreach(skin IN LISTS skins)
    get_filename_component(dir ${APP}/skin/${skin} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(COPY_FILE ${SKIN}/${skin} ${APP}/skin/${skin} ONLY_IF_DIFFERENT)
endforeach()

if(NOT EXISTS ${APP}/main.ini)
    file(COPY_FILE ${SOURCE}/main.ini ${APP}/main.ini)
endif()

# A bank and its -wal (answers committed but not yet folded into the file) are
# one: they are moved together or not at all.
function(move_bank from to)
    # A journal left beside the destination would be read as this bank's.
    file(REMOVE ${to}-wal ${to}-shm)
    file(RENAME ${from} ${to})
    foreach(journal -wal -shm)
        if(EXISTS ${from}${journal})
            file(RENAME ${from}${journal} ${to}${journal})
        endif()
    endforeach()
endfunction()

# The demo bank goes in under a temporary name and is renamed into place, so
# sys.htm is never half a file.
function(install_bank bank)
    file(COPY_FILE ${BANK} ${bank}.new)
    file(REMOVE ${bank}-wal ${bank}-shm)
    file(RENAME ${bank}.new ${bank})
    file(TOUCH_NOCREATE ${bank})
endfunction()

set(bank ${APP}/data/sys.htm)
if(NOT EXISTS ${bank})
    install_bank(${bank})
elseif(${BANK} IS_NEWER_THAN ${bank})
    if(EXISTS ${bank}-wal OR EXISTS ${bank}-journal)
        # Open in the program, or a run ended without closing it: its last
        # answers may be only in the journal. Leave both alone.
        message(STATUS "Kept ${bank}: it is open or was not closed cleanly")
    else()
        execute_process(COMMAND ${BANK_TOOL} has-records ${bank}
                        RESULT_VARIABLE records OUTPUT_QUIET ERROR_VARIABLE why)
        if(records STREQUAL "1")
            move_bank(${bank} ${bank}.bak)
            install_bank(${bank})
        elseif(records STREQUAL "0")
            message(STATUS "Kept ${bank}: it holds the learner's records (delete it to start again from the demo bank)")
        else()
            message(WARNING "Kept ${bank}: it cannot be read as a bank: ${why}")
        endif()
    endif()
endif()
