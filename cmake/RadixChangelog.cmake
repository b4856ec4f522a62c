# Reads packaging/changelog, a Debian-style changelog, the one place where
# versions and release dates are written. Each entry is
#
#   radix (VERSION) DISTRIBUTION; urgency=medium
#
#     * A change, continued on lines
#       indented by four blanks.
#
#    -- NAME <EMAIL>  Www, DD Mmm YYYY HH:MM:SS +ZZZZ
#
# newest first. radix_read_changelog(FILE) sets, in the caller's scope:
#   RADIX_VERSION          the newest entry's version
#   RADIX_RELEASE_DATE     the newest entry's date, as YYYY-MM-DD
#   RADIX_RELEASE_YEARS    "YYYY" or "FIRST-LAST", the years the entries span
#   RADIX_METAINFO_RELEASES  the AppStream <release> elements of all entries
# Appends item, as XML text, to the <li> elements in items.
macro(radix_append_release_item)
    if(NOT item STREQUAL "")
        string(REPLACE "&" "&amp;" item "${item}")
        string(REPLACE "<" "&lt;" item "${item}")
        string(REPLACE ">" "&gt;" item "${item}")
        string(APPEND items "          <li>${item}</li>\n")
        set(item "")
    endif()
endmacro()

function(radix_read_changelog file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} content)
    # CMake lists split at ";"; keep the text's own semicolons apart.
    string(ASCII 1 semicolon)
    string(REPLACE ";" "${semicolon}" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")

    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(releases "")
    set(version "")
    set(items "")
    set(item "")
    set(newest_version "")
    foreach(line IN LISTS lines)
        string(REPLACE "${semicolon}" ";" line "${line}")
        if(line MATCHES "^radix \\(([^)]+)\\) ")
            set(version ${CMAKE_MATCH_1})
            set(items "")
            set(item "")
        elseif(line MATCHES "^  \\* (.*)$")
            radix_append_release_item()
            set(item "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^    (.*)$" AND NOT item STREQUAL "")
            string(APPEND item " ${CMAKE_MATCH_1}")
        elseif(line MATCHES "^ -- .*>  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
            if(NOT version)
                message(FATAL_ERROR "${file}: sign-off line without an entry: ${line}")
            endif()
            set(day ${CMAKE_MATCH_1})
            set(year ${CMAKE_MATCH_3})
            list(FIND months ${CMAKE_MATCH_2} month)
            if(month LESS 0)
                message(FATAL_ERROR "${file}: unknown month in: ${line}")
            endif()
            math(EXPR month "${month} + 1")
            string(LENGTH "${day}" length)
            if(length EQUAL 1)
                set(day 0${day})
            endif()
            if(month LESS 10)
                set(month 0${month})
            endif()
            set(date ${year}-${month}-${day})
            radix_append_release_item()
            string(APPEND releases "    <release version=\"${version}\" date=\"${date}\">\n"
                "      <description>\n        <ul>\n${items}        </ul>\n      </description>\n"
                "    </release>\n")
            if(NOT newest_version)
                set(newest_version ${version})
                set(newest_date ${date})
                set(last_year ${year})
            endif()
            set(first_year ${year})
            set(version "")
            set(item "")
        elseif(NOT line STREQUAL "")
            message(FATAL_ERROR "${file}: line not in the changelog format: ${line}")
        endif()
    endforeach()
    if(NOT newest_version)
        message(FATAL_ERROR "${file}: no complete entry")
    endif()
    if(first_year STREQUAL last_year)
        set(years ${last_year})
    else()
        set(years ${first_year}-${last_year})
    endif()
    string(REGEX REPLACE "\n$" "" releases "${releases}")
    set(RADIX_VERSION ${newest_version} PARENT_SCOPE)
    set(RADIX_RELEASE_DATE ${newest_date} PARENT_SCOPE)
    set(RADIX_RELEASE_YEARS ${years} PARENT_SCOPE)
    set(RADIX_METAINFO_RELEASES "${releases}" PARENT_SCOPE)
endfunction()
