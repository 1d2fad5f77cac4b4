#include "frmIntro.h"

#include "Algemeen.h"
#include "Dialogen.h"
#include "Muziek.h"
#include "Twips.h"
#include "frmMenu.h"

#include <QPainter>
#include <qdrawutil.h>

namespace {
const QColor Grijs(0xE0, 0xE0, 0xE0);
const QColor Blauw(0x00, 0x00, 0xFF);
const QColor Rood(0xFF, 0x00, 0x00);

LabelStijl stijl(double punten, QColor kleur, bool autoSize, Qt::Alignment uitlijning, bool omloop,
                 bool transparant) {
    return {Twips::Letter("Arial", punten, true),
            kleur,
            autoSize,
            uitlijning | Qt::AlignTop,
            omloop,
            transparant ? std::nullopt : std::optional<QColor>(Grijs)};
}
} // namespace

frmIntro::frmIntro() : Scherm("frmIntro", QString(), Vorm::Gecentreerd) {
    // A splash: no title, no control box, not in the task bar. The window
    // manager draws no edge round it, so the window draws its own (paintEvent).
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    ZetGrootte(7005, 5385);
    ZetAchtergrond(Grijs);

    auto* kader = new QFrame(this);
    kader->setObjectName("FrameIntro");
    kader->setGeometry(Twips::Rect(240, 120, 6480, 5010));
    ZetAchtergrondKleur(kader, Grijs);
    // A frame without caption: an etched outline round its contents.
    kader->setFrameStyle(QFrame::Box | QFrame::Sunken);

    auto* logo = new Plaatje(kader, "imgMolvex", Twips::Rect(120, 240, 3255, 2175), true);
    logo->ZetPicture(Bron("molvex.png"));
    const auto midden = Qt::AlignHCenter;
    new Label(kader, "Label1", "Klopsel", Twips::Rect(3600, 240, 2670, 765),
              stijl(32.25, Rood, true, midden, false, true));
    new Label(kader, "lblVersion", "Versie 1.0", Twips::Rect(4320, 2160, 1125, 285),
              stijl(12, Blauw, true, midden, false, true));
    new Label(kader, "lblIntro2", "DEZE SOFTWARE IS \"FREEWARE\" (GRATIS).",
              Twips::Rect(600, 2760, 5055, 495), stijl(9.75, Blauw, false, midden, true, false));
    new Label(
        kader, "lblIntro3",
        "KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO MOLVEX\" VOOR MEER UITLEG.",
        Twips::Rect(600, 3480, 5055, 615), stijl(9.75, Blauw, false, midden, true, false));
    new Label(kader, "lblVunk", "Met dank aan : All Internet Community - ...",
              Twips::Rect(1080, 4200, 4215, 375),
              stijl(9.75, Rood, false, Qt::AlignLeft, false, false));

    timer1_ = new QTimer(this);
    timer1_->setObjectName("Timer1");
    timer1_->setInterval(3000);
    connect(timer1_, &QTimer::timeout, this, &frmIntro::Timer1_Timer);
    timer1_->start();
}

void frmIntro::paintEvent(QPaintEvent* e) {
    Scherm::paintEvent(e);
    // The raised edge of a fixed dialog border, so the window stands out on
    // any desktop.
    QPainter p(this);
    qDrawWinPanel(&p, rect(), palette());
}

void frmIntro::Timer1_Timer() {
    // The sequence runs once, however long the child takes over the name.
    if (gestart_) {
        return;
    }
    gestart_ = true;
    timer1_->stop();

    // The host's Load has just run these three; start-up runs them once more,
    // as it always has. They end as they began, with the start-up tune
    // playing, only started again from its beginning: no ear can tell.
    auto* muziek = new frmMuziek();
    muziek->Laad();
    StartMuziek();
    MuziekAanUit();
    MuziekAanUit();

    auto* menu = new frmMenu();
    menu->Laad();
    menu->Toon();

    SpelerNaam =
        HuidigeDialogen().Invoer(QStringLiteral("JE NAAM IS ..."),
                                 QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)"
                                                "\r\n\r\nGebruik in dit scherm even de knop 'HELP'"
                                                "\r\nvoor iets meer uitleg bij dit programma."));
    if (SpelerNaam == QString()) {
        SpelerNaam = QStringLiteral("vriendje");
    }
    Ontlaad();
}
