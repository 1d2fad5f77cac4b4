/*
 * Shows the help text rising over a blue gradient in a small tool window. Laad reads the text,
 * starts it at the bottom edge, draws the gradient once into picBackBuffer_ and starts the timer.
 * Each tick copies the gradient over picBuffer_, draws the text on it, copies the result into
 * picEinde_ and moves the text up. When a pass ends, herstart reloads and shows "Sluiten". A
 * shared list of open windows lets SluitAlleHelpSchermen close them all.
 */
#include "frmHelp.h"

#include "Besturing.h"
#include "DataPad.h"
#include "HelpLogica.h"
#include "Tekenvlak.h"
#include "Twips.h"

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {
constexpr int TimerInterval = 100;

// QPointer turns null once its window is deleted, so the list never points at a destroyed window.
QList<QPointer<frmHelp>>& openSchermen() {
    static QList<QPointer<frmHelp>> schermen;
    return schermen;
}
} // namespace

frmHelp::frmHelp(std::optional<QPoint> werkHoek)
    : Scherm("frmHelp", "   UITLEG  BIJ  KLOPSEL", Vorm::Vrij), factor_(Twips::Factor()),
      werkHoek_(werkHoek) {
    // A small tool window: fixed border, no control box, not in the taskbar.
    setWindowFlags(windowFlags() | Qt::Tool);
    ZetGrootte(8415, 4920);
    ZetAchtergrond(QColor(224, 224, 224));
    picEinde_ = new Tekenvlak(this, "picEinde", Twips::Rect(0, 0, 8415, 4215), Qt::black);
    picBuffer_ = QImage(picEinde_->Binnenmaat(), QImage::Format_RGB32);
    picBackBuffer_ = QImage(picEinde_->Binnenmaat(), QImage::Format_RGB32);
    picBackBuffer_.fill(QColor(192, 192, 192));
    cmdEinde_ = MaakKnop(this, "cmdEinde", "Sluiten", Twips::Rect(3720, 4320, 1215, 495),
                         Twips::Letter("Arial", 15.75), QColor(0, 255, 255));
    tmrVeld_ = new QTimer(this);
    tmrVeld_->setObjectName("tmrVeld");
    connect(cmdEinde_, &QPushButton::clicked, this, &frmHelp::cmdEinde_Click);
    connect(tmrVeld_, &QTimer::timeout, this, &frmHelp::tmrVeld_Timer);
}

void frmHelp::Laad() {
    // Placed within the work area, which a wide screen centres; every restart
    // brings it back there.
    move(werkHoek_.value_or(WerkHoek()) + Twips::Punt(3000, 2400));
    picBuffer_.fill(Qt::black);
    tekst_ = Help::TekstBlok(
        Help::TeTonenRegels(Help::LeesHelpBestand(DataPad("Data", "Help.txt"))), &picBuffer_);
    verschuiving_ = picBuffer_.height();
    stijgRest_ = 0;
    TekenVerloop(picBackBuffer_);
    tmrVeld_->start(TimerInterval);
    // "Sluiten" is hidden during the first pass; herstart shows it again after each Laad.
    cmdEinde_->hide();
}

void frmHelp::TekenVerloop(QImage& vlak) {
    const std::vector<int> blauw = Help::VerloopBlauw(vlak.height(), Twips::PerSchermPixel());
    for (int rij = 0; rij < vlak.height(); ++rij) {
        // Format_RGB32 stores one QRgb per pixel, so a scan line can be filled as an array of
        // them.
        auto* pixels = reinterpret_cast<QRgb*>(vlak.scanLine(rij));
        std::fill_n(pixels, vlak.width(), qRgb(0, 0, blauw[rij]));
    }
}

void frmHelp::tmrVeld_Timer() {
    // The gradient goes down first, wiping the previous frame's text.
    KopieerBlok(picBackBuffer_, picBuffer_);
    // The pass ends halfway through a frame: the Load clears the work surface,
    // so the screen shows one black frame before the text rises again.
    if (tekst_.Teken(picBuffer_, verschuiving_, factor_)) {
        herstart();
    }
    picEinde_->KopieerVan(picBuffer_);
    // With a factor of 1.5 the text rises 1, 2, 1, 2 pixels on successive ticks.
    verschuiving_ -= Help::StijgingPerTik(factor_, stijgRest_);
}

void frmHelp::herstart() {
    tmrVeld_->stop();
    Laad();
    cmdEinde_->show();
}

void frmHelp::cmdEinde_Click() {
    tmrVeld_->stop();
    openSchermen().removeAll(this);
    Ontlaad();
}

void frmHelp::SluitVerzoek() {
    cmdEinde_Click();
}

frmHelp* OpenHelp(const Scherm* vanaf) {
    // Without a parent screen WerkHoek stays empty, and Laad places the window by the screen's own
    // work corner.
    auto* scherm = vanaf ? new frmHelp(vanaf->WerkHoek()) : new frmHelp;
    scherm->Laad();
    scherm->Toon();
    openSchermen().append(scherm);
    return scherm;
}

void SluitAlleHelpSchermen() {
    // A copy: cmdEinde_Click removes each window from the list while the loop is running over it.
    const QList<QPointer<frmHelp>> schermen = openSchermen();
    for (const QPointer<frmHelp>& scherm : schermen) {
        if (scherm) {
            scherm->cmdEinde_Click();
        }
    }
    openSchermen().clear();
}
