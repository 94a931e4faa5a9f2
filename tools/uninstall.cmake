# Removes what an install laid out: every file of MANIFEST (one path a line,
# as cmake --install writes it), under $DESTDIR when the install was staged
# there, then the folders of the program's own that are left empty. The learner's files in his home folder
# are his and stay.
cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS "${MANIFEST}")
    message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is not there (run make install first)")
endif()

file(STRINGS "${MANIFEST}" installed)
set(folders "")
foreach(listed IN LISTS installed)
    set(path "$ENV{DESTDIR}${listed}")
    if(EXISTS "${path}" OR IS_SYMLINK "${path}")
        file(REMOVE "${path}")
        message(STATUS "Removed ${path}")
    endif()
    # The folders of the shipped files and of the icon sizes, deepest first.
    get_filename_component(folder "${path}" DIRECTORY)
    while(folder MATCHES "/share/corvasse(/|$)" OR folder MATCHES "/share/icons/hicolor/[^/]+(/apps)?$")
        list(APPEND folders "${folder}")
        get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
endforeach()

list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
    file(GLOB left "${folder}/*")
    if(IS_DIRECTORY "${folder}" AND NOT left)
        file(REMOVE_RECURSE "${folder}")
    endif()
endforeach()
