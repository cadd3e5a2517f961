# Includes point one way: a folder may not include the folders above it. Run with
#   cmake -DQUELLEN=<src folder> -P Includerichtung.cmake
# Each rule: folder (files directly in it), then the include prefixes it must not use.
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
    "qyn|zav/,dwu/,programm/")

set(fehler "")
foreach(regel IN LISTS REGELN)
    string(REPLACE "|" ";" teile "${regel}")
    list(GET teile 0 ordner)
    list(GET teile 1 verboten)
    string(REPLACE "," ";" verboten "${verboten}")
    file(GLOB dateien "${QUELLEN}/${ordner}/*.h" "${QUELLEN}/${ordner}/*.cpp")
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
