#pragma once

#include <QFocusEvent>
#include <QString>

namespace zumar::controls {

// Leaving a control for another one of the program. Switching to another application or
// opening a pop-up is not leaving it, so no exit checks run then.
inline bool leavesControl(const QFocusEvent* event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

// Trims spaces and control characters at both ends, and nothing else.
inline QString trimControls(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= u' ')
        ++first;
    while (last > first && text.at(last - 1).unicode() <= u' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace zumar::controls
