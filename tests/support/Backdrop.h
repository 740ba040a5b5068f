#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// A plain 200 x 120 parent for the drawn controls, filled with magenta: wherever a control draws
// nothing, the backdrop shows through in a colour no control draws.
class Backdrop : public QWidget
{
public:
    static constexpr QColor colour{255, 0, 255};

    Backdrop();

    // The backdrop with its children as they draw themselves now.
    QImage rendered();
};
