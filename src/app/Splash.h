#pragma once

#include <QWidget>

// Borderless start picture shown while the main form reads its settings.
class TFormSplash : public QWidget
{
    Q_OBJECT
public:
    explicit TFormSplash(QWidget* owner);
};
