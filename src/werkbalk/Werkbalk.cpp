/*
 * Builds the toolbar at the foot of a menu or exercise screen. It holds a light-yellow strip with
 * icons and a hidden music-choice frame. Exercise screens also get hidden frames for the number of
 * exercises and the sound switch. Every position is given in twips and converted through
 * Twips::Rect. Some icon clicks act at once, such as music on/off; others show a frame, whose
 * button hides it again and then plays the chosen tune or emits InstellenGesloten. The chosen tune
 * travels as an option's Tag into the music host's field, which SpeelKeuze reads.
 */
#include "Werkbalk.h"

#include "Muziek.h"
#include "Twips.h"

namespace {
// Shared by the strip and every frame and option background, so they blend into one surface.
const QColor LichtGeel(0xFF, 0xFF, 0xC0);
// All icons sit on one row, 7560 twips down and 630 twips square; only their left edge differs.
constexpr int IcoonBoven = 7560;
constexpr int IcoonMaat = 630;

// Tag is the tune number handed to the music host. The two tops place the option within the frame
// on the menu and the exercise screens.
struct MuziekOptie {
    const char* Caption;
    const char* Tag;
    int BovenMenu;
    int BovenOefening;
};

// The exercise screens show "regendansje" above "Iers deuntje 3", the menu below it.
constexpr std::array<MuziekOptie, 7> MuziekOpties{{
    {"even dansen ?", "5", 360, 360},
    {"Iers deuntje 1", "1", 720, 720},
    {"kleine symfonie", "2", 1080, 1080},
    {"Iers deuntje 2", "7", 1440, 1440},
    {"piano-muziek", "4", 1800, 1800},
    {"Iers deuntje 3", "3", 2160, 2520},
    {"regendansje", "6", 2520, 2160},
}};

// Each option spans the frame's inside, 120 twips from either edge: at 1935
// twips the longest caption lost its last letter on large screens. The wider
// box shows nothing more, its background is the frame's.
constexpr int MuziekKaderBreedte = 2295;
constexpr int MuziekOptieLinks = 120;
// 2295 - 2 * 120 = 2055 twips per option.
constexpr int MuziekOptieBreedte = MuziekKaderBreedte - 2 * MuziekOptieLinks;
} // namespace

Werkbalk::Werkbalk(QWidget* scherm, Soort soort) : QObject(scherm) {
    const bool menu = soort == Soort::Menu;
    // The menu's four icons run from 360 to 3150 inside a strip from 240 to 3255. The exercise
    // screen's five icons run from 240 to 3750 inside 120 to 3855. In both cases the last icon
    // ends 105 twips short of the strip's edge.
    shp1_ = menu
                ? MaakVlak(scherm, "shp1", Twips::Rect(240, 7440, 3015, 855), LichtGeel, Qt::black)
                : MaakVlak(scherm, "shp1", Twips::Rect(120, 7440, 3735, 855), LichtGeel, Qt::black);
    if (menu) {
        imgInfo_ = maakIcoon(scherm, "imgInfo", "info.png", 360, "Over MOLVEX");
        connect(imgInfo_, &Plaatje::Click, this, &Werkbalk::InfoGevraagd);
    }
    imgMuziek_ =
        maakIcoon(scherm, "imgMuziek", "muziek.png", menu ? 1080 : 240, "MUZIEK : aan / uit");
    imgMuziek2_ = maakIcoon(scherm, "imgMuziek2", "muziek2.png", menu ? 1800 : 960,
                            "ACHTERGRONDMUZIEK : maak je keuze");
    if (!menu) {
        imgHelp_ = maakIcoon(scherm, "imgHelp", "help.png", 1680, "HELP : Uitleg");
        imgInstellen_ = maakIcoon(scherm, "imgInstellen", "instellen.png", 2400, "INSTELLINGEN");
        connect(imgHelp_, &Plaatje::Click, this, &Werkbalk::HelpGevraagd);
        connect(imgInstellen_, &Plaatje::Click, this, &Werkbalk::imgInstellen_Click);
    }
    imgSluiten_ = maakIcoon(scherm, "imgSluiten", menu ? "sluiten_menu.png" : "sluiten.png",
                            menu ? 2520 : 3120, "AFSLUITEN");
    // Music on/off needs no toolbar state, so it goes straight to MuziekAanUit.
    connect(imgMuziek_, &Plaatje::Click, this, [] { MuziekAanUit(); });
    connect(imgMuziek2_, &Plaatje::Click, this, &Werkbalk::imgMuziek2_Click);
    connect(imgSluiten_, &Plaatje::Click, this, &Werkbalk::SluitenGevraagd);

    maakMuziekKader(scherm, soort);
    if (!menu) {
        maakInstellingen(scherm);
    }
}

