#include "frmHelp.h"

#include "Besturing.h"
#include "DataPad.h"
#include "Twips.h"

#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <utility>

namespace {
constexpr int TimerInterval = 100;

QList<QPointer<frmHelp>>& openSchermen() {
    static QList<QPointer<frmHelp>> schermen;
    return schermen;
}
} // namespace

frmHelp::frmHelp()
    : Scherm("frmHelp", "   UITLEG  BIJ  KLOPSEL", Vorm::Vrij), factor_(Twips::Factor()),
      letter_(Twips::letter("Arial", Help::PuntGrootte, true)) {
    // A small tool window: fixed border, no control box, not in the taskbar.
    setWindowFlags(windowFlags() | Qt::Tool);
    ZetGrootte(8415, 4920);
    ZetAchtergrond(QColor(224, 224, 224));
    picEinde = new Tekenvlak(this, "picEinde", Twips::rect(0, 0, 8415, 4215), Qt::black);
    picBuffer = QImage(picEinde->Binnenmaat(), QImage::Format_RGB32);
    picBackBuffer = QImage(picEinde->Binnenmaat(), QImage::Format_RGB32);
    picBackBuffer.fill(QColor(192, 192, 192));
    cmdEinde = MaakKnop(this, "cmdEinde", "Sluiten", Twips::rect(3720, 4320, 1215, 495),
                        Twips::letter("Arial", 15.75), QColor(0, 255, 255));
    tmrVeld = new QTimer(this);
    tmrVeld->setObjectName("tmrVeld");
    connect(cmdEinde, &QPushButton::clicked, this, &frmHelp::cmdEinde_Click);
    connect(tmrVeld, &QTimer::timeout, this, &frmHelp::tmrVeld_Timer);
}

void frmHelp::Laad() {
    move(Twips::punt(3000, 2400));
    picBuffer.fill(Qt::black);
    HelpRegels = Help::TeTonenRegels(Help::LeesHelpBestand(DataPad("Data", "Help.txt")));
    AantalRegels = static_cast<int>(HelpRegels.size());
    MeetRegels();
    Verschuiving = picBuffer.height();
    stijgRest_ = 0;
    TekenVerloop(picBackBuffer);
    tmrVeld->start(TimerInterval);
    cmdEinde->hide();
}

void frmHelp::MeetRegels() {
    const QFontMetricsF maat(letter_, &picBuffer);
    RegelBreedtes.clear();
    RegelBreedtes.reserve(HelpRegels.size());
    for (const QString& regel : std::as_const(HelpRegels)) {
        RegelBreedtes.append(maat.horizontalAdvance(regel));
    }
}

void frmHelp::TekenVerloop(QImage& vlak) {
    const std::vector<int> blauw = Help::VerloopBlauw(vlak.height(), Twips::PerSchermPixel());
    for (int rij = 0; rij < vlak.height(); ++rij) {
        auto* pixels = reinterpret_cast<QRgb*>(vlak.scanLine(rij));
        std::fill_n(pixels, vlak.width(), qRgb(0, 0, blauw[rij]));
    }
}

void frmHelp::tmrVeld_Timer() {
    KopieerBlok(picBackBuffer, picBuffer);
    TekenRegels();
    picEinde->KopieerVan(picBuffer);
    Verschuiving -= Help::StijgingPerTik(factor_, stijgRest_);
}

void frmHelp::BeginTekenen(QPainter& p) {
    p.begin(&picBuffer);
    p.setFont(letter_);
    p.setBackgroundMode(Qt::TransparentMode);
}

void frmHelp::TekenRegels() {
    // The end value is taken once: a restart halfway may read a different file.
    const int aantal = AantalRegels;
    const QFontMetricsF maat(letter_, &picBuffer);
    QPainter p;
    BeginTekenen(p);
    for (int i = 1; i <= aantal; ++i) {
        const double y = Help::RegelTop(i, Verschuiving, factor_);
        const Help::Kleur kleur = Help::KleurVoorHoogte(y / factor_);
        if (Help::MoetHerstarten(kleur, y / factor_, i, AantalRegels)) {
            p.end();
            Herstart();
            BeginTekenen(p);
        }
        TekenRegel(p, maat, i, y, kleur);
    }
}

void frmHelp::TekenRegel(QPainter& p, const QFontMetricsF& maat, int i, double y,
                         Help::Kleur kleur) {
    // A line well outside the surface would be clipped away whole; skipping it
    // keeps a long help text from slowing the ticks down.
    const double marge = maat.height();
    if (i > HelpRegels.size() || y >= picBuffer.height() + marge || y + 2 * marge <= 0) {
        return;
    }
    const double x = Help::CentreerX(picBuffer.width(), RegelBreedtes.at(i - 1));
    p.setPen(QColor(kleur.rood, kleur.groen, kleur.blauw));
    p.drawText(QPointF(x, y + maat.ascent()), HelpRegels.at(i - 1));
}

void frmHelp::Herstart() {
    tmrVeld->stop();
    Laad();
    cmdEinde->show();
}

void frmHelp::cmdEinde_Click() {
    tmrVeld->stop();
    openSchermen().removeAll(this);
    Ontlaad();
}

void frmHelp::SluitVerzoek() {
    cmdEinde_Click();
}

frmHelp* OpenHelp() {
    auto* scherm = new frmHelp;
    scherm->Laad();
    scherm->Toon();
    openSchermen().append(scherm);
    return scherm;
}

void SluitAlleHelpSchermen() {
    const QList<QPointer<frmHelp>> schermen = openSchermen();
    for (const QPointer<frmHelp>& scherm : schermen) {
        if (scherm) {
            scherm->cmdEinde_Click();
        }
    }
    openSchermen().clear();
}
