#include "frmEinde.h"

#include "Algemeen.h"
#include "DataPad.h"
#include "Muziek.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QRegularExpression>

std::function<void()> frmEinde::ProgrammaEinde = [] {
    // Every screen that is left goes with the program; the music stops with its host.
    delete MuziekHost();
    // exit(), not quit(): quit() first asks every window to close, and screens
    // turn a close request into their own close button.
    QCoreApplication::exit(0);
};

const QString frmEinde::Afscheid =
    QStringLiteral("Vond je het de moeite waard ?") + QString(18, ' ') + QStringLiteral("Fijn zo !") +
    QString(16, ' ') + QStringLiteral("Bedankt voor je moeite en ...") + QString(10, ' ') +
    QStringLiteral("tot een volgende keer !");

namespace {
const QColor Blauw(0x00, 0x00, 0xC0);
const QColor Rood(0xC0, 0x00, 0x00);

// The runs of spaces are there to push each part onto a line of its own; the
// label breaks there outright, so the four lines stand whatever the font.
QString OpRegels(const QString& tekst) {
    return tekst.split(QRegularExpression(QStringLiteral(" {2,}"))).join(QLatin1Char('\n'));
}
} // namespace

frmEinde::frmEinde() : Scherm("frmEinde", "  KLOPSEL", Vorm::Maximaal) {
    ZetAchtergrond(QColor(0xE0, 0xE0, 0xE0), Bron("achtergrond.png"));
    imgEinde = new Plaatje(this, "imgEinde", Twips::rect(3360, 120, 5295, 5535), true);
    new Label(this, "Label2", "Bedankt,", Twips::rect(3960, 5760, 1815, 495),
              {Twips::letter("Arial", 20.25, true), Blauw, false});
    lblNaam = new Label(this, "lblNaam", "vriendje", Twips::rect(5880, 5760, 1590, 480),
                        {Twips::letter("Arial", 20.25, true), Rood, true, Qt::AlignHCenter | Qt::AlignTop});
    new Label(this, "Label1", OpRegels(Afscheid), Twips::rect(3960, 6360, 4815, 1455),
              {Twips::letter("Arial", 15.75, true), Blauw, false, Qt::AlignLeft | Qt::AlignTop, true});
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(3500);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmEinde::Timer1_Timer);
    Timer1->start();
}

void frmEinde::Laad() {
    lblNaam->ZetCaption(SpelerNaam.isEmpty() ? QStringLiteral("vriendje") : SpelerNaam);
    // A missing picture leaves the box empty; the screen still ends on time.
    imgEinde->ZetPicture(QPixmap(DataPad("Beeld", "trommelaar.gif")));
}

void frmEinde::Timer1_Timer() { ProgrammaEinde(); }