Plaatje* Werkbalk::maakIcoon(QWidget* scherm, const QString& naam, const QString& beeld, int links,
                             const QString& tip) {
    auto* icoon =
        new Plaatje(scherm, naam, Twips::Rect(links, IcoonBoven, IcoonMaat, IcoonMaat), true);
    icoon->ZetPicture(Bron(beeld));
    icoon->setToolTip(tip);
    icoon->setCursor(Qt::PointingHandCursor);
    return icoon;
}

void Werkbalk::maakMuziekKader(QWidget* scherm, Soort soort) {
    const bool menu = soort == Soort::Menu;
    fraMuziek_ = MaakKader(scherm, "fraMuziek", " Kies de muziek :",
                           Twips::Rect(menu ? 240 : 120, 3840, MuziekKaderBreedte, 3495),
                           Twips::Letter("Arial", 12, true), QColor(0x00, 0x00, 0x80), LichtGeel);
    const QFont letter = Twips::Letter("Arial", 12);
    // The seven Tags cover tunes 1 to 7 once each. Tune 8, the start-up tune, has no option.
    for (int i = 0; i < 7; ++i) {
        const MuziekOptie& o = MuziekOpties[i];
        auto* opt = MaakOptie(fraMuziek_, ArrayNaam("optMuziek", i), o.Caption,
                              Twips::Rect(MuziekOptieLinks, menu ? o.BovenMenu : o.BovenOefening,
                                          MuziekOptieBreedte, 345),
                              letter, Qt::black, LichtGeel);
        opt->setProperty("Tag", QString::fromLatin1(o.Tag));
        // i is captured by value, so each option reports its own index.
        connect(opt, &QRadioButton::clicked, this, [this, i] { optMuziek_Click(i); });
        optMuziek_[i] = opt;
    }
    auto* cmdMuziekKeuze =
        MaakKnop(fraMuziek_, "cmdMuziekKeuze", "O.K.", Twips::Rect(720, 3000, 855, 375), letter);
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, &Werkbalk::cmdMuziekKeuze_Click);
    // Stays hidden until imgMuziek2_Click shows it.
    fraMuziek_->hide();
}

