#pragma once

#include <functional>

#include "app/Hauptfenster.h"
#include "dwu/DWUTeil.h"
#include "qyn/QYNTeil.h"
#include "zav/ZAVTeil.h"

// The main form as the program puts it together: the shell and the three device families. Each
// family registers its pages with the shell and answers for its own commands; pages, handlers and
// tests reach every member of every part through this one object.
class TMainForm : public THauptfenster, public TQYNTeil, public TZAVTeil, public TDWUTeil
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;
};

// The main form, as the program entry and the tests reach it.
extern TMainForm* MainForm;

// The program entry once the application object exists: builds the main form, shows it and runs
// the event loop. A start that fails shows why and returns 1, so whoever started the program
// (the desktop, a service manager, a script) sees the failure.
int ProgrammAusfuehren(const std::function<QWidget*()>& hauptfensterErstellen);
