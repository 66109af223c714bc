// Shows a date edit with its calendar open and saves a picture of both, to look at the
// rendering on a real display server (xvfb-run): zumar_controls_screenshot [file.png]
#include "controls/date_edit.h"
#include "controls/month_calendar.h"
#include "controls/xp_style.h"

#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QPainter>
#include <QTest>
#include <QToolButton>

using namespace zumar::controls;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    instalaEvXPStyle1();
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QStringLiteral(ZUMAR_SCREENSHOT_DIR "/date_edit_calendar.png");

    QWidget window;
    window.setObjectName(QStringLiteral("FrmPeriodo"));
    window.setWindowTitle(QStringLiteral("Período"));
    auto* form = new QFormLayout(&window);
    auto* start = new TEvDateEdit(&window);
    start->setObjectName(QStringLiteral("EvDataIni"));
    start->setShowButton(true);
    start->setDateValue(dateToValue(QDate(2026, 3, 18)));
    auto* end = new TEvDateEdit(&window);
    end->setObjectName(QStringLiteral("EvDataFim"));
    end->setShowButton(true);
    end->setDateValue(dateToValue(QDate(2026, 3, 31)));
    form->addRow(QStringLiteral("Data inicial:"), start);
    form->addRow(QStringLiteral("Data final:"), end);
    window.resize(260, 190);
    window.move(40, 40);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    QTest::mouseClick(start->button(), Qt::LeftButton);
    TFrmDateEdCal* calendar = TFrmDateEdCal::shared(true);
    if (!QTest::qWaitForWindowExposed(calendar))
        return 1;

    // Each top-level window is grabbed on its own and placed where it stands on the screen.
    const QRect frame = window.geometry().united(calendar->geometry());
    QImage picture(frame.size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawPixmap(window.geometry().topLeft() - frame.topLeft(), window.grab());
    painter.drawPixmap(calendar->geometry().topLeft() - frame.topLeft(), calendar->grab());
    painter.end();

    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!picture.save(file))
        return 1;
    calendar->close();
    return 0;
}
