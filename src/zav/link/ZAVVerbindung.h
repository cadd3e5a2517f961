#pragma once

// What the main form's regulator link needs in its class declaration (Main.h includes this once).
#include <QSerialPort>
#include <QTcpSocket>

#include "zav/link/ZAVAntwortParser.h"
#include "zav/link/ZAVZeilenpuffer.h"
