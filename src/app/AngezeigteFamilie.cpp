#include "app/Hauptfenster.h"

int THauptfenster::AngezeigteFamilie() const
{
    if (m_seitenFamilie != 0)
        return m_seitenFamilie;
    // The login and language pages serve whichever family led there; the device selection and
    // the program settings set no family.
    return AktivesGeraet;
}
