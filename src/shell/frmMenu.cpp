/*
 * Builds the main menu: instruction lines from a table, two exercise buttons with a hint line, an
 * animation, a toolbar with info and close, and a running title, and registers itself with
 * ZetMenu. Laad, after construction, loads the title's text and starts the animation. Each button
 * or toolbar action creates the next screen, loads it and shows it before the menu hides or
 * unloads, so a window is on screen throughout. While hidden by the program the menu gives up its
 * native window and gets a new one when shown again.
 */
#include "frmMenu.h"

#include "Algemeen.h"
#include "BeeldReeks.h"
#include "LopendeTitel.h"
#include "MenuAnimatie.h"
#include "Twips.h"
#include "Werkbalk.h"
#include "frmEinde.h"
#include "frmGebruik.h"
#include "frmKlopsel.h"

#include <QEvent>
#include <QHideEvent>
#include <QTimer>

namespace {
const QColor Navy(0x00, 0x00, 0x80);
const QColor DonkerRood(0xC0, 0x00, 0x00);

// One instruction line: object name, caption as UTF-8, top-left corner in twips and colour.
struct MenuLabel {
    const char* Naam;
    const char* Caption;
    int Links;
    int Boven;
    QColor Kleur;
};

// Each example line has its own left edge, right of its red line, rather than one shared column.
const MenuLabel MenuLabels[] = {
    {"lblVraag2", "Elk woord kun je tikken (bijvoorbeeld met je pen op tafel).", 240, 120, Navy},
    {"lblVraag1", "Die tikjes noemen we dan \"klankgroepen\".", 240, 600, DonkerRood},
    {"Label10", "Lees een woord en tik het. Tel telkens hoeveel keer je tikte.", 240, 1200, Navy},
    {"Label1", "Er zijn woorden van :", 240, 1800, Navy},
    {"Label2", "- \u00e9\u00e9n klankgroep :", 720, 2400, DonkerRood},
    {"Label3", "bijvoorbeeld \"soep\"", 3960, 2400, Navy},
    {"Label4", "- twee klankgroepen :", 720, 3000, DonkerRood},
    {"Label5", "bijvoorbeeld \"balpen\"", 4560, 3000, Navy},
    {"Label6", "- drie klankgroepen :", 720, 3600, DonkerRood},
    {"Label7", "bijvoorbeeld \"hondenhok\"", 4440, 3600, Navy},
    {"Label8", "- vier of meer klankgroepen :", 720, 4200, DonkerRood},
    {"Label9", "bijvoorbeeld \"afvalbakken\"", 5760, 4200, Navy},
    {"Label11", "Kies een oefening door op een knop te klikken :", 360, 5160, Navy},
};

// The hint line starts with the first exercise's hint; moving the pointer changes it.
const QString HintOefening1 = QStringLiteral("tik de klankgroepen in");
const QString HintOefening2 = QStringLiteral("tik het aantal klankgroepen in");
} // namespace

frmMenu::frmMenu() : Scherm("frmMenu", "  KLOPSEL", Vorm::Maximaal) {
    ZetAchtergrond(QColor(0xE0, 0xE0, 0xE0), Bron("achtergrond.png"));
    setWindowIcon(Bron("klopsel.png"));
    MaakWerkgebiedLijnen(this);
    maakLabels();

    const QFont knopLetter = Twips::Letter("Arial", 21.75);
    cmdOefening1_ = MaakKnop(this, "cmdOefening1", "oefening 1", Twips::Rect(1080, 5760, 2295, 855),
                             knopLetter, QColor(0xFF, 0xFF, 0x00));
    auto* cmdOefening2 =
        MaakKnop(this, "cmdOefening2", "oefening 2", Twips::Rect(3840, 5760, 2295, 855), knopLetter,
                 QColor(0x00, 0xFF, 0x00));
    // Mouse tracking makes a button send MouseMove without a pressed button, so the hint follows
    // the pointer as it hovers.
    for (QPushButton* k : {cmdOefening1_, cmdOefening2}) {
        k->setMouseTracking(true);
        k->installEventFilter(this);
    }
    connect(cmdOefening1_, &QPushButton::clicked, this, &frmMenu::cmdOefening1_Click);
    connect(cmdOefening2, &QPushButton::clicked, this, &frmMenu::cmdOefening2_Click);
    // A move over the screen itself clears the hint, so it stands only while the pointer is on a
    // button.
    connect(this, &Scherm::MouseMove, this, [this] { lblInfo_->ZetCaption(QString()); });

    auto* imgAnimGif0 =
        new Plaatje(this, "imgAnimGif(0)", Twips::Rect(9480, 6600, 2100, 1395), true);
    auto* txtAnimGif = MaakTekstvak(this, "txtAnimGif", Twips::Rect(4080, 8880, 1095, 375), font(),
                                    Qt::black, Qt::white, Qt::AlignLeft);
    txtAnimGif->hide();
    // The picture series is no widget child, so the menu owns it here and the animation is given a
    // plain pointer to it.
    imgAnimGif_ = std::make_unique<BeeldReeks>(imgAnimGif0);
    animatie_ = new MenuAnimatie(this, imgAnimGif_.get(), txtAnimGif);

    auto* werkbalk = new Werkbalk(this, Werkbalk::Soort::Menu);
    werkbalk->BovenOp();
    connect(werkbalk, &Werkbalk::InfoGevraagd, this, &frmMenu::imgInfo_Click);
    connect(werkbalk, &Werkbalk::SluitenGevraagd, this, &frmMenu::imgSluiten_Click);

    titel_ = new LopendeTitel(this);
    titel_->Start();
    ZetMenu(this);
}

