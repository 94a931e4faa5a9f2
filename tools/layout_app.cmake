# Lays out the program folder APP from the sources in SOURCE (the data folder),
# the freshly built demo bank BANK and the pictures drawn into SKIN. A main.ini the user edited is kept; a
# bank is replaced only by a newer demo bank, the old one kept as sys.htm.bak.

file(MAKE_DIRECTORY ${APP}/data ${APP}/skin ${APP}/update)

file(GLOB pages RELATIVE ${SOURCE} ${SOURCE}/*.htm ${SOURCE}/*.css ${SOURCE}/dg/* ${SOURCE}/help/* ${SOURCE}/jy/*)
foreach(page IN LISTS pages)
    get_filename_component(dir ${APP}/data/${page} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(COPY_FILE ${SOURCE}/${page} ${APP}/data/${page} ONLY_IF_DIFFERENT)
endforeach()

file(GLOB skins RELATIVE ${SKIN} ${SKIN}/*)
foreach(skin IN LISTS skins)
    file(COPY_FILE ${SKIN}/${skin} ${APP}/skin/${skin} ONLY_IF_DIFFERENT)
endforeach()

if(NOT EXISTS ${APP}/main.ini)
    file(COPY_FILE ${SOURCE}/main.ini ${APP}/main.ini)
endif()

set(bank ${APP}/data/sys.htm)
if(NOT EXISTS ${bank} OR ${BANK} IS_NEWER_THAN ${bank})
    if(EXISTS ${bank})
        file(RENAME ${bank} ${bank}.bak)
        file(REMOVE ${bank}-wal ${bank}-shm)
    endif()
    file(COPY_FILE ${BANK} ${bank})
    file(TOUCH_NOCREATE ${bank})
endif()
