# Includes point one way: a folder may not include the folders above it. Run with
#   cmake -DQUELLEN=<src folder> -P Includerichtung.cmake
# Each rule: folder (files directly in it; "folder:A,B" only the .h and .cpp files named A and B),
# then the include prefixes it must not use; "!prefix" allows what it names.
# The station's window-free files (the library ktslink) sit in dwu beside its pages: of dwu they
# include only one another, of app only what zav/link may.
set(DWU_OHNE_FENSTER DWUDaten DWUProtokoll DWUAntwortDecoder DWUAnbindung DWUStation Dwu_funktionen)
set(dwu_erlaubt "")
foreach(name IN LISTS DWU_OHNE_FENSTER)
    string(APPEND dwu_erlaubt ",!dwu/${name}.h")
endforeach()
list(JOIN DWU_OHNE_FENSTER "," dwu_dateien)
set(REGELN
    "link|app/,zav/,dwu/,qyn/,programm/"
    "app|zav/,dwu/,qyn/,programm/"
    "zav/link|zav/,dwu/,qyn/,programm/,app/,!zav/link/,!app/Programmeinstellungen.h,!app/Texte.h,!app/Zahlformat.h"
    "zav|zav/pages/,zav/monitoring/,zav/service/,zav/steuerung/,dwu/,qyn/,programm/"
    "zav/pages|zav/monitoring/,zav/service/,zav/steuerung/,dwu/,qyn/,programm/"
    "zav/monitoring|zav/service/,zav/steuerung/,dwu/,qyn/,programm/"
    "zav/service|zav/monitoring/,zav/steuerung/,dwu/,qyn/,programm/"
    "zav/steuerung|dwu/,qyn/,programm/"
    "dwu|zav/,qyn/,programm/"
    "dwu:${dwu_dateien}|zav/,dwu/,qyn/,programm/,app/${dwu_erlaubt},!app/Programmeinstellungen.h,!app/Texte.h,!app/Zahlformat.h"
    "qyn|zav/,dwu/,programm/")

set(fehler "")
foreach(regel IN LISTS REGELN)
    string(REPLACE "|" ";" teile "${regel}")
    list(GET teile 0 ordner)
    list(GET teile 1 verboten)
    string(REPLACE "," ";" verboten "${verboten}")
    if(ordner MATCHES "^([^:]+):(.+)$")
        set(ordner "${CMAKE_MATCH_1}")
        string(REPLACE "," ";" namen "${CMAKE_MATCH_2}")
        set(dateien "")
        foreach(name IN LISTS namen)
            file(GLOB gefunden "${QUELLEN}/${ordner}/${name}.h" "${QUELLEN}/${ordner}/${name}.cpp")
            if(NOT gefunden)
                string(APPEND fehler "no sources named ${ordner}/${name}\n")
            endif()
            list(APPEND dateien ${gefunden})
        endforeach()
    else()
        file(GLOB dateien "${QUELLEN}/${ordner}/*.h" "${QUELLEN}/${ordner}/*.cpp")
    endif()
    if(NOT dateien)
        string(APPEND fehler "no sources in ${ordner}\n")
    endif()
    foreach(datei IN LISTS dateien)
        file(STRINGS "${datei}" zeilen REGEX "^#include \"")
        foreach(zeile IN LISTS zeilen)
            string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" pfad "${zeile}")
            set(erlaubt "")
            foreach(v IN LISTS verboten)
                if(v MATCHES "^!")
                    string(SUBSTRING "${v}" 1 -1 ausnahme)
                    string(FIND "${pfad}" "${ausnahme}" pos)
                    if(pos EQUAL 0)
                        set(erlaubt 1)
                    endif()
                endif()
            endforeach()
            if(erlaubt)
                continue()
            endif()
            foreach(v IN LISTS verboten)
                if(v MATCHES "^!")
                    continue()
                endif()
                string(FIND "${pfad}" "${v}" pos)
                if(pos EQUAL 0)
                    file(RELATIVE_PATH rel "${QUELLEN}" "${datei}")
                    string(APPEND fehler "${rel} includes ${pfad}\n")
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()

if(fehler)
    message(FATAL_ERROR "Includes against the layer order:\n${fehler}")
endif()