void Werkbalk::maakInstellingen(QWidget* scherm) {
    const QFont kaderLetter = Twips::Letter("Arial", 14.25);
    const QFont optieLetter = Twips::Letter("Arial", 15.75, true);
    const QColor blauw(0x00, 0x00, 0xC0);
    const QColor rood(0xFF, 0x00, 0x00);

    fraInstellen2_ = MaakKader(scherm, "fraInstellen2", "hoeveel oefeningen ? ",
                               Twips::Rect(720, 5880, 3135, 1455), kaderLetter, blauw, LichtGeel);
    opt1_ = MaakOptie(fraInstellen2_, "opt1", "10", Twips::Rect(120, 360, 735, 390), optieLetter,
                      rood, LichtGeel);
    opt2_ = MaakOptie(fraInstellen2_, "opt2", "20", Twips::Rect(1080, 360, 735, 390), optieLetter,
                      rood, LichtGeel);
    opt3_ = MaakOptie(fraInstellen2_, "opt3", "30", Twips::Rect(2040, 360, 735, 390), optieLetter,
                      rood, LichtGeel);
    // 10 is checked at the start, the same count GekozenAantal gives when none is checked.
    opt1_->setChecked(true);
    // clicked fires on every click, so clicking the option already chosen emits its count again.
    connect(opt1_, &QRadioButton::clicked, this, [this] { emit AantalGekozen(10); });
    connect(opt2_, &QRadioButton::clicked, this, [this] { emit AantalGekozen(20); });
    connect(opt3_, &QRadioButton::clicked, this, [this] { emit AantalGekozen(30); });
    auto* cmdInstellen =
        MaakKnop(fraInstellen2_, "cmdInstellen", "Sluiten", Twips::Rect(1080, 840, 1095, 495),
                 Twips::Letter("Arial", 15.75), QColor(0x00, 0xFF, 0x00));
    connect(cmdInstellen, &QPushButton::clicked, this, &Werkbalk::cmdInstellen_Click);

    fraInstellen3_ = MaakKader(scherm, "fraInstellen3", "geluiden ?",
                               Twips::Rect(720, 5040, 3135, 855), kaderLetter, blauw, LichtGeel);
    chkGeluid_ = MaakVinkje(fraInstellen3_, "chkGeluid", "aan / uit",
                            Twips::Rect(240, 480, 2535, 255), optieLetter, rood, LichtGeel);
    chkGeluid_->setChecked(true);
    fraInstellen2_->hide();
    fraInstellen3_->hide();
}

void Werkbalk::BovenOp() {
    // Widgets are raised in list order, so the last one raised lies on top. fraMuziek_ ends above
    // the settings frames, and every frame ends above the icons and strip. Null entries are
    // skipped.
    for (QWidget* w : std::initializer_list<QWidget*>{shp1_, imgInfo_, imgMuziek_, imgMuziek2_,
                                                      imgHelp_, imgInstellen_, imgSluiten_,
                                                      fraInstellen3_, fraInstellen2_, fraMuziek_}) {
        if (w) {
            w->raise();
        }
    }
}

int Werkbalk::GekozenAantal() const {
    if (opt1_ && opt1_->isChecked()) {
        return 10;
    }
    if (opt2_ && opt2_->isChecked()) {
        return 20;
    }
    if (opt3_ && opt3_->isChecked()) {
        return 30;
    }
    return 10;
}

void Werkbalk::optMuziek_Click(int index) {
    optMuziek_[index]->setChecked(true);
    // Without a host the choice is not stored, and SpeelKeuze then plays tune 7.
    if (frmMuziek* host = MuziekHost()) {
        host->ZetMuziekNr(optMuziek_[index]->property("Tag").toString());
    }
}

void Werkbalk::cmdMuziekKeuze_Click() {
    // The frame is hidden and keuzeOpen_ cleared, so the choice icon reacts again. SpeelKeuze then
    // stops the current tune and plays the chosen one.
    fraMuziek_->hide();
    zetKeuzeOpen(false);
    SpeelKeuze();
}

void Werkbalk::imgMuziek2_Click() {
    // A further click while the frame is open does nothing.
    if (keuzeOpen_) {
        return;
    }
    zetKeuzeOpen(true);
    fraMuziek_->show();
}

// While the music frame is open the choice icon ignores clicks. It is not
// disabled: a disabled picture is drawn grey, and the child would see the
// icon fade for no reason. The pointer shows that it does not react.
void Werkbalk::zetKeuzeOpen(bool open) {
    keuzeOpen_ = open;
    imgMuziek2_->setCursor(open ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void Werkbalk::imgInstellen_Click() {
    // Both frames stay up until cmdInstellen_Click hides them; clicking the icon again only shows
    // them again.
    fraInstellen2_->show();
    fraInstellen3_->show();
}

void Werkbalk::cmdInstellen_Click() {
    fraInstellen2_->hide();
    fraInstellen3_->hide();
    // The signal comes after both frames are hidden.
    emit InstellenGesloten();
}
