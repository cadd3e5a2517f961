# Every text of the sources is in the .ts files and translated: lupdate runs over the sources into
# scratch copies of the checked-in .ts files (the files themselves stay untouched) and must find no
# new text, leave no entry unfinished or empty, and drop no entry as missing from the sources.
# A text that lupdate cannot see (a wrapper without QT_TRANSLATE_NOOP) is either new here once it
# is marked, or a hand-added entry that lupdate drops. Run with
#   cmake -DLUPDATE=<lupdate> -DQUELLEN=<src folder> -DTS_ORDNER=<folder of kts_*.ts>
#         -DARBEIT=<scratch folder> -P Uebersetzungsstand.cmake
# The options are those of the update_translations target (cmake/Translations.cmake).

foreach(v LUPDATE QUELLEN TS_ORDNER ARBEIT)
    if(NOT ${v})
        message(FATAL_ERROR "${v} not set")
    endif()
endforeach()
if(NOT EXISTS "${LUPDATE}")
    message(FATAL_ERROR "lupdate not found: ${LUPDATE}")
endif()

file(GLOB originale "${TS_ORDNER}/kts_*.ts")
list(LENGTH originale anzahl)
if(anzahl LESS 5)
    message(FATAL_ERROR "expected the five translation files in ${TS_ORDNER}, found: ${originale}")
endif()

file(REMOVE_RECURSE "${ARBEIT}")
file(MAKE_DIRECTORY "${ARBEIT}")
set(kopien "")
foreach(ts IN LISTS originale)
    get_filename_component(name "${ts}" NAME)
    file(COPY_FILE "${ts}" "${ARBEIT}/${name}")
    list(APPEND kopien "${ARBEIT}/${name}")
endforeach()

execute_process(
    COMMAND "${LUPDATE}" -source-language de -no-obsolete -locations none "${QUELLEN}" -ts ${kopien}
    RESULT_VARIABLE rc
    OUTPUT_VARIABLE ausgabe
    ERROR_VARIABLE ausgabe)
message("${ausgabe}")
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${rc})")
endif()

set(fehler "")

# lupdate's own account, one block per file ("Updating '<file>'..." and its counts).
string(REPLACE ";" "@S@" zeilen "${ausgabe}")
string(REPLACE "\n" ";" zeilen "${zeilen}")
set(datei "")
set(bloecke 0)
foreach(zeile IN LISTS zeilen)
    if(zeile MATCHES "Updating '.*(kts_[a-z]+\\.ts)'")
        set(datei "${CMAKE_MATCH_1}")
    elseif(zeile MATCHES "Found ([0-9]+) source text\\(s\\) \\(([0-9]+) new")
        math(EXPR bloecke "${bloecke} + 1")
        if(CMAKE_MATCH_1 EQUAL 0)
            string(APPEND fehler "${datei}: lupdate found no text at all in ${QUELLEN}\n")
        endif()
        if(NOT CMAKE_MATCH_2 EQUAL 0)
            string(APPEND fehler "${datei}: ${CMAKE_MATCH_2} text(s) of the sources are not in it\n")
        endif()
    elseif(zeile MATCHES "Removed ([0-9]+) obsolete")
        string(APPEND fehler "${datei}: lupdate drops ${CMAKE_MATCH_1} entries that are not in the sources"
               " (hand-added behind a wrapper, or their text changed)\n")
    endif()
endforeach()
if(NOT bloecke EQUAL anzahl)
    string(APPEND fehler "lupdate reported on ${bloecke} of ${anzahl} files\n")
endif()

# A text of a .ts file as the sources hold it, for the message.
function(klartext roh ergebnis)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" t "${roh}")
    foreach(paar "&lt@S@|<" "&gt@S@|>" "&amp@S@|&" "@S@|;" "@A@|[" "@Z@|]")
        string(FIND "${paar}" "|" i)
        string(SUBSTRING "${paar}" 0 ${i} von)
        math(EXPR i "${i} + 1")
        string(SUBSTRING "${paar}" ${i} -1 nach)
        string(REPLACE "${von}" "${nach}" t "${t}")
    endforeach()
    set(${ergebnis} "${t}" PARENT_SCOPE)
endfunction()

# A .ts file for the lists below: quotes written plainly or as entities are the same text; list
# separators and brackets of the texts must not split the lists.
function(lesen datei ergebnis)
    file(READ "${datei}" t)
    string(REPLACE "&quot;" "\"" t "${t}")
    string(REPLACE "&apos;" "'" t "${t}")
    string(REPLACE ";" "@S@" t "${t}")
    string(REPLACE "[" "@A@" t "${t}")
    string(REPLACE "]" "@Z@" t "${t}")
    set(${ergebnis} "${t}" PARENT_SCOPE)
endfunction()

# Which entries, so the message says what to translate or mark.
foreach(ts IN LISTS originale)
    get_filename_component(name "${ts}" NAME)
    lesen("${ARBEIT}/${name}" neu)
    string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"unfinished\""
           offen "${neu}")
    string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation(/>|></translation>)"
           leer "${neu}")
    foreach(eintrag IN LISTS offen leer)
        klartext("${eintrag}" text)
        string(APPEND fehler "${name}: not translated: ${text}\n")
    endforeach()
    string(REGEX MATCHALL "type=\"(obsolete|vanished)\"" alt "${neu}")
    if(alt)
        string(APPEND fehler "${name}: holds obsolete entries\n")
    endif()
    # Named by source text: a dropped entry is in the checked-in file and not in the refreshed one.
    lesen("${ts}" vorher)
    string(REGEX MATCHALL "<source>[^<]*</source>" quellen_vorher "${vorher}")
    string(REGEX MATCHALL "<source>[^<]*</source>" quellen_neu "${neu}")
    list(REMOVE_DUPLICATES quellen_vorher)
    foreach(q IN LISTS quellen_vorher)
        list(FIND quellen_neu "${q}" i)
        if(i EQUAL -1)
            klartext("${q}" text)
            string(APPEND fehler "${name}: dropped, not in the sources: ${text}\n")
        endif()
    endforeach()
endforeach()

if(fehler)
    message(FATAL_ERROR "The translation files are not up to date with the sources:\n${fehler}"
        "Refresh them with: cmake --build <build> --target update_translations\n"
        "then translate and finish the entries named above in every kts_*.ts.")
endif()
message(STATUS "lupdate finds every text of ${QUELLEN} translated in ${anzahl} files")