// Defaulted where BeeldReeks.h is included, so the unique_ptr can destroy a complete type.
frmMenu::~frmMenu() = default;

void frmMenu::maakLabels() {
    for (const MenuLabel& l : MenuLabels) {
        new Label(this, l.Naam, QString::fromUtf8(l.Caption), Twips::Rect(l.Links, l.Boven, 0, 0),
                  {Twips::Letter("Arial", 18, true), l.Kleur});
    }
    lblInfo_ = new Label(this, "lblInfo", HintOefening1, Twips::Rect(1080, 6720, 0, 0),
                         {Twips::Letter("Arial", 18, true), QColor(0x00, 0x40, 0x00)});
}

void frmMenu::Laad() {
    titel_->LaadTekst();
    animatie_->Start();
}

bool frmMenu::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseMove) {
        // Any watched object other than the first button gets the second hint; only the two
        // buttons have this filter.
        lblInfo_->ZetCaption(o == cmdOefening1_ ? HintOefening1 : HintOefening2);
    }
    return Scherm::eventFilter(o, e);
}

// A hidden menu gives its window back to the system. The drawing surface of a
// maximised window takes 8 MB at 1920 x 1080, and the menu stays hidden as long
// as an exercise, the info screen or the top ten is open; showing it again
// makes a new window. Its widgets, pictures and timers stay as they are.
void frmMenu::hideEvent(QHideEvent* e) {
    Scherm::hideEvent(e);
    // A hide that comes from the window system keeps the native window; only a hide by the program
    // releases it.
    if (e->spontaneous()) {
        return;
    }
    // The release waits for the next turn of the event loop, and happens only when the menu is
    // still hidden and still has a native window, so a show in between keeps it.
    QTimer::singleShot(0, this, [this] {
        if (isHidden() && testAttribute(Qt::WA_WState_Created)) {
            destroy();
        }
    });
}

void frmMenu::openOefening(frmKlopsel* scherm) {
    scherm->Laad();
    // A word list that cannot fill the first page has sent the child back already.
    if (scherm->IsOntladen()) {
        return;
    }
    // The exercise is shown before the menu hides, so a window stays on screen.
    scherm->Toon();
    hide();
}

void frmMenu::cmdOefening1_Click() {
    openOefening(new frmKlopsel1());
}
void frmMenu::cmdOefening2_Click() {
    openOefening(new frmKlopsel2());
}

void frmMenu::imgInfo_Click() {
    auto* info = new frmGebruik();
    info->Laad();
    info->Toon();
    hide();
}

void frmMenu::imgSluiten_Click() {
    // The closing screen is shown before the menu goes, so a window is always there.
    auto* einde = new frmEinde();
    einde->Laad();
    einde->Toon();
    // Unlike the other choices the menu unloads here instead of hiding, as the closing screen ends
    // the program.
    Ontlaad();
}

void frmMenu::SluitVerzoek() {
    // A close request from the window takes the same way as the toolbar's close.
    imgSluiten_Click();
}
